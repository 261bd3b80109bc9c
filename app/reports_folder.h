// The "reports" folder beside the program, where bug reports and feature
// requests are written for the user to send on. Nothing is sent anywhere.
#pragma once

#include <string>

#include "core/calendar_time.h"

namespace tk {

class Platform;

// "YYYYMMDD-HHMMSS" of a moment, the part that makes each report's name.
std::string ReportStamp(const CalendarTime& time);

// Makes the reports folder beside the program when it is missing and gives
// its path; "" when it cannot be made.
std::string MakeReportsFolder(Platform& platform);

// The local date and time now, through the platform's time zone (the
// calendar's first day when it cannot be converted).
CalendarTime LocalNow(Platform& platform);

}  // namespace tk
