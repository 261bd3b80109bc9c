// Discovery, clicks and the zoom reset through the real adapter, against a
// small browser-like window made by the test: a "Chrome_WidgetWin_1" frame
// whose "Chrome_RenderWidgetHostHWND" page child shows a game marker.
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "app/context.h"
#include "game/game_screen.h"
#include "imaging/capture.h"
#include "input/mouse_input.h"
#include "platform/dib_header.h"
#include "platform/win32/win32_platform.h"
#include "tests/win32/chrome_like_window.h"
#include "tests/win32/win32_pump.h"

namespace tk::win32 {
namespace {

constexpr int kPageLeft = 10, kPageTop = 60;   // the page child in the frame
constexpr int kMarkerX = 120, kMarkerY = 90;   // marker centre on the page

struct Seen {
    std::vector<POINT> pagePresses;  // page client coordinates
    std::vector<WPARAM> keysDown;
    std::vector<WPARAM> keysUp;
    Bitmap marker;
};
Seen* SeenBy(HWND w) { return reinterpret_cast<Seen*>(GetWindowLongPtrA(w, GWLP_USERDATA)); }

LRESULT CALLBACK FrameProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    Seen* s = SeenBy(w);
    if (s && msg == WM_KEYDOWN) s->keysDown.push_back(wp);
    if (s && msg == WM_KEYUP) s->keysUp.push_back(wp);
    return DefWindowProcA(w, msg, wp, lp);
}

LRESULT CALLBACK PageProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    Seen* s = SeenBy(w);
    if (s && msg == WM_LBUTTONDOWN)
        s->pagePresses.push_back(POINT{short(LOWORD(lp)), short(HIWORD(lp))});
    if (s && msg == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(w, &ps);
        RECT all;
        GetClientRect(w, &all);
        FillRect(dc, &all, HBRUSH(GetStockObject(WHITE_BRUSH)));
        const Bitmap& m = s->marker;
        const BITMAPINFO bi = Dib24Header(m.Width(), m.Height());
        SetDIBitsToDevice(dc, kMarkerX - m.Width() / 2, kMarkerY - m.Height() / 2, m.Width(),
                          m.Height(), 0, 0, 0, m.Height(), m.Data(), &bi, DIB_RGB_COLORS);
        EndPaint(w, &ps);
        return 0;
    }
    return DefWindowProcA(w, msg, wp, lp);
}

class DiscoveryWin32Test : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadResourceBitmap(218, seen.marker));
        ChromeLikeWindow w = OpenChromeLikeWindow(
            RECT{100, 80, 700, 580}, RECT{kPageLeft, kPageTop, kPageLeft + 560, kPageTop + 420},
            FrameProc, PageProc, &seen);
        top = w.frame;
        child = w.page;
        ASSERT_TRUE(top && child);
        InvalidateRect(child, nullptr, TRUE);
        SetForegroundWindow(top);
        UpdateWindow(child);
        PumpFor(100);
    }
    void TearDown() override {
        DestroyWindow(top);
        p.PumpMessages();
    }
    void PumpFor(uint32_t ms) { win32::PumpFor(p, ms); }
    template <class F>
    bool PumpUntil(F done) {
        return win32::PumpUntil(p, done);
    }
    WindowId Top() const { return reinterpret_cast<WindowId>(top); }

    Win32Platform p;
    Context ctx{p};
    GameScreen screen{ctx.ScreenDeps()};
    Seen seen;
    HWND top = nullptr;
    HWND child = nullptr;
};

TEST_F(DiscoveryWin32Test, FindsTheMarkerAndLocksTheWindow) {
    bool found = false;
    for (int i = 0; i < 6 && !found; ++i) found = screen.FindGame();
    ASSERT_TRUE(found);
    EXPECT_EQ(screen.Locator().GameWindow(), Top());
    EXPECT_EQ(screen.Locator().Kind(), ScreenKind::kIntro);
    EXPECT_EQ(screen.GetGameOrigin(), (Point{kPageLeft + kMarkerX, kPageTop + kMarkerY}));
    // with the origin known the next call confirms the window under it
    ASSERT_TRUE(screen.FindGame());
    EXPECT_EQ(screen.Locator().Discovery().lockedGameWindow, Top());
    EXPECT_TRUE(screen.IsGameInFront());
}

TEST_F(DiscoveryWin32Test, ClickLandsOnTheChosenPagePixel) {
    ASSERT_EQ(p.GetForegroundWindow(), Top());
    // At the screen's left edge, screen columns 11 and 16 are among those
    // that a move computed as (65535 / (width - 1)) * x misses by one.
    for (int frameLeft : {100, 0}) {
        SetWindowPos(top, nullptr, frameLeft, 80, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        PumpFor(50);
        // a one-pixel-wide area: the click point is its top-left corner
        for (Point page : {Point{1, 1}, Point{6, 211}, Point{300, 17}}) {
            seen.pagePresses.clear();
            int x = kPageLeft + page.x, y = kPageTop + page.y;
            ASSERT_TRUE(ClickArea(ctx.platform, ctx.random, Top(), Rect{x, y, x + 1, y + 1}, ClickOptions{}));
            ASSERT_TRUE(PumpUntil([&] { return !seen.pagePresses.empty(); }));
            EXPECT_EQ(seen.pagePresses[0].x, page.x) << frameLeft;
            EXPECT_EQ(seen.pagePresses[0].y, page.y) << frameLeft;
            PumpFor(40);
        }
    }
}

TEST_F(DiscoveryWin32Test, ClickOnACoveredSpotIsNotMade) {
    // an always-on-top window of our own over the spot (a static control
    // would let the point test see through it)
    WNDCLASSA c{};
    c.lpfnWndProc = DefWindowProcA;
    c.hInstance = GetModuleHandleA(nullptr);
    c.lpszClassName = "TicketeerTestCover";
    RegisterClassA(&c);
    HWND cover = CreateWindowExA(WS_EX_TOPMOST, "TicketeerTestCover", "cover",
                                 WS_POPUP | WS_VISIBLE, 100 + 200, 80 + 200, 100, 100, nullptr,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(cover);
    PumpFor(50);
    EXPECT_FALSE(ClickArea(ctx.platform, ctx.random, Top(), Rect{220, 220, 221, 221}, ClickOptions{}));
    PumpFor(100);
    EXPECT_TRUE(seen.pagePresses.empty());
    DestroyWindow(cover);
}

TEST_F(DiscoveryWin32Test, ZoomResetArrivesAsCtrlZero) {
    ASSERT_EQ(p.GetForegroundWindow(), Top());
    SetFocus(top);
    screen.FindGame();  // adopts the window
    EXPECT_TRUE(ctx.play.newWindowSettling);
    PumpFor(3050);
    screen.FindGame();
    EXPECT_FALSE(ctx.play.newWindowSettling);
    ASSERT_TRUE(PumpUntil([&] { return seen.keysUp.size() >= 2; }));
    EXPECT_EQ(seen.keysDown, (std::vector<WPARAM>{VK_CONTROL, '0'}));
    EXPECT_EQ(seen.keysUp, (std::vector<WPARAM>{'0', VK_CONTROL}));
}

}  // namespace
}  // namespace tk::win32
