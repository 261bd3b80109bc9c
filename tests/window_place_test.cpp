/*
 * Checks the rules that place the main window on the monitors, mostly through tables of named
 * cases. Each case gives ChooseWindowPlace a window size, a monitor list, and perhaps a saved
 * place or a browser rectangle, and compares the point it returns. A saved place comes first and
 * is moved only as far as visibility needs; without one, the browser's sides are tried and then
 * the right edge of a monitor. WhollyVisible is tested separately against the same layouts.
 * Rectangles are built with Edges, because Rect itself includes its last pixel.
 */
#include "ui/window_place.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace tk {
namespace {

// The main window's outer size at 96 dpi, near enough.
constexpr int kWidth = 240;
// With these sizes the furthest place that fits kMain's work area is 1920 - 240 = 1680 across and
// 1040 - 380 = 660 down, two numbers that recur in the cases.
constexpr int kHeight = 380;

// Rectangles by their edges as the system gives them (right and bottom
// one past the last pixel), for reading the cases.
Rect Edges(int left, int top, int right, int bottom) { return Rect{left, top, right - 1, bottom - 1}; }

MonitorArea Monitor(Rect full, Rect work, bool primary = false) { return MonitorArea{full, work, primary}; }

// 1920 x 1080 with a 40-pixel task bar at the bottom.
const MonitorArea kMain = Monitor(Edges(0, 0, 1920, 1080), Edges(0, 0, 1920, 1040), true);
// A smaller one to its right, no task bar.
const MonitorArea kRight = Monitor(Edges(1920, 0, 3200, 1024), Edges(1920, 0, 3200, 1024));
// One to the left of the main one and higher up, its task bar at its top.
const MonitorArea kLeft = Monitor(Edges(-1280, -200, 0, 824), Edges(-1280, -160, 0, 824));
// One to the right that starts lower than the main one's top.
const MonitorArea kLowRight = Monitor(Edges(1920, 500, 3200, 1524), Edges(1920, 500, 3200, 1524));

// These lists copy the monitors above when the program starts, in the order written, so they must
// stay below them.
const std::vector<MonitorArea> kOne{kMain};
// The second work area ends at 1024 and the first at 1040, which leaves a corner below the smaller
// one that belongs to neither.
const std::vector<MonitorArea> kSideBySide{kMain, kRight};
// The primary monitor is listed second here, so code that took the first entry for it would be
// caught.
const std::vector<MonitorArea> kLeftAndMain{kLeft, kMain};
// To the right of the main monitor nothing is visible above y = 500.
const std::vector<MonitorArea> kStepped{kMain, kLowRight};

struct SavedCase {
    const char* name;
    std::vector<MonitorArea> monitors;
    Point saved;
    Point want;
    // Only the cases about oversized windows set these; the other rows leave them out and get the
    // usual size.
    int width = kWidth, height = kHeight;
};

TEST(WindowPlace, ASavedPlaceIsKeptWhileVisibleElseMovedOntoTheNearestMonitor) {
    // Where two monitors compete, the larger share wins. At 1850,650 the window has 70 columns on
    // the main monitor and 170 on the right one, whose bottom it passes (650 + 380 = 1030, over
    // 1024), so it moves to 1920,644. At 1750 the shares are reversed and it goes to 1680. A
    // window too large for the work area starts at its left or top edge, so that its beginning
    // stays in view.
    const SavedCase cases[] = {
        {"inside the work area", kOne, {100, 100}, {100, 100}},
        {"touching the work area's far corner", kOne, {1680, 660}, {1680, 660}},
        {"half off the right edge", kOne, {1800, 200}, {1680, 200}},
        {"over the task bar", kOne, {100, 700}, {100, 660}},
        {"half off the bottom right", kOne, {1700, 900}, {1680, 660}},
        {"far off at the top left", kOne, {-5000, -5000}, {0, 0}},
        {"on an unplugged monitor to the right", kOne, {2500, 300}, {1680, 300}},
        {"on an unplugged monitor to the left", kOne, {-1000, 100}, {0, 100}},
        {"across the edge of two monitors", kSideBySide, {1800, 100}, {1800, 100}},
        {"on the second monitor", kSideBySide, {2900, 600}, {2900, 600}},
        {"across the edge, below the smaller one's bottom", kSideBySide, {1850, 650}, {1920, 644}},
        {"across the edge, mostly on the larger one", kSideBySide, {1750, 650}, {1680, 650}},
        {"beyond the right of two", kSideBySide, {3500, 100}, {2960, 100}},
        {"on a monitor at negative coordinates", kLeftAndMain, {-1000, -100}, {-1000, -100}},
        {"under the task bar at that monitor's top", kLeftAndMain, {-1000, -190}, {-1000, -160}},
        {"beyond the left of the negative one", kLeftAndMain, {-2000, 100}, {-1280, 100}},
        {"in the gap beside two stepped monitors", kStepped, {2000, 100}, {2000, 500}},
        {"larger than the work area", kOne, {300, 300}, {0, 0}, 2000, 1200},
        {"taller than the work area", kOne, {500, 50}, {500, 0}, kWidth, 1100},
    };
    for (const SavedCase& c : cases) {
        const Point got = ChooseWindowPlace(c.width, c.height, c.monitors, c.saved, std::nullopt);
        EXPECT_EQ(got, c.want) << c.name << ": got " << got.x << "," << got.y;
    }
}

TEST(WindowPlace, ASavedPlaceIsKeptWhateverTheBrowser) {
    // The saved place lies on top of this browser, and is still not moved beside it.
    EXPECT_EQ(ChooseWindowPlace(kWidth, kHeight, kOne, Point{100, 100}, Edges(0, 0, 1024, 768)),
              (Point{100, 100}));
}

struct FirstStartCase {
    const char* name;
    std::vector<MonitorArea> monitors;
    std::optional<Rect> browser;
    Point want;
};

TEST(WindowPlace, OnTheFirstStartItGoesBesideTheBrowserWhereThereIsRoom) {
    // The same two monitors with the primary mark exchanged: the expected 2960 (3200 - 240) comes
    // from the mark, not from the order of the list.
    const MonitorArea secondPrimary = Monitor(kRight.full, kRight.work, true);
    const MonitorArea mainNotPrimary = Monitor(kMain.full, kMain.work, false);
    // The right side is tried first, then the left. A browser ending at 1680 leaves exactly 240
    // pixels and is enough; one from 239 to 1681 would need 1921 at the right and -1 at the left,
    // so the window falls back to the right edge. That edge belongs to the monitor the browser is
    // on, as the case filling the second one shows with 2960. The top follows the browser's but is
    // kept within the work area: 900 becomes 660.
    const FirstStartCase cases[] = {
        {"no browser: the primary's right edge", kOne, std::nullopt, {1680, 0}},
        {"no browser, the primary listed second", {mainNotPrimary, secondPrimary}, std::nullopt, {2960, 0}},
        {"browser at the left, room at its right", kOne, Edges(0, 0, 1024, 768), {1024, 0}},
        {"browser at the right, room at its left", kOne, Edges(900, 50, 1920, 1040), {660, 50}},
        {"room at the right exactly", kOne, Edges(0, 30, 1680, 800), {1680, 30}},
        {"one pixel short at either side", kOne, Edges(239, 30, 1681, 800), {1680, 0}},
        {"browser filling the screen", kOne, Edges(-8, -8, 1928, 1048), {1680, 0}},
        {"browser low on the screen: top kept inside", kOne, Edges(0, 900, 1000, 1040), {1000, 660}},
        {"browser above the screen's top", kOne, Edges(0, -50, 1000, 700), {1000, 0}},
        {"browser on the monitor at negative coordinates", kLeftAndMain, Edges(-1280, -100, -500, 500),
         {-500, -100}},
        {"browser filling the second monitor", kSideBySide, Edges(1920, 0, 3200, 1024), {2960, 0}},
        {"browser mostly on the second monitor", kSideBySide, Edges(1800, 100, 2500, 900), {2500, 100}},
        {"browser minimised: as none", kOne, Edges(-32000, -32000, -31840, -31973), {1680, 0}},
    };
    for (const FirstStartCase& c : cases) {
        const Point got = ChooseWindowPlace(kWidth, kHeight, c.monitors, std::nullopt, c.browser);
        EXPECT_EQ(got, c.want) << c.name << ": got " << got.x << "," << got.y;
    }
}

TEST(WindowPlace, WithNoMonitorListedTheSavedPlaceStands) {
    // With no work area to fit into, even a place far off to the left comes back unchanged.
    EXPECT_EQ(ChooseWindowPlace(kWidth, kHeight, {}, Point{-5000, 7}, std::nullopt), (Point{-5000, 7}));
    EXPECT_EQ(ChooseWindowPlace(kWidth, kHeight, {}, std::nullopt, std::nullopt), (Point{0, 0}));
}

// A window may span monitors as long as each of its pixels lies in some work area. From 1900,1000
// to 1940,1030 the part past x = 1920 reaches row 1029, while the right monitor's last row is
// 1023, so it is not wholly visible.
TEST(WindowPlace, WhollyVisibleTakesTheWorkAreasTogether) {
    struct Case {
        const char* name;
        std::vector<MonitorArea> monitors;
        Rect window;
        bool want;
    } cases[] = {
        {"inside one", kOne, Edges(0, 0, 1920, 1040), true},
        {"one pixel into the task bar", kOne, Edges(0, 1, 1920, 1041), false},
        {"across two of one height", {kMain, Monitor(Edges(1920, 0, 3840, 1080), Edges(1920, 0, 3840, 1040))},
         Edges(1000, 0, 3000, 1040), true},
        {"across two, into the corner below the smaller", kSideBySide, Edges(1900, 1000, 1940, 1030), false},
        {"across the edge to the negative one", kLeftAndMain, Edges(-100, 0, 100, 824), true},
        {"in the corner outside both", kStepped, Edges(1910, 10, 1930, 20), false},
    };
    for (const Case& c : cases) EXPECT_EQ(WhollyVisible(c.window, c.monitors), c.want) << c.name;
}

}  // namespace
}  // namespace tk
