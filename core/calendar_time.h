// Calendar fields of a date and time of day, whole seconds.
#pragma once

namespace tk {

struct CalendarTime {
    int year = 1899, month = 12, day = 30;
    int hour = 0, minute = 0, second = 0;
    friend bool operator==(const CalendarTime&, const CalendarTime&) = default;
};

}  // namespace tk
