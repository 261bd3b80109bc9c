// Dates as a floating day count, the automation-date form the elapsed play
// time is computed in: days since 30 December 1899 at midnight, the
// fraction being the time of day. A date before that day has a negative
// day part and its time of day as a positive fraction taken away
// (29 December 1899, 06:00 is -1.25).
#pragma once

#include <cstdint>
#include <string>

#include "core/calendar_time.h"
#include "platform/platform.h"

namespace tk {

// A day count with a validity flag; an invalid date formats as
// "Invalid DateTime".
struct AutomationDate {
    double days = 0.0;
    bool valid = true;
};

// Years 100 to 9999 can be expressed.
inline constexpr int kFirstAutomationYear = 100;
inline constexpr int kLastAutomationYear = 9999;

// False when a field is out of its range or the year cannot be expressed.
bool CalendarToAutomationDate(const CalendarTime& time, double& days);
// Splits a day count into calendar fields rounded to the nearest second.
// False for a count that is not a number or lies outside the years that
// can be expressed.
bool AutomationDateToCalendar(double days, CalendarTime& time);

// The date of local calendar fields; invalid when they lie outside the
// calendar or do not survive the way back (the platform's LocalTime gives
// the fields of a moment).
AutomationDate AutomationDateFromLocal(const CalendarTime& local);
// The local date and time of a moment given in seconds since 1970 (UTC),
// in the platform's time zone; invalid when the platform cannot convert
// it or the date lies outside the calendar.
AutomationDate AutomationDateFromTime(Platform& platform, int64_t secondsSince1970);

// Formats the date with strftime's format (at most 255 characters);
// "Invalid DateTime" for an invalid date or one that cannot be split.
std::string FormatAutomationDate(const AutomationDate& date, const char* format);

// The time from start to now as "%H:%M:%S" of the difference taken as a
// date: a run of more than a day shows only what is left after whole days.
std::string ElapsedText(const AutomationDate& now, const AutomationDate& start);

}  // namespace tk
