// Writing a feature request as a text file in the reports folder, for the
// user to send on.
#pragma once

#include <string>

#include "app/bug_report.h"
#include "core/calendar_time.h"

namespace tk {

class Platform;

// Writes text as "reports/feature-YYYYMMDD-HHMMSS.txt" beside the program,
// making the folder when needed. Text with nothing but white space is
// refused.
ReportOutcome WriteFeatureRequest(Platform& platform, const std::string& text, const CalendarTime& now);

}  // namespace tk
