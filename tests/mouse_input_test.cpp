// Synthesised clicks and the small shared operations.
#include <gtest/gtest.h>

#include <set>

#include "app/context.h"
#include "input/mouse_input.h"
#include "sim/desktop/desktop_windows.h"
#include "tests/discovery_fixtures.h"

namespace tk {
namespace {

using sim::SimInputRecord;

const ClickOptions kClick{};

// Keeps the order of the log and drops what the simulated user did, so a test can index the result
// by step: for a plain click 0 is the move, 1 the press, 2 the release and 3 the move back.
std::vector<SimInputRecord> ProgramInput(sim::SimPlatform& desk) {
    std::vector<SimInputRecord> out;
    for (const SimInputRecord& e : desk.InputLog())
        if (e.byProgram) out.push_back(e);
    return out;
}

TEST(AbsoluteInputCoordinate, EveryPixelLandsOnItselfUnderTheSystemMapping) {
    for (int extent : {1024, 1280, 1366, 1920, 2560, 3840}) {
        for (int x = 0; x < extent; ++x) {
            int32_t c = AbsoluteInputCoordinate(x, extent);
            // The line of checks below multiplies back and rounds down, so a coordinate must lie
            // inside its pixel's span. With extent 1024, pixel 1 owns 64 to 127, since 64 * 1024
            // >> 16 is 1, and the last pixel, 1023, owns 65472 to 65535, right up to the limit.
            ASSERT_GE(c, 0);
            ASSERT_LE(c, 65535);
            ASSERT_EQ(int((int64_t(c) * extent) >> 16), x) << extent << " " << x;
        }
    }
}

TEST(MoveMouseAbsolute, LandsOnEveryPixelOfEveryMonitor) {
    // Monitors left of and above the primary one: the move is mapped over
    // the whole virtual desktop.
    struct Case {
        // Monitors added beside the 1280 x 1024 primary one. Right and bottom are exclusive here:
        // {-1280, 0, 0, 1024} is 1280 pixels wide and ends where the primary begins.
        std::vector<Rect> others;
    } cases[] = {
        {{}},
        {{Rect{-1280, 0, 0, 1024}}},
        {{Rect{-1920, -300, 0, 780}, Rect{1280, 0, 3200, 1080}}},
        {{Rect{0, -768, 1024, 0}}},
    };
    for (const Case& c : cases) {
        // A new desk for each case, so that monitors of an earlier case do not widen the virtual
        // desktop.
        sim::SimPlatform desk(1280, 1024);
        for (const Rect& m : c.others) desk.AddMonitor(m);
        std::vector<Point> targets = {{0, 0}, {1279, 1023}, {640, 512}};
        // Samples every seventh column at mid-height, for example y = (-300 + 780) / 2 = 240. The
        // second loop samples every fifth row along the left edge, starting with the corner.
        for (const Rect& m : c.others)
            for (int x = m.left; x < m.right; x += 7) targets.push_back(Point{x, (m.top + m.bottom) / 2});
        for (const Rect& m : c.others)
            for (int y = m.top; y < m.bottom; y += 5) targets.push_back(Point{m.left, y});
        for (Point t : targets) {
            MoveMouseAbsolute(desk, t.x, t.y);
            Point now;
            desk.GetCursorPos(now);
            ASSERT_EQ(now, t) << c.others.size() << " monitors beside";
        }
    }
}

TEST(ClickArea, MovesPressesReleasesAndPutsThePointerBack) {
    test::DiscoveryDesk d;
    d.desk.SetCursorPos(5, 7);
    // The tests count and index records, so the log has to be empty when the click starts.
    d.desk.ClearInputLog();
    // ClickArea takes the area relative to the window's corner, not to the screen.
    Rect area{d.OnWindow(200, 100).x, d.OnWindow(200, 100).y, d.OnWindow(210, 106).x,
              d.OnWindow(210, 106).y};
    uint64_t start = d.desk.Now();
    ASSERT_TRUE(ClickArea(d.ctx.platform, d.ctx.random, d.browser.Window(), area, kClick));
    auto in = ProgramInput(d.desk);
    // Stops the test here if a step is absent, because the checks below index all four records.
    ASSERT_EQ(in.size(), 4u);
    EXPECT_EQ(in[0].kind, SimInputRecord::kMove);
    EXPECT_EQ(in[1].kind, SimInputRecord::kDown);
    EXPECT_EQ(in[1].code, 0);
    EXPECT_EQ(in[2].kind, SimInputRecord::kUp);
    EXPECT_EQ(in[3].kind, SimInputRecord::kMove);
    EXPECT_EQ(in[3].screen, (Point{5, 7}));
    // Records carry screen coordinates. Taking off the window's outer corner makes them comparable
    // with the area.
    Rect r = d.Outer();
    Point at{in[1].screen.x - r.left, in[1].screen.y - r.top};
    // right and bottom are never chosen
    EXPECT_GE(at.x, area.left);
    EXPECT_LT(at.x, area.right);
    EXPECT_GE(at.y, area.top);
    EXPECT_LT(at.y, area.bottom);
    // The click is asked for on the browser window, but the press must arrive at the page window
    // that lies under the point.
    EXPECT_EQ(in[1].target, d.browser.PageWindow());
    // The button is held for a random time, so only its bounds can be checked.
    uint64_t hold = in[2].time - in[1].time;
    EXPECT_GE(hold, 8u);
    EXPECT_LE(hold, 15u);
    EXPECT_EQ(in[3].time - in[2].time, 20u);
    // The hold and the 20 ms before the pointer goes back are all the time that passes: with a
    // hold of 8 ms the call takes 28. Nothing waits before the press under the default options.
    EXPECT_EQ(d.desk.Now() - start, hold + 20);
}

TEST(ClickArea, ReachesEveryPixelOfTheAreaButItsRightAndBottomEdges) {
    test::DiscoveryDesk d;
    Point tl = d.OnWindow(300, 200);
    // Three columns by two rows give six pixels that can be hit. If the choice is even, 200 clicks
    // miss one of them with a chance far below one in a billion.
    Rect area{tl.x, tl.y, tl.x + 3, tl.y + 2};
    std::set<std::pair<int, int>> seen;
    Rect r = d.Outer();
    // One desk serves all the clicks, so the random source runs on from click to click instead of
    // starting afresh.
    for (int i = 0; i < 200; ++i) {
        d.desk.ClearInputLog();
        ClickArea(d.ctx.platform, d.ctx.random, d.browser.Window(), area, kClick);
        SimInputRecord down = ProgramInput(d.desk)[1];
        // Subtracts both the window's corner and the area's corner, leaving offsets 0 to 2 across
        // and 0 to 1 down.
        seen.insert({down.screen.x - r.left - tl.x, down.screen.y - r.top - tl.y});
    }
    std::set<std::pair<int, int>> expected;
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y) expected.insert({x, y});
    // Comparing whole sets catches both a pixel that is not reached and one hit outside the area.
    EXPECT_EQ(seen, expected);
}

TEST(ClickArea, SwappedButtonsPressTheOtherPhysicalButton) {
    struct Case {
        int button;
        int physical;
    };
    // Buttons 0 and 1 trade places under swapping, and button 2 stays as it is.
    for (Case c : {Case{0, 1}, Case{1, 0}, Case{2, 2}}) {
        test::DiscoveryDesk d;
        d.desk.SetSwappedButtons(true);
        d.desk.ClearInputLog();
        ClickOptions o;
        o.button = c.button;
        Point p = d.OnWindow(100, 100);
        ClickArea(d.ctx.platform, d.ctx.random, d.browser.Window(), Rect{p.x, p.y, p.x + 4, p.y + 4}, o);
        EXPECT_EQ(ProgramInput(d.desk)[1].code, c.physical) << c.button;
    }
}

TEST(ClickArea, DoubleClickPressesTwice) {
    test::DiscoveryDesk d;
    d.desk.ClearInputLog();
    ClickOptions o;
    o.doubleClick = true;
    // Leaves out the closing move, so the five records are the move and two pairs of press and
    // release.
    o.restoreCursor = false;
    Point p = d.OnWindow(100, 100);
    ClickArea(d.ctx.platform, d.ctx.random, d.browser.Window(), Rect{p.x, p.y, p.x + 4, p.y + 4}, o);
    auto in = ProgramInput(d.desk);
    ASSERT_EQ(in.size(), 5u);
    EXPECT_EQ(in[3].kind, SimInputRecord::kDown);
    // Record 2 is the first release and record 3 the second press; at least 10 ms lie between
    // them.
    EXPECT_GE(in[3].time - in[2].time, 10u);
}

TEST(ClickArea, CoveredSpotOrClosedWindowGetsNoInputAtAll) {
    test::DiscoveryDesk d;
    Point p = d.OnWindow(100, 100);
    Rect area{p.x, p.y, p.x + 4, p.y + 4};
    Rect r = d.Outer();
    // our own always-on-top dialog over the spot
    WindowId own = simdesk::OpenOwnDialog(
        d.desk, Rect{r.left + p.x - 50, r.top + p.y - 50, r.left + p.x + 190, r.top + p.y + 290},
        true);
    d.desk.SetCursorPos(3, 3);
    d.desk.ClearInputLog();
    EXPECT_FALSE(ClickArea(d.ctx.platform, d.ctx.random, d.browser.Window(), area, kClick));
    // Not even the pointer's move is sent when the spot is covered from the start.
    EXPECT_TRUE(ProgramInput(d.desk).empty());
    d.desk.DestroyWindow(own);
    // The same click succeeds once the dialog is gone, which shows that the dialog was what held
    // it back.
    EXPECT_TRUE(ClickArea(d.ctx.platform, d.ctx.random, d.browser.Window(), area, kClick));

    d.desk.ClearInputLog();
    WindowId gone = d.browser.Window();
    d.desk.DestroyWindow(gone);
    EXPECT_FALSE(ClickArea(d.ctx.platform, d.ctx.random, gone, area, kClick));
    EXPECT_TRUE(ProgramInput(d.desk).empty());
}

// Between the pointer's move and the press the user may move the mouse or
// a window may come over the spot; the press is then left out, and the
// pointer still goes back where it was.
TEST(ClickArea, ChecksThePointerAndTheWindowUnderItRightBeforeEachPress) {
    enum Change { kNothing, kPointerAway, kPointerAwayAndBack, kCover, kCoverOnTop, kCoverBeforeSecond };
    struct Case {
        const char* name;
        Change change;
        int presses;
    };
    const Case cases[] = {
        {"nothing happens", kNothing, 2},
        {"the user moves the pointer one pixel", kPointerAway, 0},
        {"the user moves it away and back", kPointerAwayAndBack, 2},
        {"a window opens over the spot", kCover, 0},
        {"an always-on-top window opens over it", kCoverOnTop, 0},
        {"a window opens between the two presses", kCoverBeforeSecond, 1},
    };
    for (const Case& c : cases) {
        test::DiscoveryDesk d;
        d.desk.SetCursorPos(5, 7);
        d.desk.ClearInputLog();
        ClickOptions o;
        // Opens a gap of 50 ms between the move and the first press, in which the changes below
        // take place.
        o.preDelayMs = 50;
        o.doubleClick = true;
        Point p = d.OnWindow(100, 100);
        // Right and bottom are left out of the choice, so this area has one possible pixel and the
        // spot is known beforehand.
        Rect area{p.x, p.y, p.x + 1, p.y + 1};
        Rect r = d.Outer();
        Point spot{r.left + p.x, r.top + p.y};
        const uint64_t t = d.desk.Now();
        sim::SimPlatform& desk = d.desk;
        auto cover = [&desk, spot](bool topmost) {
            sim::SimWindowSpec spec{"Notepad", "Untitled - Notepad",
                                    Rect{spot.x - 20, spot.y - 20, spot.x + 200, spot.y + 200}};
            spec.topmost = topmost;
            desk.NewWindow(spec);
        };
        switch (c.change) {
            case kNothing: break;
            // The callback runs when the simulated clock reaches that time, which is while
            // ClickArea waits.
            case kPointerAway: desk.At(t + 20, [&desk, spot] { desk.UserMoveTo(Point{spot.x + 1, spot.y}); }); break;
            case kPointerAwayAndBack:
                // What counts is where the pointer is at the press, not whether it moved in
                // between.
                desk.At(t + 10, [&desk, spot] { desk.UserMoveTo(Point{spot.x + 40, spot.y}); });
                desk.At(t + 20, [&desk, spot] { desk.UserMoveTo(spot); });
                break;
            case kCover: desk.At(t + 20, [cover] { cover(false); }); break;
            case kCoverOnTop: desk.At(t + 20, [cover] { cover(true); }); break;
            // The first press comes at 50 and its release at 58 to 65. The second press follows at
            // least 10 ms after the release, so at 68 or later. At 67 the window therefore opens
            // between the two, whatever the random times are.
            case kCoverBeforeSecond: desk.At(t + 50 + 8 + 8 + 1, [cover] { cover(false); }); break;
        }
        const bool made = ClickArea(d.ctx.platform, d.ctx.random, d.browser.Window(), area, o);
        // One press out of two is enough for the call to return true.
        EXPECT_EQ(made, c.presses > 0) << c.name;
        auto in = ProgramInput(desk);
        int presses = 0;
        for (const SimInputRecord& e : in) {
            if (e.kind != SimInputRecord::kDown) continue;
            ++presses;
            EXPECT_EQ(e.target, d.browser.PageWindow()) << c.name;
        }
        EXPECT_EQ(presses, c.presses) << c.name;
        ASSERT_FALSE(in.empty()) << c.name;
        EXPECT_EQ(in.back().kind, SimInputRecord::kMove) << c.name;
        // The pointer goes back to its first place even when no press was made or the user had
        // moved it.
        EXPECT_EQ(in.back().screen, (Point{5, 7})) << c.name;
    }
}

TEST(WaitPumping, LetsTimersRunWhileItWaits) {
    sim::SimPlatform desk(800, 600);
    Context ctx(desk);
    WindowId w = desk.AddWindow(Rect{0, 0, 100, 100});
    int fired = 0;
    desk.SetTimerHandler(w, [&](uint32_t) { ++fired; });
    desk.SetTimer(w, 104, 500);
    // This is 256 ms before the 32-bit count returns to 0, so the wrap comes ahead of the first
    // timer at 500 ms.
    desk.SetTick(0xFFFFFF00u);  // across the wrap of the tick count
    uint64_t start = desk.Now();
    WaitPumping(ctx.platform, 2000);
    EXPECT_GE(desk.Now() - start, 2000u);
    EXPECT_LE(desk.Now() - start, 2002u);
    EXPECT_EQ(fired, 3);  // at 500, 1000 and 1500 ms
}

TEST(IsPrimaryButtonDown, FollowsTheSwappedButtons) {
    sim::SimPlatform desk(800, 600);
    Context ctx(desk);
    desk.UserButton(0, true);
    EXPECT_TRUE(IsPrimaryButtonDown(ctx.platform));
    // The second argument picks the button asked about. Physical button 0 stays held throughout,
    // and swapping only changes which question it answers.
    EXPECT_FALSE(IsPrimaryButtonDown(ctx.platform, 1));
    desk.SetSwappedButtons(true);
    EXPECT_FALSE(IsPrimaryButtonDown(ctx.platform));
    EXPECT_TRUE(IsPrimaryButtonDown(ctx.platform, 1));
}

TEST(SmallOperations, CentreDistanceAndEquality) {
    // The edges are inclusive and half the width is added to the left one: 10 to 19 is 10 wide, so
    // 10 + 5 = 15, where the plain average would give 14.
    EXPECT_EQ(RectCentre(10, 20, 19, 29), (Point{15, 25}));
    EXPECT_EQ(RectCentre(10, 20, 10, 20), (Point{10, 20}));
    EXPECT_EQ(RectCentre(-5, -5, -3, -4), (Point{-4, -4}));
    EXPECT_FLOAT_EQ(PointDistance(0, 0, 3, 4), 5.0f);
    EXPECT_FLOAT_EQ(PointDistance(7, 7, 7, 7), 0.0f);
    EXPECT_FLOAT_EQ(PointDistance(1, 1, 2, 2), 1.41421356f);
    EXPECT_TRUE(SamePoint(-1, -1, -1, -1));
    // One differing coordinate makes the points unequal, and -1 gets no special treatment.
    EXPECT_FALSE(SamePoint(3, -1, -1, -1));
    EXPECT_FALSE(SamePoint(-1, 3, -1, -1));
}

TEST(WindowToScreen, AddsTheWindowCorner) {
    sim::SimPlatform desk(800, 600);
    Context ctx(desk);
    WindowId w = desk.AddWindow(Rect{30, 40, 300, 400});
    Point p{5, 6};
    // The point is changed in place: 30 + 5 and 40 + 6.
    WindowToScreen(ctx.platform, w, p);
    EXPECT_EQ(p, (Point{35, 46}));
}

}  // namespace
}  // namespace tk
