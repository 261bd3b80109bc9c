// The simulated desktop's pointer and keyboard, and the scripted user.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/sim/scripted_user.h"
#include "platform/sim/sim_platform.h"

namespace tk::sim {
namespace {

// Records what a window hears.
struct Listener {
    std::vector<SimMouseEvent> mouse;
    std::vector<SimKeyEvent> keys;
    // The handlers hold a pointer to this listener, so it must stay in place for as long as the
    // window can receive input.
    void Attach(SimPlatform& d, WindowId w) {
        d.Window(w)->onMouse = [this](const SimMouseEvent& e) {
            // Moves are dropped so that placing the pointer does not upset the counts of presses
            // and releases.
            if (e.kind != SimMouseEvent::kMove) mouse.push_back(e);
        };
        d.Window(w)->onKey = [this](const SimKeyEvent& e) { keys.push_back(e); };
    }
};

// dx as the program computes it for an absolute move: (65535 / (w - 1)) * x.
int32_t ProgramDx(int x, int width) { return int32_t(65535.0 / (width - 1) * x); }

// Taking 65536 units across the screen, a pixel at width 1280 is 51.2 units. The program's x = 1
// gives 51.24, cut to 51, which falls short of pixel 1 and lands on 0. At height 1024 a pixel is
// 64 units, and y = 3 gives 192.18, cut to 192, which is exactly pixel 3.
TEST(SimInput, AbsoluteMovesLandWhereWinePutsThem) {
    struct Case { int width, height, x, y, landX, landY; };
    const Case cases[] = {
        {1920, 1080, 960, 540, 960, 540},
        {1920, 1080, 1919, 1079, 1919, 1079},
        {1920, 1080, 0, 0, 0, 0},
        {1280, 1024, 1, 3, 0, 3},  // rounded-down dx lands one short
        {1280, 1024, 700, 500, 700, 500},
    };
    for (const Case& c : cases) {
        SimPlatform d(c.width, c.height);
        EXPECT_EQ(d.SendMouseInput(ProgramDx(c.x, c.width), ProgramDx(c.y, c.height),
                                   kMouseMove | kMouseAbsolute),
                  1u);
        Point at;
        d.GetCursorPos(at);
        EXPECT_EQ(at, (Point{c.landX, c.landY})) << c.width << " " << c.x << "," << c.y;
    }
}

TEST(SimInput, PressGoesToTheWindowUnderThePointerAndActivatesIt) {
    SimPlatform d(800, 600);
    WindowId back = d.AddWindow(Rect{100, 100, 400, 400});
    WindowId front = d.AddWindow(Rect{300, 300, 600, 500});
    Listener lb, lf;
    lb.Attach(d, back);
    lf.Attach(d, front);
    // Makes front the active window first, so that back becoming active later can only come from
    // the press.
    d.SetForegroundWindow(front);

    d.SetCursorPos(350, 350);  // where front covers back
    d.SendMouseInput(0, 0, kMouseLeftDown);
    d.SendMouseInput(0, 0, kMouseLeftUp);
    ASSERT_EQ(lf.mouse.size(), 2u);
    EXPECT_TRUE(lb.mouse.empty());
    // Windows hear positions relative to their own top-left corner: 350 - 300 = 50 both ways.
    EXPECT_EQ(lf.mouse[0].at, (Point{50, 50}));
    EXPECT_EQ(lf.mouse[0].kind, SimMouseEvent::kDown);
    EXPECT_EQ(lf.mouse[1].kind, SimMouseEvent::kUp);

    d.SetCursorPos(150, 120);
    // One call with both flags yields two events, the press before the release.
    d.SendMouseInput(0, 0, kMouseLeftDown | kMouseLeftUp);
    ASSERT_EQ(lb.mouse.size(), 2u);
    EXPECT_EQ(lb.mouse[0].at, (Point{50, 20}));
    EXPECT_EQ(d.GetForegroundWindow(), back);
    // The press also raises the window to the top of the stacking order.
    EXPECT_EQ(d.TopLevelWindows().front(), back);

    const auto& log = d.InputLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().kind, SimInputRecord::kUp);
    EXPECT_EQ(log.back().target, back);
    EXPECT_TRUE(log.back().byProgram);
}

TEST(SimInput, SwappedButtonsSwapWhatWindowsHearButNotThePhysicalState) {
    SimPlatform d(800, 600);
    WindowId w = d.AddWindow(Rect{0, 0, 100, 100});
    Listener l;
    l.Attach(d, w);
    d.SetSwappedButtons(true);
    EXPECT_EQ(d.GetSystemMetrics(kMetricSwapButton), 1);
    d.SetCursorPos(10, 10);
    d.SendMouseInput(0, 0, kMouseRightDown);
    EXPECT_TRUE(d.GetAsyncKeyState(kVkRButton) & 0x8000);
    EXPECT_FALSE(d.GetAsyncKeyState(kVkLButton) & 0x8000);
    // Three flags in one call give three events, which with the earlier press makes four: right
    // down, right up, middle down, middle up. Entry 2 is therefore the middle press.
    d.SendMouseInput(0, 0, kMouseRightUp | kMouseMiddleDown | kMouseMiddleUp);
    EXPECT_FALSE(d.GetAsyncKeyState(kVkRButton) & 0x8000);
    ASSERT_EQ(l.mouse.size(), 4u);
    EXPECT_EQ(l.mouse[0].button, 0);  // the primary button
    EXPECT_EQ(l.mouse[2].button, 2);  // middle stays middle
}

TEST(SimInput, KeysGoToTheForegroundWindowWithTheCtrlState) {
    SimPlatform d(800, 600);
    WindowId a = d.AddWindow(Rect{0, 0, 100, 100});
    // Both windows cover the same area, so only the foreground setting can decide which one hears
    // the keys.
    WindowId b = d.AddWindow(Rect{0, 0, 100, 100});
    Listener la, lb;
    la.Attach(d, a);
    lb.Attach(d, b);
    d.SetForegroundWindow(a);
    d.SendKeyInput(kVkControl, false);
    d.SendKeyInput(kVk0, false);
    EXPECT_TRUE(d.GetAsyncKeyState(kVkControl) & 0x8000);
    d.SendKeyInput(kVk0, true);
    d.SendKeyInput(kVkControl, true);
    d.SendKeyInput(kVk0, false);
    EXPECT_TRUE(lb.keys.empty());
    // The five are Ctrl down, 0 down, 0 up, Ctrl up and 0 down, so entry 1 falls while Ctrl is
    // held and entry 4 after its release.
    ASSERT_EQ(la.keys.size(), 5u);
    EXPECT_TRUE(la.keys[1].ctrl && la.keys[1].down && la.keys[1].virtualKey == kVk0);
    EXPECT_FALSE(la.keys[4].ctrl);
}

TEST(SimInput, KeysSentRightAfterAForegroundSwitchCanBeLost) {
    SimPlatform d(800, 600);
    WindowId w = d.AddWindow(Rect{0, 0, 100, 100});
    Listener l;
    l.Attach(d, w);
    // Program keys are lost for 10 ms after a switch. The one sent at once reaches neither the
    // window nor the key state, while the one sent at exactly 10 ms arrives.
    d.SetKeyLossAfterSwitch(10);
    d.SetForegroundWindow(w);
    d.SendKeyInput(kVk0, false);
    EXPECT_FALSE(d.GetAsyncKeyState(kVk0) & 0x8000);
    d.Sleep(10);
    d.SendKeyInput(kVk0, false);
    d.UserKey(kVk0, true);  // the person's own keys always arrive
    EXPECT_EQ(l.keys.size(), 2u);
}

TEST(SimInput, ScriptedUserActsAtItsTimesWhateverTheProgramDoes) {
    SimPlatform d(800, 600);
    WindowId browser = d.AddWindow(Rect{100, 100, 500, 400});
    WindowId other = d.AddWindow(Rect{600, 0, 700, 100});
    ScriptedUser user(d);
    // Times count from the start of the simulation, not from the previous action. The waits below
    // add up to 150, 250, 3250, 4050, 5050 and so on, each just past the action it checks.
    user.MoveTo(100, Point{200, 200});
    user.Hold(200, 3000);
    user.SwitchTo(4000, other);
    WindowId cover = user.Cover(5000, browser);
    user.Minimise(6000, browser);
    user.Restore(7000, browser);
    user.Resize(8000, browser, 300, 250);
    user.Close(9000, browser);

    // The covering window has its id from the moment it is scripted but stays hidden until 5000
    // ms.
    EXPECT_FALSE(d.IsWindowVisible(cover));
    d.Sleep(150);  // the program may just as well be sleeping
    Point at;
    d.GetCursorPos(at);
    EXPECT_EQ(at, (Point{200, 200}));
    d.RunFor(100);
    EXPECT_TRUE(d.GetAsyncKeyState(kVkLButton) & 0x8000);
    EXPECT_EQ(d.GetForegroundWindow(), browser);  // the press activated it
    // The clock is now at 3250 ms, past the release due at 200 + 3000 = 3200.
    d.RunFor(3000);
    EXPECT_FALSE(d.GetAsyncKeyState(kVkLButton) & 0x8000);
    EXPECT_FALSE(d.InputLog().back().byProgram);
    d.RunFor(800);
    EXPECT_EQ(d.GetForegroundWindow(), other);
    d.RunFor(1000);
    EXPECT_EQ(d.WindowFromPoint({300, 300}), cover);
    EXPECT_EQ(d.GetForegroundWindow(), cover);
    d.RunFor(1000);
    EXPECT_TRUE(d.IsIconic(browser));
    d.RunFor(1000);
    EXPECT_FALSE(d.IsIconic(browser));
    // Restoring also brings the browser back above the window that covered it.
    EXPECT_EQ(d.WindowFromPoint({300, 300}), browser);
    d.RunFor(1000);
    Rect r{};
    d.GetWindowRect(browser, r);
    // Resizing keeps the top-left corner, so the right edge is 100 + 300 = 400 and the bottom 100
    // + 250 = 350.
    EXPECT_EQ(r, (Rect{100, 100, 400, 350}));
    d.RunFor(1000);
    EXPECT_FALSE(d.IsWindow(browser));
}

TEST(SimInput, ScriptedUserPressesThePhysicalRightButtonWhenSwapped) {
    SimPlatform d(800, 600);
    d.SetSwappedButtons(true);
    ScriptedUser user(d);
    user.Press(10);
    // An action due exactly at the end of the run is still carried out.
    d.RunFor(10);
    EXPECT_TRUE(d.GetAsyncKeyState(kVkRButton) & 0x8000);
    EXPECT_FALSE(d.GetAsyncKeyState(kVkLButton) & 0x8000);
}

}  // namespace
}  // namespace tk::sim
