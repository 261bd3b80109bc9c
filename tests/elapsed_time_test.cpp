/*
 * Checks dates held as a count of days, from their conversion to and from calendar fields up to
 * the elapsed time written in the status line. A date carries a valid flag beside its count, and a
 * bad flag or an impossible span becomes the text "Invalid DateTime" instead of an error. Elapsed
 * text is the time of day of the difference between two dates, so whole days drop out. The last
 * test drives the display object, which needs a start date and a permission before it writes.
 */
#include "app/elapsed_time.h"
#include "platform/sim/sim_platform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/automation_date.h"
#include "app/status_line.h"

namespace tk {
namespace {

constexpr double kSecond = 1.0 / 86400;
const AutomationDate kStart{46032.5, true};  // 10 January 2026, 12:00

// Dates count in days, so seconds are scaled before they are added: After(43200) is kStart plus
// 0.5.
AutomationDate After(double seconds) { return {kStart.days + seconds * kSecond, true}; }

TEST(AutomationDateTest, CalendarFieldsAndDayCountsConvertBothWays) {
    struct Case {
        CalendarTime time;
        double days;
    };
    const Case cases[] = {
        {{1899, 12, 30, 0, 0, 0}, 0.0},
        {{1899, 12, 29, 6, 0, 0}, -1.25},  // before day 0 the time of day is taken away
        {{1900, 1, 1, 12, 0, 0}, 2.5},
        {{1900, 3, 1, 0, 0, 0}, 61.0},     // 1900 is not a leap year
        {{2000, 2, 29, 18, 0, 0}, 36585.75},
        {{100, 1, 1, 0, 0, 0}, -657434.0},
        {{9999, 12, 31, 23, 59, 59}, 2958465.0 + 86399 * kSecond},
    };
    for (const Case& c : cases) {
        // A value that no row expects, so a conversion that left its output untouched would be
        // noticed.
        double days = 1e9;
        ASSERT_TRUE(CalendarToAutomationDate(c.time, days)) << c.days;
        // The tolerance is about 0.09 milliseconds, room for floating-point error but far less
        // than a second.
        EXPECT_NEAR(days, c.days, 1e-9);
        CalendarTime back;
        ASSERT_TRUE(AutomationDateToCalendar(c.days, back)) << c.days;
        EXPECT_EQ(back, c.time) << c.days;
    }
}

TEST(AutomationDateTest, RefusesFieldsAndCountsOutsideTheCalendar) {
    const CalendarTime badFields[] = {
        {99, 12, 31, 0, 0, 0}, {10000, 1, 1, 0, 0, 0}, {2023, 2, 29, 0, 0, 0}, {2024, 13, 1, 0, 0, 0},
        {2024, 4, 31, 0, 0, 0}, {2024, 1, 0, 0, 0, 0}, {2024, 1, 1, 24, 0, 0}, {2024, 1, 1, 0, 60, 0},
        {2024, 1, 1, 0, 0, -1},
    };
    for (const CalendarTime& t : badFields) {
        double days = 7.0;
        EXPECT_FALSE(CalendarToAutomationDate(t, days)) << t.year << "-" << t.month << "-" << t.day;
        // A refused conversion leaves the caller's value as it was.
        EXPECT_EQ(days, 7.0);
    }
    // The first two counts lie one day beyond either end. The third is on the last day, but
    // 86399.7 seconds round up to midnight of a year 10000 that the calendar does not have.
    const double badCounts[] = {-657435.0, 2958466.0, 2958465.0 + 86399.7 * kSecond,
                                std::numeric_limits<double>::quiet_NaN(),
                                std::numeric_limits<double>::infinity()};
    for (double d : badCounts) {
        CalendarTime t;
        EXPECT_FALSE(AutomationDateToCalendar(d, t)) << d;
    }
}

TEST(ElapsedTextTest, ShowsTheTimeOfDayOfTheSpanRoundedToTheSecond) {
    struct Case {
        double seconds;
        const char* text;
    };
    const Case cases[] = {
        {0, "00:00:00"},
        {3723, "01:02:03"},
        {59.4, "00:00:59"},
        {59.6, "00:01:00"},
        {86399.6, "00:00:00"},  // rounds up into the next whole day
        {25 * 3600, "01:00:00"},  // whole days are dropped
        {48 * 3600 + 5, "00:00:05"},
    };
    // For 25 hours the difference is about 1.0417 days; dropping the 1 leaves 0.0417 of a day,
    // which reads 01:00:00.
    for (const Case& c : cases) EXPECT_EQ(ElapsedText(After(c.seconds), kStart), c.text) << c.seconds;
}

TEST(ElapsedTextTest, InvalidDatesAndSpansOutsideTheCalendarReadInvalid) {
    // The count itself is good here, so the flag alone must make the result invalid.
    const AutomationDate invalidNow{After(10).days, false};
    const AutomationDate invalidStart{kStart.days, false};
    EXPECT_EQ(ElapsedText(invalidNow, kStart), "Invalid DateTime");
    EXPECT_EQ(ElapsedText(After(10), invalidStart), "Invalid DateTime");
    // Both flags say valid, but a span of 3,000,000 days is past the last calendar day, 2958465.
    EXPECT_EQ(ElapsedText({3.0e6, true}, {0.0, true}), "Invalid DateTime");
    EXPECT_EQ(ElapsedText({std::nan(""), true}, kStart), "Invalid DateTime");
}

TEST(ElapsedTextTest, LocalTimesOfTheClockSubtract) {
    const int64_t tenthOfJanuary2026 = 1768046400;  // 12:00 UTC
    sim::SimPlatform platform(8, 8);
    // Five hours behind UTC, noon reads 07:00. Both dates carry the same offset, so it cancels in
    // the subtraction and 25 hours and 7 seconds show as 01:00:07.
    platform.SetTimeZoneOffset(-5 * 3600);
    AutomationDate start = AutomationDateFromTime(platform, tenthOfJanuary2026);
    AutomationDate now = AutomationDateFromTime(platform, tenthOfJanuary2026 + 25 * 3600 + 7);
    ASSERT_TRUE(start.valid);
    ASSERT_TRUE(now.valid);
    EXPECT_EQ(FormatAutomationDate(start, "%Y-%m-%d %H:%M"), "2026-01-10 07:00");
    EXPECT_EQ(ElapsedText(now, start), "01:00:07");
}

TEST(ElapsedTextTest, ClockBeyondTheCalendarIsInvalid) {
    // Roughly 10,140 years' worth of seconds after 1970, well past the last year a date can hold.
    const int64_t yearTwelveThousand = 320000000000;
    sim::SimPlatform platform(8, 8);
    AutomationDate far = AutomationDateFromTime(platform, yearTwelveThousand);
    EXPECT_FALSE(far.valid);
    EXPECT_EQ(ElapsedText(far, kStart), "Invalid DateTime");
}

TEST(ElapsedTimeTest, WritesTheElapsedSlotOnlyAfterTheFirstMinute) {
    StatusLine status;
    ElapsedTime elapsed;
    elapsed.Start(kStart);
    // Until the permission is given, Show leaves the slot empty and asks for no redraw.
    elapsed.Show(After(1), status);
    EXPECT_EQ(status.Text(kStatusElapsed), "");
    EXPECT_EQ(status.Invalidations(kStatusElapsed), 0);

    elapsed.AllowDisplay();
    elapsed.Show(After(61), status);
    EXPECT_EQ(status.Text(kStatusElapsed), "00:01:01");
    EXPECT_EQ(status.Invalidations(kStatusElapsed), 1);

    // A new start of AutoPlay counts from zero again.
    elapsed.Start(After(500));
    // Starting again keeps the permission: a span of 501 - 500 = 1 second is written at once.
    elapsed.Show(After(501), status);
    EXPECT_EQ(status.Text(kStatusElapsed), "00:00:01");
}

}  // namespace
}  // namespace tk
