// The simulated desktop's windows: state, z-order, the foreground and the
// composed screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/random.h"
#include "platform/sim/sim_platform.h"

namespace tk::sim {
namespace {

// The area (inclusive) of a picture, black outside it.
void CopyBitmapRect(const Bitmap& from, int left, int top, int right, int bottom, Bitmap& out) {
    out = Bitmap(right - left + 1, bottom - top + 1);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) out.SetPixel(x - left, y - top, from.Pixel(x, y));
}

WindowId Open(SimPlatform& d, const char* cls, const Rect& r, bool topmost = false,
              WindowId parent = kNoWindow, ColorWord fill = 0) {
    SimWindowSpec s;
    s.className = cls;
    s.title = cls;
    s.rect = r;
    s.topmost = topmost;
    s.parent = parent;
    s.fill = fill;
    return d.NewWindow(s);
}

TEST(SimDesktop, EnumeratesTopmostFirstAndKeepsTopmostWindowsAbove) {
    SimPlatform d(800, 600);
    WindowId a = Open(d, "A", {0, 0, 100, 100});
    WindowId top = Open(d, "Top", {0, 0, 100, 100}, true);
    WindowId b = Open(d, "B", {0, 0, 100, 100});  // opens below the topmost one
    EXPECT_EQ(d.TopLevelWindows(), (std::vector<WindowId>{top, b, a}));

    d.SetForegroundWindow(a);
    EXPECT_EQ(d.GetForegroundWindow(), a);
    EXPECT_EQ(d.TopLevelWindows(), (std::vector<WindowId>{top, a, b}));

    d.SetWindowPos(top, kInsertNoTopmost, 0, 0, 0, 0, kSwpNoMove | kSwpNoSize);
    d.SetWindowPos(b, kInsertTopmost, 0, 0, 0, 0, kSwpNoMove | kSwpNoSize);
    EXPECT_EQ(d.TopLevelWindows(), (std::vector<WindowId>{b, top, a}));
    d.SetWindowPos(b, kInsertBottom, 0, 0, 0, 0, kSwpNoMove | kSwpNoSize);
    EXPECT_EQ(d.TopLevelWindows(), (std::vector<WindowId>{top, a, b}));
    EXPECT_EQ(d.GetForegroundWindow(), a);  // restacking does not activate
}

TEST(SimDesktop, ChildrenEnumerateDepthFirstAndThePointFindsTheDeepest) {
    SimPlatform d(800, 600);
    WindowId top = Open(d, "Top", {100, 100, 500, 400});
    WindowId c1 = Open(d, "C1", {110, 110, 300, 300}, false, top);
    WindowId g = Open(d, "G", {120, 120, 200, 200}, false, c1);
    WindowId c2 = Open(d, "C2", {310, 110, 400, 300}, false, top);
    EXPECT_EQ(d.ChildWindows(top), (std::vector<WindowId>{c1, g, c2}));
    EXPECT_EQ(d.ParentWindow(g), c1);
    EXPECT_EQ(d.ParentWindow(top), kNoWindow);
    EXPECT_TRUE(d.WindowStyle(g) & kStyleChild);

    EXPECT_EQ(d.WindowFromPoint({150, 150}), g);
    EXPECT_EQ(d.WindowFromPoint({250, 250}), c1);
    EXPECT_EQ(d.WindowFromPoint({450, 350}), top);
    EXPECT_EQ(d.WindowFromPoint({500, 350}), d.DesktopWindow());  // right edge is one past
    d.ShowWindow(c1, kShowHide);
    EXPECT_EQ(d.WindowFromPoint({150, 150}), top);
    EXPECT_FALSE(d.IsWindowVisible(g));  // its parent is hidden
    EXPECT_TRUE(d.WindowStyle(g) & kStyleVisible);
}

TEST(SimDesktop, MinimisedWindowIsParkedStaysVisibleAndGivesUpTheForeground) {
    SimPlatform d(800, 600);
    WindowId back = Open(d, "Back", {0, 0, 300, 300});
    WindowId w = Open(d, "W", {100, 50, 400, 350}, false, kNoWindow, Rgb(0xFF0000));
    WindowId child = Open(d, "Child", {110, 60, 200, 100}, false, w);
    d.SetForegroundWindow(w);

    d.ShowWindow(w, kShowMinimize);
    EXPECT_TRUE(d.IsIconic(w));
    EXPECT_TRUE(d.WindowStyle(w) & kStyleMinimize);
    EXPECT_TRUE(d.IsWindowVisible(w));
    EXPECT_EQ(d.GetForegroundWindow(), back);
    Rect r{};
    d.GetWindowRect(w, r);
    EXPECT_EQ(r, SimPlatform::kMinimisedRect);
    d.GetWindowRect(child, r);
    EXPECT_EQ(r, (Rect{-31990, -31990, -31900, -31950}));
    EXPECT_EQ(d.WindowFromPoint({350, 200}), d.DesktopWindow());
    Bitmap shot;
    d.CopyScreen(350, 200, 350, 200, shot);
    EXPECT_EQ(shot.Pixel(0, 0), d.Screen().Pixel(350, 200));

    d.ShowWindow(w, kShowRestore);
    EXPECT_FALSE(d.IsIconic(w));
    EXPECT_EQ(d.GetForegroundWindow(), w);
    d.GetWindowRect(w, r);
    EXPECT_EQ(r, (Rect{100, 50, 400, 350}));
}

TEST(SimDesktop, DesktopWindowIsAlwaysThereAndNeverTakesTheForeground) {
    SimPlatform d(800, 600);
    WindowId desk = d.DesktopWindow();
    EXPECT_TRUE(d.IsWindow(desk));
    EXPECT_TRUE(d.IsWindowVisible(desk));
    EXPECT_EQ(d.WindowClassName(desk, 100), "#32769");
    Rect r{};
    d.GetWindowRect(desk, r);
    EXPECT_EQ(r, (Rect{0, 0, 800, 600}));

    WindowId bar = Open(d, "Shell_TrayWnd", {0, 560, 800, 600}, true);
    d.Window(bar)->title = "";
    WindowId w = Open(d, "W", {0, 0, 100, 100});
    d.SetForegroundWindow(w);
    d.ShowWindow(w, kShowHide);
    EXPECT_EQ(d.GetForegroundWindow(), kNoWindow);  // not the untitled task bar
}

TEST(SimDesktop, NamesAreCutToTheCallersBuffer) {
    SimPlatform d(800, 600);
    SimWindowSpec s;
    s.className = "Chrome_WidgetWin_1";
    s.title = "Lottso";
    WindowId w = d.NewWindow(s);
    EXPECT_EQ(d.WindowClassName(w, 100), "Chrome_WidgetWin_1");
    EXPECT_EQ(d.WindowClassName(w, 7), "Chrome");
    EXPECT_EQ(d.WindowTitle(w, 1), "");
    EXPECT_EQ(d.WindowTitle(12345, 250), "");
    EXPECT_EQ(d.FindTopWindow("Chrome_WidgetWin_1", "Lottso"), w);
    EXPECT_EQ(d.FindTopWindow("Chrome_WidgetWin_1", "Other"), kNoWindow);
}

TEST(SimDesktop, CaptureShowsWhatCoversWhatAndChildrenClippedToTheirParent) {
    SimPlatform d(200, 100);
    WindowId under = Open(d, "Under", {10, 10, 110, 60}, false, kNoWindow, Rgb(0x00FF00));
    WindowId over = Open(d, "Over", {50, 20, 90, 40}, false, kNoWindow, Rgb(0x0000FF));
    Open(d, "Child", {100, 50, 150, 90}, false, under, Rgb(0xFF0000));  // sticks out of its parent
    d.Window(over)->paint = [](Bitmap& c) { c.SetPixel(0, 0, Rgb(0xFFFFFF)); };

    Bitmap shot;
    ASSERT_TRUE(d.CopyScreen(-5, 0, 199, 99, shot));
    EXPECT_EQ(shot.Width(), 205);
    EXPECT_EQ(shot.Pixel(0, 0), 0u);  // off the screen
    auto at = [&](int x, int y) { return shot.Pixel(x + 5, y); };
    EXPECT_EQ(at(5, 5), d.Screen().Pixel(5, 5));
    EXPECT_EQ(at(20, 20), Rgb(0x00FF00));
    EXPECT_EQ(at(50, 20), Rgb(0xFFFFFF));  // painted by the window itself
    EXPECT_EQ(at(60, 30), Rgb(0x0000FF));
    EXPECT_EQ(at(105, 55), Rgb(0xFF0000));
    EXPECT_EQ(at(120, 70), d.Screen().Pixel(120, 70));  // clipped

    d.SetForegroundWindow(under);
    d.CopyScreen(60, 30, 60, 30, shot);
    EXPECT_EQ(shot.Pixel(0, 0), Rgb(0x00FF00));
}

TEST(SimDesktop, AWindowWhollyHiddenIsNotPaintedButOnePartlyHiddenIs) {
    SimPlatform d(200, 100);
    WindowId under = Open(d, "Under", {10, 10, 110, 60}, false, kNoWindow, Rgb(0x00FF00));
    int paints = 0;
    d.Window(under)->paint = [&](Bitmap&) { ++paints; };
    WindowId over = Open(d, "Over", {0, 0, 120, 70}, false, kNoWindow, Rgb(0x0000FF));
    Bitmap shot;
    ASSERT_TRUE(d.CopyScreen(0, 0, 199, 99, shot));
    EXPECT_EQ(paints, 0);
    EXPECT_EQ(shot.Pixel(50, 30), Rgb(0x0000FF));

    // Covering only the captured part of it is enough.
    d.MoveWindow(over, 0, 0, 60, 70);
    ASSERT_TRUE(d.CopyScreen(0, 0, 50, 50, shot));
    EXPECT_EQ(paints, 0);
    ASSERT_TRUE(d.CopyScreen(0, 0, 199, 99, shot));
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(shot.Pixel(30, 30), Rgb(0x0000FF));
    EXPECT_EQ(shot.Pixel(80, 30), Rgb(0x00FF00));

    // A hidden window hides nothing.
    d.MoveWindow(over, 0, 0, 120, 70);
    d.ShowWindow(over, kShowHide);
    ASSERT_TRUE(d.CopyScreen(0, 0, 199, 99, shot));
    EXPECT_EQ(paints, 2);
    EXPECT_EQ(shot.Pixel(50, 30), Rgb(0x00FF00));
}

TEST(SimDesktop, SizingKeepsThePlaceAndMovingCarriesTheChildren) {
    SimPlatform d(800, 600);
    WindowId w = Open(d, "W", {100, 100, 400, 300});
    WindowId c = Open(d, "C", {110, 120, 200, 200}, false, w);
    int sized = 0;
    d.Window(w)->onSize = [&] { ++sized; };

    d.SetWindowPos(w, kInsertTop, 0, 0, 500, 250, kSwpNoMove | kSwpNoZOrder | kSwpNoOwnerZOrder);
    Rect r{};
    d.GetWindowRect(w, r);
    EXPECT_EQ(r, (Rect{100, 100, 600, 350}));
    EXPECT_EQ(sized, 1);

    d.SetWindowPos(w, kInsertTop, 10, 20, 0, 0, kSwpNoSize | kSwpNoZOrder);
    d.GetWindowRect(c, r);
    EXPECT_EQ(r, (Rect{20, 40, 110, 120}));
    EXPECT_EQ(sized, 1);  // no size change

    d.MoveWindow(c, 5, 5, 50, 40);  // a child is placed in its parent's coordinates
    d.GetWindowRect(c, r);
    EXPECT_EQ(r, (Rect{15, 25, 65, 65}));
}

TEST(SimDesktop, ClosingRemovesTheTreeItsTimersAndHandsOnTheForeground) {
    SimPlatform d(800, 600);
    WindowId other = Open(d, "Other", {0, 0, 100, 100});
    WindowId w = Open(d, "W", {0, 0, 100, 100});
    WindowId c = Open(d, "C", {0, 0, 50, 50}, false, w);
    bool closed = false;
    d.Window(w)->onClose = [&] { closed = true; };
    d.SetForegroundWindow(w);
    d.SetTimer(w, 7, 100);

    d.DestroyWindow(w);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(d.IsWindow(w));
    EXPECT_FALSE(d.IsWindow(c));
    EXPECT_FALSE(d.TimerArmed(w, 7));
    EXPECT_EQ(d.GetForegroundWindow(), other);
    EXPECT_EQ(d.TopLevelWindows(), (std::vector<WindowId>{other}));
    Rect r{};
    EXPECT_FALSE(d.GetWindowRect(w, r));
}

// The screen the desktop composes (drawing each window only where the
// largest window above it leaves it showing, keeping plain windows'
// canvases) is the screen painted the plain way: the desktop, then every
// window whole, bottom to top. Random windows overlap, stick out of the
// screen, some are topmost, some keep their canvas, and they move and
// resize between compositions.
TEST(SimDesktop, ComposesTheScreenAsPaintingEveryWindowBottomUp) {
    Random rng(3);
    for (int round = 0; round < 60; ++round) {
        SimPlatform d(160, 120);
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 160; ++x) d.Screen().SetPixel(x, y, RgbOf(uint8_t(x), uint8_t(y), 7));
        auto randomRect = [&] {
            const int x = int(rng.Index(200)) - 30, y = int(rng.Index(160)) - 30;
            return Rect{x, y, x + 1 + int(rng.Index(120)), y + 1 + int(rng.Index(90))};
        };
        struct Look { WindowId id; ColorWord fill, caption; bool painted; };
        std::vector<Look> looks;
        const size_t count = 1 + rng.Index(6);
        for (size_t i = 0; i < count; ++i) {
            Look look{kNoWindow, RgbOf(uint8_t(40 * i), 200, uint8_t(rng.Index(256))), Rgb(0xFF00FF),
                      rng.Index(3) != 0};
            look.id = Open(d, "W", randomRect(), rng.Index(5) == 0, kNoWindow, look.fill);
            if (look.painted) {
                SimWindow* w = d.Window(look.id);
                w->paint = [c = look.caption](Bitmap& b) { b.FillRect(Rect{0, 0, b.Width() - 1, 4}, c); };
                w->paintIsStatic = rng.Index(2) != 0;
            }
            looks.push_back(look);
        }
        for (int pass = 0; pass < 3; ++pass) {
            // Painted on a larger picture: a copy reaching past the screen
            // shows the windows there too, and black beyond them.
            constexpr int kX = 100, kY = 80;
            Bitmap big(160 + 2 * kX, 120 + 2 * kY);
            for (int y = 0; y < 120; ++y)
                for (int x = 0; x < 160; ++x) big.SetPixel(x + kX, y + kY, d.Screen().Pixel(x, y));
            const std::vector<WindowId> order = d.TopLevelWindows();  // topmost first
            for (auto it = order.rbegin(); it != order.rend(); ++it) {
                const Look& look = *std::find_if(looks.begin(), looks.end(), [&](const Look& l) { return l.id == *it; });
                Rect r{};
                d.GetWindowRect(look.id, r);
                big.FillRect(Rect{r.left + kX, r.top + kY, r.right - 1 + kX, r.bottom - 1 + kY}, look.fill);
                if (look.painted)
                    big.FillRect(Rect{r.left + kX, r.top + kY, r.right - 1 + kX, std::min(r.top + 4, r.bottom - 1) + kY},
                                 look.caption);
            }
            Bitmap want;
            CopyBitmapRect(big, kX, kY, kX + 159, kY + 119, want);
            ASSERT_EQ(d.ComposeScreen(), want) << "round " << round << " pass " << pass;
            const Rect part = randomRect();
            Bitmap copy, cut;
            d.CopyScreen(part.left, part.top, part.right, part.bottom, copy);
            CopyBitmapRect(big, part.left + kX, part.top + kY, part.right + kX, part.bottom + kY, cut);
            ASSERT_EQ(copy, cut) << "round " << round << " pass " << pass;
            const Look& moved = looks[rng.Index(looks.size())];
            const Rect to = randomRect();
            d.MoveWindow(moved.id, to.left, to.top, to.right - to.left, to.bottom - to.top);
        }
    }
}

}  // namespace
}  // namespace tk::sim
