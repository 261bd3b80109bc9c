/*
 * Gives reports their folder beside the program and a time stamp that sorts by date as plain text.
 */
#include "app/reports_folder.h"

#include <cstdio>
#include <ctime>

#include "platform/platform.h"
#include "settings/config.h"

namespace tk {

std::string ReportStamp(const CalendarTime& t) {
    // An ordinary date takes 15 characters and the terminator, as in 20260307-090502; snprintf
    // cuts longer output to fit.
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return text;
}

std::string MakeReportsFolder(Platform& platform) {
    std::string folder = BesideProgram(platform, "reports");
    return platform.MakeFolder(folder) ? folder : std::string();
}

CalendarTime LocalNow(Platform& platform) {
    CalendarTime now;
    platform.LocalTime(int64_t(std::time(nullptr)), now);
    return now;
}

}  // namespace tk
