// The real adapter against real windows: a small browser-like window made
// by the test itself (a "Chrome_WidgetWin_1" frame with a
// "Chrome_RenderWidgetHostHWND" page child), driven through the port.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <vector>

#include "platform/files.h"
#include "platform/win32/win32_platform.h"
#include "tests/win32/chrome_like_window.h"
#include "tests/win32/win32_pump.h"

namespace tk::win32 {
namespace {

// What the test windows received.
struct Received {
    std::vector<POINT> pagePresses;  // client coordinates of the page child
    std::vector<WPARAM> keysDown;
    // Grows in step with keysDown, so entry i tells whether Ctrl was down when key i arrived.
    std::vector<bool> ctrlHeldAtKeyDown;
    std::vector<WPARAM> keysUp;
};
// Each test window carries the fixture's record in its user data.
Received* RecordOf(HWND w) { return reinterpret_cast<Received*>(GetWindowLongPtrA(w, GWLP_USERDATA)); }

LRESULT CALLBACK FrameProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    // Null until the window's user data is set, so messages that arrive before that go straight to
    // the default handling.
    Received* r = RecordOf(w);
    if (r && msg == WM_KEYDOWN) {
        r->keysDown.push_back(wp);
        // GetKeyState gives the state as of the message being handled, not the state at this
        // instant, so a Ctrl released since then still counts. Its high bit means down, which
        // makes the short negative.
        r->ctrlHeldAtKeyDown.push_back(GetKeyState(VK_CONTROL) < 0);
    }
    if (r && msg == WM_KEYUP) r->keysUp.push_back(wp);
    return DefWindowProcA(w, msg, wp, lp);
}

LRESULT CALLBACK PageProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    Received* r = RecordOf(w);
    // The casts to short keep the sign: a coordinate of -1 arrives as the word 65535.
    if (r && msg == WM_LBUTTONDOWN) r->pagePresses.push_back(POINT{short(LOWORD(lp)), short(HIWORD(lp))});
    return DefWindowProcA(w, msg, wp, lp);
}

class Win32PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The page's rectangle is relative to the frame: 10,60 to 510,460 inside a frame at 100,80
        // puts it at 110,140 to 610,540 on the screen. The tests below count on these numbers.
        ChromeLikeWindow w = OpenChromeLikeWindow(RECT{100, 80, 700, 580}, RECT{10, 60, 510, 460},
                                                  FrameProc, PageProc, &received);
        top = w.frame;
        child = w.page;
        ASSERT_TRUE(top && child);
        p.PumpMessages();
    }
    void TearDown() override {
        // The page child goes with its frame. Both windows point at the fixture's record, so they
        // must be gone before the fixture is. This also runs when SetUp's assertion failed;
        // destroying a null window then merely fails.
        DestroyWindow(top);
        p.PumpMessages();
    }
    template <class F>
    bool PumpUntil(F done) {
        // The namespace must be named: unqualified, the member of the same name would be found
        // first, and it takes one argument.
        return win32::PumpUntil(p, done);
    }
    WindowId Top() const { return reinterpret_cast<WindowId>(top); }
    WindowId Child() const { return reinterpret_cast<WindowId>(child); }

    Win32Platform p;
    Received received;
    HWND top = nullptr;
    HWND child = nullptr;
};

TEST_F(Win32PlatformTest, FindsTheWindowAndItsPageChildAndReadsTheirState) {
    auto tops = p.TopLevelWindows();
    // Other programs' windows are listed too, so the test looks for its own among them instead of
    // comparing the whole list.
    EXPECT_NE(std::find(tops.begin(), tops.end(), Top()), tops.end());
    EXPECT_EQ(p.ChildWindows(Top()), std::vector<WindowId>{Child()});
    EXPECT_EQ(p.WindowClassName(Top(), 100), "Chrome_WidgetWin_1");
    // The limit counts the terminating null, as in the Windows call: 7 leaves room for the six
    // letters of "Chrome".
    EXPECT_EQ(p.WindowClassName(Top(), 7), "Chrome");
    EXPECT_EQ(p.WindowTitle(Top(), 250), "Lottso! Express - Google Chrome");
    EXPECT_EQ(p.ParentWindow(Child()), Top());
    EXPECT_EQ(p.FindTopWindow("Chrome_WidgetWin_1", "Lottso! Express - Google Chrome"), Top());
    Rect r{};
    ASSERT_TRUE(p.GetWindowRect(Top(), r));
    EXPECT_EQ(r, (Rect{100, 80, 700, 580}));
    ASSERT_TRUE(p.GetWindowRect(Child(), r));
    EXPECT_EQ(r, (Rect{110, 140, 610, 540}));
    EXPECT_TRUE(p.IsWindow(Top()));
    EXPECT_TRUE(p.IsWindowVisible(Top()));
    EXPECT_EQ(p.WindowFromPoint(Point{300, 300}), Child());

    p.ShowWindow(Top(), kShowMinimize);
    EXPECT_TRUE(p.IsIconic(Top()));
    EXPECT_TRUE(p.WindowStyle(Top()) & kStyleMinimize);
    p.ShowWindow(Top(), kShowRestore);
    EXPECT_FALSE(p.IsIconic(Top()));
}

TEST_F(Win32PlatformTest, SizesTheWindowInPlace) {
    // With kSwpNoMove the 0, 0 is ignored and only the size counts: 100 + 548 = 648 and 80 + 420 =
    // 500.
    p.SetWindowPos(Top(), kInsertTop, 0, 0, 548, 420, kSwpNoMove | kSwpNoZOrder | kSwpNoOwnerZOrder);
    Rect r{};
    p.GetWindowRect(Top(), r);
    EXPECT_EQ(r, (Rect{100, 80, 648, 500}));
}

TEST_F(Win32PlatformTest, ClickLandsOnTheChosenPagePixel) {
    p.SetForegroundWindow(Top());
    int w = p.GetSystemMetrics(kMetricScreenWidth), h = p.GetSystemMetrics(kMetricScreenHeight);
    // Page pixel (37, 211) on the screen; aim at the middle of the pixel so
    // the platform's rounding cannot move it.
    int x = 110 + 37, y = 140 + 211;
    // Absolute positions divide the screen into 65536 steps. On a screen 1920 wide, x = 147 gives
    // 9666560 / 1920 = 5034, and 5034 * 1920 / 65536 is 147.48, still inside pixel 147.
    p.SendMouseInput(int32_t((x * 65536LL + 32768) / w), int32_t((y * 65536LL + 32768) / h),
                     kMouseMove | kMouseAbsolute);
    // Without a move flag the press happens where the pointer already is, so the move has to come
    // first.
    p.SendMouseInput(0, 0, kMouseLeftDown);
    // The high bit says the button is down now. It has to be read before the release is sent.
    EXPECT_TRUE(p.GetAsyncKeyState(kVkLButton) & 0x8000);
    p.SendMouseInput(0, 0, kMouseLeftUp);
    ASSERT_TRUE(PumpUntil([&] { return !received.pagePresses.empty(); }));
    EXPECT_EQ(received.pagePresses[0].x, 37);
    EXPECT_EQ(received.pagePresses[0].y, 211);
    Point at;
    // The result is not checked here, as the comparison that follows fails with both places
    // printed.
    PumpUntil([&] { return p.GetCursorPos(at) && at == Point{x, y}; });
    EXPECT_EQ(at, (Point{x, y}));
    EXPECT_EQ(p.GetSystemMetrics(kMetricSwapButton), 0);
}

TEST_F(Win32PlatformTest, CtrlZeroReachesTheForegroundWindow) {
    ASSERT_TRUE(p.SetForegroundWindow(Top()));
    // Keys go to the window with the focus, and only FrameProc records them, so the focus must be
    // on the frame and not on its page.
    SetFocus(top);
    EXPECT_EQ(p.GetForegroundWindow(), Top());
    p.Sleep(50);  // keys sent right after the switch can be lost
    p.SendKeyInput(kVkControl, false);
    p.SendKeyInput(kVk0, false);
    p.SendKeyInput(kVk0, true);
    p.SendKeyInput(kVkControl, true);
    // The releases are sent last, so once both have arrived the two presses are recorded as well.
    ASSERT_TRUE(PumpUntil([&] { return received.keysUp.size() >= 2; }));
    ASSERT_EQ(received.keysDown, (std::vector<WPARAM>{VK_CONTROL, '0'}));
    EXPECT_TRUE(received.ctrlHeldAtKeyDown[1]);
    EXPECT_EQ(received.keysUp, (std::vector<WPARAM>{'0', VK_CONTROL}));
}

TEST_F(Win32PlatformTest, TimersFireThroughThePumpAndReenter) {
    std::vector<uint32_t> fired;
    bool nestedSawOther = false;
    p.SetTimerHandler(Top(), [&](uint32_t id) {
        fired.push_back(id);
        // The timer is stopped before the nested wait; otherwise it could fire again inside the
        // wait and enter this branch once more. That is why 105 is expected exactly once.
        if (id == 105 && fired.size() < 50) {
            // a handler that waits by pumping lets the other timer run
            p.KillTimer(Top(), 105);
            size_t before = std::count(fired.begin(), fired.end(), 104u);
            uint32_t start = p.TickCount();
            while (p.TickCount() - start < 200) {
                p.PumpMessages();
                p.Sleep(1);
            }
            // True only if 104 fired while this handler was still running, that is, from the
            // nested pump.
            nestedSawOther = size_t(std::count(fired.begin(), fired.end(), 104u)) > before;
        }
    });
    ASSERT_TRUE(p.SetTimer(Top(), 104, 30));
    ASSERT_TRUE(p.SetTimer(Top(), 105, 60));
    uint32_t start = p.TickCount();
    // The handler for 105 runs inside this pump, so its 200 ms wait is part of these 500.
    while (p.TickCount() - start < 500) {
        p.PumpMessages();
        p.Sleep(1);
    }
    EXPECT_TRUE(nestedSawOther);
    EXPECT_EQ(std::count(fired.begin(), fired.end(), 105u), 1);
    // A 30 ms timer could fire about 16 times in 500 ms; asking for 5 leaves slack for a busy
    // machine.
    EXPECT_GE(std::count(fired.begin(), fired.end(), 104u), 5);
    // The handler refers to this test's local variables, and TearDown pumps after they are gone,
    // so no timer may outlive the test body.
    EXPECT_TRUE(p.KillTimer(Top(), 104));
    EXPECT_FALSE(p.KillTimer(Top(), 104));
    size_t count = fired.size();
    // More than three periods of the stopped timer, so one still running would show at the next
    // pump.
    p.Sleep(100);
    p.PumpMessages();
    EXPECT_EQ(fired.size(), count);
}

}  // namespace
}  // namespace tk::win32

namespace tk::win32 {
namespace {

TEST(Win32Files, AFolderNamedOutsideTheAnsiCodePageWorks) {
    wchar_t temp[MAX_PATH] = {};
    // The path comes back with a backslash at its end, so the folder's name is added directly. The
    // process id keeps two runs at the same time apart.
    ASSERT_GT(GetTempPathW(MAX_PATH, temp), 0u);
    // Cyrillic, Greek and CJK letters: no ANSI code page holds them all.
    const std::string folder = files::Utf8(temp) + "Тикет Λ 票 " + std::to_string(GetCurrentProcessId());
    Win32Platform p;
    ASSERT_TRUE(p.MakeFolder(folder));
    EXPECT_TRUE(p.MakeFolder(folder));  // already there: still fine
    const std::string file = folder + "\\Norvane.ini";
    ASSERT_TRUE(p.WriteFile(file, "[Settings]\r\nPlaySpeed:=3\r\n"));
    ASSERT_TRUE(p.AppendText(file, "x"));
    std::string back;
    ASSERT_TRUE(p.ReadFile(file, back));
    // The bytes come back exactly as written: line ends are not converted, and the append adds
    // none of its own.
    EXPECT_EQ(back, "[Settings]\r\nPlaySpeed:=3\r\nx");
    // The wide name really is on disk.
    EXPECT_NE(GetFileAttributesW(files::Wide(file).c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(p.RemoveFile(file));
    // Windows removes only an empty folder this way, so success also shows that the writes left no
    // other file behind.
    EXPECT_TRUE(RemoveDirectoryW(files::Wide(folder).c_str()));
}

}  // namespace
}  // namespace tk::win32
