// The simulated desktop's windows: state, z-order, the foreground and the
// composed screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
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
// largest window above it leaves it showing and its own picture only
// outside its largest child, keeping plain windows' canvases, leaving a
// copy that still holds the screen as it is) is the screen painted the
// plain way: the desktop, then every window whole and its children
// clipped to it, bottom to top. Random windows overlap, stick out of the screen, some are
// topmost, some keep their canvas, some have children (hidden or sticking
// out), and they move and resize between compositions.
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
        struct Child { WindowId id; ColorWord fill; };
        struct Look { WindowId id; ColorWord fill, caption; bool painted; std::vector<Child> children; };
        std::vector<Look> looks;
        const size_t count = 1 + rng.Index(6);
        for (size_t i = 0; i < count; ++i) {
            Look look{kNoWindow, RgbOf(uint8_t(40 * i), 200, uint8_t(rng.Index(256))), Rgb(0xFF00FF),
                      rng.Index(3) != 0, {}};
            look.id = Open(d, "W", randomRect(), rng.Index(5) == 0, kNoWindow, look.fill);
            if (look.painted) {
                SimWindow* w = d.Window(look.id);
                w->paint = [c = look.caption](Bitmap& b) { b.FillRect(Rect{0, 0, b.Width() - 1, 4}, c); };
                w->paintIsStatic = rng.Index(2) != 0;
            }
            // Up to two children, some hidden, some sticking out.
            for (size_t c = rng.Index(3); c > 0; --c) {
                Rect parent{};
                d.GetWindowRect(look.id, parent);
                const int x = parent.left + int(rng.Index(60)) - 10, y = parent.top + int(rng.Index(40)) - 10;
                const Rect r{x, y, x + 1 + int(rng.Index(80)), y + 1 + int(rng.Index(60))};
                const ColorWord fill = RgbOf(uint8_t(rng.Index(256)), 30, uint8_t(90 + c));
                const Child child{Open(d, "C", r, false, look.id, fill), fill};
                if (rng.Index(4) == 0) d.ShowWindow(child.id, kShowHide);
                look.children.push_back(child);
            }
            looks.push_back(look);
        }
        Rect part{};
        Bitmap copy;  // kept from pass to pass, as the program keeps its snapshot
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
                for (const Child& child : look.children) {  // clipped to the window
                    if (!d.IsWindowVisible(child.id)) continue;
                    Rect c{};
                    d.GetWindowRect(child.id, c);
                    c = Rect{std::max(c.left, r.left), std::max(c.top, r.top), std::min(c.right, r.right),
                             std::min(c.bottom, r.bottom)};
                    if (c.left < c.right && c.top < c.bottom)
                        big.FillRect(Rect{c.left + kX, c.top + kY, c.right - 1 + kX, c.bottom - 1 + kY}, child.fill);
                }
            }
            Bitmap want;
            CopyBitmapRect(big, kX, kY, kX + 159, kY + 119, want);
            ASSERT_EQ(d.ComposeScreen(), want) << "round " << round << " pass " << pass;
            // Half the time the area copied last pass is copied again, after
            // a window moved, and then once more with nothing changed.
            if (pass == 0 || rng.Index(2) == 0) part = randomRect();
            Bitmap cut;
            CopyBitmapRect(big, part.left + kX, part.top + kY, part.right + kX, part.bottom + kY, cut);
            for (int again = 0; again < 2; ++again) {
                d.CopyScreen(part.left, part.top, part.right, part.bottom, copy);
                ASSERT_EQ(copy, cut) << "round " << round << " pass " << pass << " copy " << again;
            }
            const Look& moved = looks[rng.Index(looks.size())];
            const Rect to = randomRect();
            d.MoveWindow(moved.id, to.left, to.top, to.right - to.left, to.bottom - to.top);
        }
    }
}

// A copy of the screen is the screen as composed now, whatever changed
// since the last copy of the same area into the same picture: each case
// changes one thing after two copies (the second finding the picture
// already holding it).
TEST(SimDesktop, ACopyShowsEveryChangeSinceTheLastCopyOfTheSameArea) {
    struct World {
        SimPlatform d{200, 150};
        WindowId plain, child, still, versioned, fresh = kNoWindow;
        ColorWord shade = Rgb(0x336699), tint = Rgb(0x884422);
        uint64_t version = 1;
        // A window painted afresh at every composition is there only when
        // asked for: with it on the screen no composition is reused.
        explicit World(bool withFresh) {
            for (int y = 0; y < 150; ++y)
                for (int x = 0; x < 200; ++x) d.Screen().SetPixel(x, y, RgbOf(uint8_t(x), uint8_t(y), 7));
            plain = Open(d, "Plain", {10, 10, 90, 70}, false, kNoWindow, Rgb(0x00FF00));
            child = Open(d, "Child", {20, 20, 50, 40}, false, plain, Rgb(0xFF0000));
            still = Open(d, "Still", {60, 40, 140, 100}, false, kNoWindow, Rgb(0x0000FF));
            d.Window(still)->paint = [](Bitmap& c) { c.FillRect(Rect{0, 0, c.Width() - 1, 5}, Rgb(0xFFFFFF)); };
            d.Window(still)->paintIsStatic = true;
            versioned = Open(d, "Versioned", {120, 20, 180, 80}, false, kNoWindow, 0);
            d.Window(versioned)->paint = [this](Bitmap& c) { c.FillRect(Rect{2, 2, 30, 30}, shade); };
            d.Window(versioned)->paintVersion = [this] { return version; };
            if (!withFresh) return;
            fresh = Open(d, "Fresh", {100, 90, 170, 140}, false, kNoWindow, 0);
            d.Window(fresh)->paint = [this](Bitmap& c) { c.FillRect(Rect{1, 1, 20, 20}, tint); };
        }
    };
    struct Change {
        const char* what;
        void (*apply)(World&);
        bool withFresh = false;
    };
    const Change changes[] = {
        {"nothing", [](World&) {}},
        {"a window moved", [](World& w) { w.d.MoveWindow(w.plain, 30, 25, 80, 60); }},
        {"a window sized", [](World& w) { w.d.SetWindowPos(w.still, kInsertTop, 0, 0, 50, 30, kSwpNoMove | kSwpNoZOrder); }},
        {"a window raised", [](World& w) { w.d.SetForegroundWindow(w.plain); }},
        {"a window made topmost", [](World& w) { w.d.SetWindowPos(w.plain, kInsertTopmost, 0, 0, 0, 0, kSwpNoMove | kSwpNoSize); }},
        {"a window sent to the bottom", [](World& w) { w.d.SetWindowPos(w.versioned, kInsertBottom, 0, 0, 0, 0, kSwpNoMove | kSwpNoSize); }},
        {"a window hidden", [](World& w) { w.d.ShowWindow(w.still, kShowHide); }},
        {"a window minimised", [](World& w) { w.d.ShowWindow(w.versioned, kShowMinimize); }},
        {"a window opened", [](World& w) { Open(w.d, "New", {0, 60, 70, 120}, false, kNoWindow, Rgb(0x999999)); }},
        {"a window closed", [](World& w) { w.d.DestroyWindow(w.still); }},
        {"the top window closed", [](World& w) { w.d.DestroyWindow(w.versioned); }},
        {"a child moved", [](World& w) { w.d.MoveWindow(w.child, 40, 30, 30, 20); }},
        {"a child hidden", [](World& w) { w.d.ShowWindow(w.child, kShowHide); }},
        {"a fill changed", [](World& w) { w.d.Window(w.plain)->fill = Rgb(0x123456); }},
        {"a content given", [](World& w) { w.d.Window(w.plain)->content = Bitmap(20, 20); }},
        {"a content drawn on", [](World& w) {
             w.d.Window(w.child)->content = Bitmap(10, 10);
             Bitmap shot;
             w.d.CopyScreen(0, 0, 199, 149, shot);
             w.d.Window(w.child)->content.SetPixel(3, 3, Rgb(0xFFFF00));
         }},
        {"the desktop drawn on", [](World& w) { w.d.Screen().FillRect(Rect{150, 110, 199, 149}, Rgb(0x808000)); }},
        {"a new version", [](World& w) { w.shade = Rgb(0xABCDEF), ++w.version; }},
        {"a window without a version", [](World& w) { w.tint = Rgb(0x11EE11); }, true},
    };
    for (const Change& change : changes) {
        World w(change.withFresh);
        Bitmap copy, want;
        ASSERT_TRUE(w.d.CopyScreen(0, 0, 199, 149, copy));
        const Bitmap before = copy;
        ASSERT_TRUE(w.d.CopyScreen(0, 0, 199, 149, copy));
        ASSERT_EQ(copy, before) << change.what;
        change.apply(w);
        ASSERT_TRUE(w.d.CopyScreen(0, 0, 199, 149, copy));
        CopyBitmapRect(w.d.ComposeScreen(), 0, 0, 199, 149, want);
        EXPECT_EQ(copy, want) << change.what;
        EXPECT_EQ(copy == before, std::string(change.what) == "nothing") << change.what;
    }
}

// Only the very picture a copy was made into, untouched since, is taken
// as holding it: another picture of the same size, or the same one
// written to, is copied into in full.
TEST(SimDesktop, ACopyIntoAnotherPictureOrOneWrittenToIsMadeInFull) {
    SimPlatform d(200, 150);
    Open(d, "W", {10, 10, 110, 90}, false, kNoWindow, Rgb(0x00FF00));
    Bitmap first, second(200, 150);
    ASSERT_TRUE(d.CopyScreen(0, 0, 199, 149, first));
    ASSERT_TRUE(d.CopyScreen(0, 0, 199, 149, second));
    EXPECT_EQ(second, first);
    const Bitmap want = first;
    first.SetPixel(50, 50, Rgb(0xFF0000));
    ASSERT_TRUE(d.CopyScreen(0, 0, 199, 149, first));
    EXPECT_EQ(first, want);
}

// While its version stays, a window is not painted again, and neither is a
// static one; a copy of another area composes that area.
TEST(SimDesktop, AWindowWithAnUnchangedVersionIsNotPaintedAgain) {
    SimPlatform d(200, 150);
    WindowId v = Open(d, "V", {10, 10, 110, 90}, false, kNoWindow, 0);
    WindowId s = Open(d, "S", {50, 50, 150, 120}, false, kNoWindow, Rgb(0x0000FF));
    int versionPaints = 0, staticPaints = 0;
    uint64_t version = 7;
    d.Window(v)->paint = [&](Bitmap& c) { ++versionPaints, c.SetPixel(0, 0, Rgb(0xFFFFFF)); };
    d.Window(v)->paintVersion = [&] { return version; };
    d.Window(s)->paint = [&](Bitmap&) { ++staticPaints; };
    d.Window(s)->paintIsStatic = true;
    Bitmap shot;
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(d.CopyScreen(0, 0, 199, 149, shot));
    EXPECT_EQ(versionPaints, 1);
    EXPECT_EQ(staticPaints, 1);
    ASSERT_TRUE(d.CopyScreen(5, 5, 120, 100, shot));
    EXPECT_EQ(shot.Pixel(5, 5), Rgb(0xFFFFFF));
    ++version;
    ASSERT_TRUE(d.CopyScreen(5, 5, 120, 100, shot));
    EXPECT_EQ(versionPaints, 2);
    EXPECT_EQ(staticPaints, 1);
}

}  // namespace
}  // namespace tk::sim
