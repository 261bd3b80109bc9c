// Calendar fields of a date and time of day, whole seconds.
#pragma once

#include <ctime>

namespace tk {

struct CalendarTime {
    int year = 1899, month = 12, day = 30;
    int hour = 0, minute = 0, second = 0;
    friend bool operator==(const CalendarTime&, const CalendarTime&) = default;
};

// The fields of the C library's broken-down time (localtime and the like).
inline CalendarTime CalendarTimeOf(const std::tm& fields) {
    return CalendarTime{fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday,
                        fields.tm_hour,        fields.tm_min,     fields.tm_sec};
}

}  // namespace tk
