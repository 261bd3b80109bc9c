// The promises of the platform door (platform/platform.h) that every
// adapter keeps, as one typed suite. Each adapter's test file instantiates
// it with a harness of its own that makes the windows the tests need the
// way that desktop makes them (simulated, a real Windows window, a real X
// window); the bodies below are shared and never ask which adapter runs.
//
// A harness H has:
//   H::kName                      the adapter, for the suite's name
//   std::string Unavailable()     why this desktop cannot be tested here, or ""
//   Platform& Door()              the adapter under test
//   WindowId MakeWindow(const Rect& screen, ColorWord colour)
//                                 a visible top-level window in front of the
//                                 others, no frame, filled with the colour
//   std::vector<Point> Presses(WindowId)   left presses it received, in its
//                                 own coordinates, oldest first
//   std::vector<int> KeysDown(WindowId)    virtual keys that went down in it
//   std::string Folder()          an empty folder for the test's files, with
//                                 its separator at the end
//   std::string MakeUnreadable(const std::string& path)
//                                 makes an existing file unreadable (access
//                                 denied); "" when done, else why it cannot be
//   void Settle()                 lets the desktop catch up (draw, deliver)
//   std::string EdgeCopyFault()   "" when a screen copy reaching beyond the
//                                 screen holds the on-screen pixels, else
//                                 what goes wrong (the test is skipped there)
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/bitmap.h"
#include "core/calendar_time.h"
#include "input/mouse_input.h"
#include "platform/platform.h"

namespace tk::contract {

template <class Harness>
class PlatformContract : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string why = harness.Unavailable();
        if (!why.empty()) GTEST_SKIP() << why;
    }
    Platform& Door() { return harness.Door(); }
    // The program's idle loop: pump, wait a little, until done or ms pass.
    bool PumpUntil(const std::function<bool()>& done, uint32_t ms = 2000) {
        const uint32_t start = Door().TickCount();
        for (;;) {
            Door().PumpMessages();
            harness.Settle();
            if (done()) return true;
            if (Door().TickCount() - start >= ms) return false;
            Door().Sleep(2);
        }
    }
    void PumpFor(uint32_t ms) {
        PumpUntil([] { return false; }, ms);
    }

    Harness harness;
};

TYPED_TEST_SUITE_P(PlatformContract);

// --- timers ---

TYPED_TEST_P(PlatformContract, TimersFireInTheOrderTheyFallDue) {
    Platform& p = this->Door();
    const WindowId owner = this->harness.MakeWindow(Rect{20, 20, 120, 120}, Rgb(0x808080));
    std::vector<uint32_t> fired;
    p.SetTimerHandler(owner, [&](uint32_t id) { fired.push_back(id); });
    ASSERT_TRUE(p.SetTimer(owner, 7, 300));
    ASSERT_TRUE(p.SetTimer(owner, 8, 20));
    ASSERT_TRUE(this->PumpUntil([&] { return std::count(fired.begin(), fired.end(), 7u) > 0; }));
    ASSERT_FALSE(fired.empty());
    EXPECT_EQ(fired.front(), 8u) << "the shorter timer first";
    const auto firstSeven = std::find(fired.begin(), fired.end(), 7u);
    EXPECT_GE(std::count(fired.begin(), firstSeven, 8u), 3) << "periodic until killed";
    EXPECT_TRUE(p.KillTimer(owner, 7));
    EXPECT_TRUE(p.KillTimer(owner, 8));
}

// platform.h: a handler may call PumpMessages again (a handler that waits
// by pumping lets the other timers run meanwhile).
TYPED_TEST_P(PlatformContract, ATimerHandlerMayPumpAgain) {
    Platform& p = this->Door();
    const WindowId owner = this->harness.MakeWindow(Rect{20, 20, 120, 120}, Rgb(0x808080));
    std::vector<uint32_t> fired;
    bool nestedSawOther = false;
    p.SetTimerHandler(owner, [&](uint32_t id) {
        fired.push_back(id);
        if (id != 105) return;
        p.KillTimer(owner, 105);
        const auto before = std::count(fired.begin(), fired.end(), 104u);
        const uint32_t start = p.TickCount();
        while (p.TickCount() - start < 200) {
            p.PumpMessages();
            p.Sleep(2);
        }
        nestedSawOther = std::count(fired.begin(), fired.end(), 104u) > before;
    });
    ASSERT_TRUE(p.SetTimer(owner, 104, 30));
    ASSERT_TRUE(p.SetTimer(owner, 105, 60));
    this->PumpFor(500);
    EXPECT_TRUE(nestedSawOther) << "the other timer ran inside the handler's own pumping";
    EXPECT_EQ(std::count(fired.begin(), fired.end(), 105u), 1) << "killed inside its handler";
    EXPECT_GE(std::count(fired.begin(), fired.end(), 104u), 5);
    EXPECT_TRUE(p.KillTimer(owner, 104));
}

TYPED_TEST_P(PlatformContract, AKilledTimerStaysQuietAndKillingAgainSaysSo) {
    Platform& p = this->Door();
    const WindowId owner = this->harness.MakeWindow(Rect{20, 20, 120, 120}, Rgb(0x808080));
    int fired = 0;
    p.SetTimerHandler(owner, [&](uint32_t) { ++fired; });
    ASSERT_TRUE(p.SetTimer(owner, 9, 20));
    ASSERT_TRUE(this->PumpUntil([&] { return fired >= 1; }));
    EXPECT_TRUE(p.KillTimer(owner, 9));
    EXPECT_FALSE(p.KillTimer(owner, 9)) << "a timer no longer armed";
    EXPECT_FALSE(p.KillTimer(owner, 10)) << "a timer never armed";
    const int before = fired;
    this->PumpFor(120);
    EXPECT_EQ(fired, before);
}

// --- windows ---

TYPED_TEST_P(PlatformContract, AWindowHasItsRectangleAndOwnsItsPixels) {
    Platform& p = this->Door();
    const Rect place{200, 150, 500, 350};
    const WindowId w = this->harness.MakeWindow(place, Rgb(0x406080));
    EXPECT_TRUE(p.IsWindow(w));
    EXPECT_TRUE(p.IsWindowVisible(w));
    EXPECT_EQ(p.ParentWindow(w), kNoWindow);
    Rect r{};
    ASSERT_TRUE(p.GetWindowRect(w, r));
    EXPECT_EQ(r, place) << "right and bottom one past the last pixel";
    const auto tops = p.TopLevelWindows();
    EXPECT_NE(std::find(tops.begin(), tops.end(), w), tops.end());
    for (Point inside : {Point{200, 150}, Point{499, 349}, Point{350, 250}})
        EXPECT_EQ(p.WindowFromPoint(inside), w) << inside.x << "," << inside.y;
    for (Point outside : {Point{500, 250}, Point{350, 350}, Point{199, 149}})
        EXPECT_NE(p.WindowFromPoint(outside), w) << outside.x << "," << outside.y;
}

TYPED_TEST_P(PlatformContract, TheUpperOfTwoWindowsIsTheOneAtAPoint) {
    Platform& p = this->Door();
    const WindowId lower = this->harness.MakeWindow(Rect{100, 100, 300, 300}, Rgb(0x204060));
    const WindowId upper = this->harness.MakeWindow(Rect{200, 200, 400, 400}, Rgb(0x602040));
    EXPECT_EQ(p.WindowFromPoint(Point{250, 250}), upper);
    EXPECT_EQ(p.WindowFromPoint(Point{150, 150}), lower);
    const auto tops = p.TopLevelWindows();
    const auto at = [&](WindowId w) { return std::find(tops.begin(), tops.end(), w) - tops.begin(); };
    EXPECT_LT(at(upper), at(lower)) << "topmost first";
}

// --- screen copies ---

TYPED_TEST_P(PlatformContract, AScreenCopyHoldsTheExactPixelsShown) {
    Platform& p = this->Door();
    this->harness.MakeWindow(Rect{40, 30, 140, 90}, Rgb(0x3366CC));
    this->harness.MakeWindow(Rect{60, 50, 61, 51}, Rgb(0xFEDCBA));
    this->harness.Settle();
    Bitmap copy;
    ASSERT_TRUE(p.CopyScreen(40, 30, 139, 89, copy));
    ASSERT_EQ(copy.Width(), 100);
    ASSERT_EQ(copy.Height(), 60);
    EXPECT_EQ(copy.Pixel(0, 0), Rgb(0x3366CC));
    EXPECT_EQ(copy.Pixel(99, 59), Rgb(0x3366CC));
    EXPECT_EQ(copy.Pixel(20, 20), Rgb(0xFEDCBA)) << "the one-pixel window, exactly there";
    EXPECT_EQ(copy.Pixel(21, 20), Rgb(0x3366CC));
    EXPECT_EQ(copy.Pixel(20, 21), Rgb(0x3366CC));
}

TYPED_TEST_P(PlatformContract, AScreenCopyIsBlackBeyondTheScreen) {
    Platform& p = this->Door();
    const int width = p.GetSystemMetrics(kMetricScreenWidth);
    const int height = p.GetSystemMetrics(kMetricScreenHeight);
    ASSERT_GT(width, 100);
    ASSERT_GT(height, 100);
    this->harness.MakeWindow(Rect{0, 0, 20, 20}, Rgb(0x22AA44));
    this->harness.MakeWindow(Rect{width - 20, height - 20, width, height}, Rgb(0x22AA44));
    this->harness.Settle();
    Bitmap first, last;
    ASSERT_TRUE(p.CopyScreen(-4, -4, 3, 3, first));
    ASSERT_EQ(first.Width(), 8);
    EXPECT_EQ(first.Pixel(0, 0), Rgb(0x000000)) << "left of and above the screen";
    EXPECT_EQ(first.Pixel(3, 4), Rgb(0x000000));
    ASSERT_TRUE(p.CopyScreen(width - 4, height - 4, width + 3, height + 3, last));
    EXPECT_EQ(last.Pixel(4, 3), Rgb(0x000000)) << "right of the screen";
    EXPECT_EQ(last.Pixel(3, 4), Rgb(0x000000)) << "below the screen";
    EXPECT_EQ(last.Pixel(7, 7), Rgb(0x000000));
    const std::string why = this->harness.EdgeCopyFault();
    if (!why.empty()) GTEST_SKIP() << why;
    EXPECT_EQ(first.Pixel(4, 4), Rgb(0x22AA44)) << "the screen's first pixel";
    EXPECT_EQ(last.Pixel(3, 3), Rgb(0x22AA44)) << "the screen's last pixel";
}

// --- input ---

TYPED_TEST_P(PlatformContract, PressesLandOnThePixelAimedAt) {
    Platform& p = this->Door();
    const WindowId w = this->harness.MakeWindow(Rect{300, 250, 800, 650}, Rgb(0x202020));
    ASSERT_TRUE(p.SetForegroundWindow(w));
    const std::vector<Point> aims{{300, 250}, {799, 649}, {517, 433}};
    for (Point aim : aims) {
        MoveMouseAbsolute(p, aim.x, aim.y);
        p.SendMouseInput(0, 0, kMouseLeftDown);
        p.SendMouseInput(0, 0, kMouseLeftUp);
        // Wine reports the pointer's place a few milliseconds late.
        Point at;
        EXPECT_TRUE(this->PumpUntil([&] { return p.GetCursorPos(at) && at == aim; }, 500))
            << "the pointer is at " << at.x << "," << at.y;
    }
    ASSERT_TRUE(this->PumpUntil([&] { return this->harness.Presses(w).size() >= aims.size(); }));
    EXPECT_EQ(this->harness.Presses(w), (std::vector<Point>{{0, 0}, {499, 399}, {217, 183}}));
    EXPECT_EQ(p.GetAsyncKeyState(kVkLButton) & 0x8000, 0) << "the button is up again";
}

TYPED_TEST_P(PlatformContract, KeysGoToTheWindowInFront) {
    Platform& p = this->Door();
    const WindowId a = this->harness.MakeWindow(Rect{100, 100, 300, 300}, Rgb(0x400000));
    const WindowId b = this->harness.MakeWindow(Rect{150, 150, 350, 350}, Rgb(0x004000));
    ASSERT_TRUE(p.SetForegroundWindow(a));
    EXPECT_EQ(p.GetForegroundWindow(), a);
    p.Sleep(50);  // keys sent right after the switch can be lost (Wine)
    p.SendKeyInput(kVkControl, false);
    p.SendKeyInput(kVk0, false);
    p.SendKeyInput(kVk0, true);
    p.SendKeyInput(kVkControl, true);
    ASSERT_TRUE(this->PumpUntil([&] { return this->harness.KeysDown(a).size() >= 2; }));
    EXPECT_EQ(this->harness.KeysDown(a), (std::vector<int>{kVkControl, kVk0}));
    EXPECT_TRUE(this->harness.KeysDown(b).empty());
}

// --- files ---

TYPED_TEST_P(PlatformContract, AFileIsWrittenReadAndReplacedWhole) {
    Platform& p = this->Door();
    const std::string file = this->harness.Folder() + "Norvane.ini";
    ASSERT_TRUE(p.WriteFile(file, "[Settings]\r\nPlaySpeed:=3\r\n"));
    std::string back;
    ASSERT_TRUE(p.ReadFile(file, back));
    EXPECT_EQ(back, "[Settings]\r\nPlaySpeed:=3\r\n");
    ASSERT_TRUE(p.WriteFile(file, "x"));
    ASSERT_TRUE(p.ReadFile(file, back));
    EXPECT_EQ(back, "x") << "replaced, not appended to or overlaid";
    const std::string other = this->harness.Folder() + "other.txt";
    ASSERT_TRUE(p.WriteFile(other, "moved"));
    ASSERT_TRUE(p.RenameFile(other, file));
    ASSERT_TRUE(p.ReadFile(file, back));
    EXPECT_EQ(back, "moved") << "a rename replaces the file of that name";
    EXPECT_TRUE(p.RemoveFile(file));
    EXPECT_TRUE(p.ReadFile(file, back).missing);
}

TYPED_TEST_P(PlatformContract, AMissingFileIsToldFromAnUnreadableOne) {
    Platform& p = this->Door();
    const std::string missing = this->harness.Folder() + "missing.ini";
    std::string back = "untouched";
    const FileResult none = p.ReadFile(missing, back);
    EXPECT_FALSE(none.ok);
    EXPECT_TRUE(none.missing);
    EXPECT_EQ(back, "untouched");

    const std::string locked = this->harness.Folder() + "locked.ini";
    ASSERT_TRUE(p.WriteFile(locked, "secret"));
    const std::string why = this->harness.MakeUnreadable(locked);
    if (!why.empty()) GTEST_SKIP() << why;
    const FileResult denied = p.ReadFile(locked, back);
    EXPECT_FALSE(denied.ok);
    EXPECT_FALSE(denied.missing) << "there, but not readable";
    EXPECT_FALSE(denied.reason.empty());
    EXPECT_EQ(back, "untouched");
}

// --- local time ---

// The calendar fields of a moment in UTC (days counted from 1970).
inline CalendarTime UtcFields(int64_t seconds) {
    int64_t days = seconds / 86400, rest = seconds % 86400;
    if (rest < 0) rest += 86400, --days;
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t mp = (5 * dayOfYear + 2) / 153;
    const int day = int(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int month = int(mp < 10 ? mp + 3 : mp - 9);
    const int year = int(yearOfEra + era * 400 + (month <= 2));
    return CalendarTime{year, month, day, int(rest / 3600), int(rest % 3600 / 60), int(rest % 60)};
}

// Minutes from 1970 to the fields, read as if they were UTC.
inline int64_t MinutesOf(const CalendarTime& t) {
    const int y = t.year - (t.month <= 2);
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yearOfEra = y - era * 400;
    const int64_t dayOfYear = (153 * (t.month > 2 ? t.month - 3 : t.month + 9) + 2) / 5 + t.day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    const int64_t days = era * 146097 + dayOfEra - 719468;
    return days * 1440 + t.hour * 60 + t.minute;
}

TYPED_TEST_P(PlatformContract, LocalTimeIsTheMomentInTheUsersZone) {
    Platform& p = this->Door();
    // 2026-03-14 15:09:26 UTC, a leap day, the last second of a year.
    for (int64_t moment : {int64_t(1773500966), int64_t(1709208000), int64_t(1798761599)}) {
        CalendarTime local;
        ASSERT_TRUE(p.LocalTime(moment, local)) << moment;
        const CalendarTime utc = UtcFields(moment);
        EXPECT_EQ(local.second, utc.second) << "zones differ by whole minutes";
        const int64_t offset = MinutesOf(local) - MinutesOf(utc);
        EXPECT_LE(offset < 0 ? -offset : offset, 14 * 60) << "no zone is further from UTC";
        CalendarTime next;
        ASSERT_TRUE(p.LocalTime(moment + 1, next));
        EXPECT_EQ(MinutesOf(next) * 60 + next.second, MinutesOf(local) * 60 + local.second + 1)
            << "one second later";
    }
}

REGISTER_TYPED_TEST_SUITE_P(PlatformContract, TimersFireInTheOrderTheyFallDue, ATimerHandlerMayPumpAgain,
                            AKilledTimerStaysQuietAndKillingAgainSaysSo, AWindowHasItsRectangleAndOwnsItsPixels,
                            TheUpperOfTwoWindowsIsTheOneAtAPoint, AScreenCopyHoldsTheExactPixelsShown,
                            AScreenCopyIsBlackBeyondTheScreen, PressesLandOnThePixelAimedAt,
                            KeysGoToTheWindowInFront, AFileIsWrittenReadAndReplacedWhole,
                            AMissingFileIsToldFromAnUnreadableOne, LocalTimeIsTheMomentInTheUsersZone);

}  // namespace tk::contract
