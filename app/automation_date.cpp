/*
 * Converts between calendar fields and a signed day count whose fraction is the time of day, and
 * formats such counts. Calendar dates pass through a whole day number in which years begin in
 * March, so a leap day falls at the end of its year; subtracting kDayZero turns that number into
 * the automation date's day part. AutomationDateFromLocal converts there and back before calling a
 * date valid, and the formatting functions turn an invalid or unsplittable date into fixed text
 * instead of failing.
 */
#include "app/automation_date.h"

#include <cmath>
#include <ctime>

namespace tk {
namespace {

constexpr int64_t kSecondsPerDay = 86400;

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

// Days from 1 March of year 0 of the proleptic Gregorian calendar.
int64_t DayNumberFromCivil(int y, int m, int d) {
    // January and February count as months 10 and 11 of the year before, so 29 February 2000 is
    // day 365 of the year that began in March 1999.
    y -= m <= 2;
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - era * 400;
    int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe;
}

void CivilFromDayNumber(int64_t z, int& y, int& m, int& d) {
    int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. For doe 146096, the 29 February that ends an
    // era, this is (146096 - 100 + 4 - 1) / 365 = 399; without the last term it would be 400, one
    // year too far.
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    y = int(yoe + era * 400 + (m <= 2));
}

const int64_t kDayZero = DayNumberFromCivil(1899, 12, 30);
const int64_t kFirstDay = DayNumberFromCivil(kFirstAutomationYear, 1, 1) - kDayZero;
const int64_t kLastDay = DayNumberFromCivil(kLastAutomationYear, 12, 31) - kDayZero;

}  // namespace

bool CalendarToAutomationDate(const CalendarTime& t, double& days) {
    if (t.year < kFirstAutomationYear || t.year > kLastAutomationYear) return false;
    // The month is checked first because DaysInMonth uses it as an array index.
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.year, t.month)) return false;
    if (t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 59)
        return false;
    int64_t day = DayNumberFromCivil(t.year, t.month, t.day) - kDayZero;
    double fraction = double(t.hour * 3600 + t.minute * 60 + t.second) / kSecondsPerDay;
    // The time of day always points away from zero, so that trunc finds the day again: day 2 at
    // 18:00 is 2.75 and day -2 at 18:00 is -2.75.
    days = day >= 0 ? double(day) + fraction : double(day) - fraction;
    return true;
}

bool AutomationDateToCalendar(double days, CalendarTime& t) {
    if (!std::isfinite(days)) return false;
    double whole = std::trunc(days);
    // Must come before the cast: converting a double beyond int64_t's range is undefined.
    if (whole < double(kFirstDay) || whole > double(kLastDay)) return false;
    int64_t day = int64_t(whole);
    int64_t seconds = std::llround(std::fabs(days - whole) * kSecondsPerDay);
    if (seconds >= kSecondsPerDay) {  // rounded up into the next calendar day
        // For 1.999999 the seconds round to 86400, which becomes day 2 at 00:00:00. The day goes
        // up for negative counts too, since their fraction also runs forward in time.
        seconds -= kSecondsPerDay;
        ++day;
        if (day > kLastDay) return false;
    }
    CivilFromDayNumber(day + kDayZero, t.year, t.month, t.day);
    t.hour = int(seconds / 3600);
    t.minute = int(seconds / 60 % 60);
    t.second = int(seconds % 60);
    return true;
}

AutomationDate AutomationDateFromLocal(const CalendarTime& fields) {
    AutomationDate date{0.0, false};
    CalendarTime back;
    date.valid = CalendarToAutomationDate(fields, date.days) &&
                 AutomationDateToCalendar(date.days, back) && back == fields;
    return date;
}

AutomationDate AutomationDateFromTime(Platform& platform, int64_t secondsSince1970) {
    CalendarTime local;
    if (!platform.LocalTime(secondsSince1970, local)) return AutomationDate{0.0, false};
    return AutomationDateFromLocal(local);
}

std::string FormatAutomationDate(const AutomationDate& date, const char* format) {
    static const char kInvalid[] = "Invalid DateTime";
    CalendarTime t;
    if (!date.valid || !AutomationDateToCalendar(date.days, t)) return kInvalid;
    std::tm fields{};
    fields.tm_year = t.year - 1900;
    fields.tm_mon = t.month - 1;
    fields.tm_mday = t.day;
    fields.tm_hour = t.hour;
    fields.tm_min = t.minute;
    fields.tm_sec = t.second;
    int64_t day = DayNumberFromCivil(t.year, t.month, t.day);
    fields.tm_yday = int(day - DayNumberFromCivil(t.year, 1, 1));
    // The remainder lies between -6 and 6, and 11 is 7 plus Thursday's 4, which keeps the sum
    // positive. 31 December 1969 gives (-1 + 11) % 7 = 3, a Wednesday.
    fields.tm_wday = int(((day - DayNumberFromCivil(1970, 1, 1)) % 7 + 11) % 7);  // a Thursday
    fields.tm_isdst = -1;
    char text[256];
    // strftime returns 0 when the text and its terminator do not fit, which gives an empty string.
    size_t n = std::strftime(text, sizeof text, format, &fields);
    return std::string(text, n);
}

std::string ElapsedText(const AutomationDate& now, const AutomationDate& start) {
    // A start of 45000.5 and a now of 45001.75 leave 1.25, shown as "06:00:00".
    AutomationDate span{now.days - start.days, now.valid && start.valid};
    return FormatAutomationDate(span, "%H:%M:%S");
}

}  // namespace tk
