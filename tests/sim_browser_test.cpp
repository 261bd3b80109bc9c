// Simulated browser windows: what discovery sees of them, the page area
// following the window, the zoom and its reset, page painting and clicks.
#include <gtest/gtest.h>

#include "sim/desktop/browser.h"
#include "sim/desktop/desktop_windows.h"

namespace tk::simdesk {
namespace {

// Runs a simulated browser of each kind on a fresh simulated desktop and checks it from two sides:
// through the platform's window queries, screen copies and input calls, and through the browser
// object's own page size, zoom and callbacks. Page positions are added to the window's top-left
// corner, since PageOrigin is an offset inside the window. Painting flows from a page painter
// through the composed screen into a copied bitmap, while keys and clicks go in at the platform
// and come out as zoom changes or page events. The desktop is declared before the browser, so it
// outlives it.
TEST(SimBrowser, EachKindShowsItsClassesAndAPageAreaOfTheAskedSize) {
    struct Case { BrowserKind kind; const char* topClass; std::vector<std::string> children; };
    const Case cases[] = {
        {BrowserKind::kChrome, "Chrome_WidgetWin_1", {"Chrome_RenderWidgetHostHWND"}},
        {BrowserKind::kFirefox, "MozillaWindowClass", {}},
        {BrowserKind::kInternetExplorer, "IEFrame",
         {"Frame Tab", "TabWindowClass", "Shell DocObject View", "Internet Explorer_Server"}},
    };
    for (const Case& c : cases) {
        sim::SimPlatform d(1280, 1024);
        SimBrowser b(d, c.kind, OuterRectForPage(c.kind, 40, 30, 848, 600));
        EXPECT_EQ(d.WindowClassName(b.Window(), 100), c.topClass);
        std::vector<std::string> names;
        // The 100 is a buffer size that includes the terminator, so up to 99 characters of a class
        // name survive.
        for (WindowId w : d.ChildWindows(b.Window())) names.push_back(d.WindowClassName(w, 100));
        // Order counts as well as names: ChildWindows goes depth first, listing a child before
        // that child's own children.
        EXPECT_EQ(names, c.children);
        EXPECT_NE(d.WindowTitle(b.Window(), 250).find("Lottso! Express"), std::string::npos);
        EXPECT_EQ(b.PageWidth(), 848);
        EXPECT_EQ(b.PageHeight(), 600);
        Point o = b.PageOrigin();
        // the page window covers exactly the page area
        EXPECT_EQ(d.WindowFromPoint({40 + o.x, 30 + o.y}), b.PageWindow());
        // Window rectangles end one past their last pixel, so an 848 by 600 page has its last
        // pixel at offset (847, 599).
        EXPECT_EQ(d.WindowFromPoint({40 + o.x + 847, 30 + o.y + 599}), b.PageWindow());
        // Firefox has no child window and its page window is the top window itself, so only the
        // other kinds can show the hit passing from page to frame one pixel further right.
        if (b.PageWindow() != b.Window()) {
            EXPECT_EQ(d.WindowFromPoint({40 + o.x + 848, 30 + o.y + 599}), b.Window());
        }
    }
}

TEST(SimBrowser, ChromePageChildFollowsTheWindowSize) {
    sim::SimPlatform d(1280, 1024);
    SimBrowser b(d, BrowserKind::kChrome, OuterRectForPage(BrowserKind::kChrome, 0, 0, 850, 600));
    Rect page{}, top{};
    d.GetWindowRect(b.PageWindow(), page);
    d.GetWindowRect(b.Window(), top);
    EXPECT_EQ(page.right - page.left, 850);
    // Outer width minus page width is what the frame takes up; adding 848 gives the outer width
    // for an 848 pixel page. Asking for 5 less must then leave 848 - 5 = 843.
    int w = (top.right - top.left) - (page.right - page.left) + 848;
    d.SetWindowPos(b.Window(), kInsertTop, 0, 0, w - 5, top.bottom - top.top,
                   kSwpNoMove | kSwpNoZOrder | kSwpNoOwnerZOrder);
    d.GetWindowRect(b.PageWindow(), page);
    EXPECT_EQ(page.right - page.left, 843);
    EXPECT_EQ(page.bottom - page.top, 600);
}

TEST(SimBrowser, CtrlZeroResetsTheZoomOnlyWhenTheBrowserIsInFront) {
    sim::SimPlatform d(1280, 1024);
    SimBrowser b(d, BrowserKind::kFirefox, Rect{0, 0, 900, 750});
    WindowId other = OpenFileManager(d, Rect{50, 50, 600, 500});
    b.SetZoom(125);
    // The second argument is true for a release. Ctrl goes down first and up last, so it is held
    // for the whole press of 0.
    auto chord = [&] {
        d.SendKeyInput(kVkControl, false);
        d.SendKeyInput(kVk0, false);
        d.SendKeyInput(kVk0, true);
        d.SendKeyInput(kVkControl, true);
    };
    d.SetForegroundWindow(other);
    chord();
    EXPECT_EQ(b.Zoom(), 125);
    d.SetForegroundWindow(b.Window());
    d.SendKeyInput(kVk0, false);  // without Ctrl
    d.SendKeyInput(kVk0, true);
    EXPECT_EQ(b.Zoom(), 125);
    chord();
    EXPECT_EQ(b.Zoom(), 100);
    // One reset in total: neither the chord sent to the file manager nor the bare 0 was counted.
    EXPECT_EQ(b.ZoomResets(), 1);
}

// A page that is a white field with a red pixel at (10, 20).
void PaintMark(Bitmap& page) { page.SetPixel(10, 20, Rgb(0xFF0000)); }

TEST(SimBrowser, PageIsPaintedAtItsPlaceAndScaledWhenZoomed) {
    for (BrowserKind kind : {BrowserKind::kChrome, BrowserKind::kFirefox, BrowserKind::kInternetExplorer}) {
        sim::SimPlatform d(1280, 1024);
        SimBrowser b(d, kind, OuterRectForPage(kind, 100, 50, 848, 600));
        Bitmap seen;
        b.SetPagePainter([&](Bitmap& page) {
            // Copied before the mark is drawn; only its size is checked later, to learn how large
            // a page the painter was given.
            seen = page;
            PaintMark(page);
        });
        Point o = b.PageOrigin();
        Bitmap shot;
        // CopyScreen takes inclusive right and bottom edges, hence 847 and 599. Pixel (0, 0) of
        // the copy is the page's top-left corner.
        d.CopyScreen(100 + o.x, 50 + o.y, 100 + o.x + 847, 50 + o.y + 599, shot);
        EXPECT_EQ(seen.Width(), 848);
        EXPECT_EQ(shot.Pixel(10, 20), Rgb(0xFF0000));
        EXPECT_EQ(shot.Pixel(11, 20), Rgb(0xFFFFFF));

        b.SetZoom(125);
        d.CopyScreen(100 + o.x, 50 + o.y, 100 + o.x + 847, 50 + o.y + 599, shot);
        // At 125% the painter gets a smaller page that is then enlarged to the same area: 848 /
        // 1.25 = 678.4, cut to 678, and 600 / 1.25 = 480. The mark at (10, 20) lands near (12.5,
        // 25), which is why (13, 25) is no longer white.
        EXPECT_EQ(seen.Width(), 678);
        EXPECT_EQ(seen.Height(), 480);
        EXPECT_NE(shot.Pixel(10, 20), Rgb(0xFF0000));  // the mark moved and blurred
        EXPECT_NE(shot.Pixel(13, 25), Rgb(0xFFFFFF));
    }
}

// A painter that paints a part of the page whole leaves the rest white,
// whatever the page showed before, at any zoom.
TEST(SimBrowser, APageWithAnOpaquePartIsWhiteAroundIt) {
    for (BrowserKind kind : {BrowserKind::kChrome, BrowserKind::kFirefox, BrowserKind::kInternetExplorer}) {
        for (int zoom : {100, 125}) {
            sim::SimPlatform d(1280, 1024);
            SimBrowser b(d, kind, OuterRectForPage(kind, 100, 50, 848, 600));
            b.SetZoom(zoom);
            const Point o = b.PageOrigin();
            Bitmap shot;
            b.SetPagePainter([](Bitmap& page) { page.Fill(Rgb(0x000000)); });
            d.CopyScreen(100 + o.x, 50 + o.y, 100 + o.x + 847, 50 + o.y + 599, shot);
            // Proves the page really was black beforehand; otherwise white around the later part
            // could just mean nothing had been painted there.
            ASSERT_EQ(shot.Pixel(700, 500), Rgb(0x000000));
            // The painter fills just the 400 by 300 part it declares. At 125% that part reaches
            // 500 by 375 on the screen, so the points tested below lie outside it at both zooms.
            b.SetPagePainter([](Bitmap& page) { page.FillRect(Rect{0, 0, 399, 299}, Rgb(0xFF0000)); }, 400, 300);
            d.CopyScreen(100 + o.x, 50 + o.y, 100 + o.x + 847, 50 + o.y + 599, shot);
            const char* name = BrowserClassName(kind);
            EXPECT_EQ(shot.Pixel(10, 10), Rgb(0xFF0000)) << name << " " << zoom;
            for (Point p : {Point{700, 100}, Point{100, 550}, Point{700, 550}, Point{847, 599}})
                EXPECT_EQ(shot.Pixel(p.x, p.y), Rgb(0xFFFFFF)) << name << " " << zoom << " " << p.x << "," << p.y;
        }
    }
}

TEST(SimBrowser, ClicksOnThePageArriveInPageCoordinatesAndTheFrameKeepsItsOwn) {
    for (BrowserKind kind : {BrowserKind::kChrome, BrowserKind::kFirefox, BrowserKind::kInternetExplorer}) {
        sim::SimPlatform d(1280, 1024);
        SimBrowser b(d, kind, OuterRectForPage(kind, 100, 50, 848, 600));
        std::vector<Point> clicks;
        b.SetPageMouse([&](const sim::SimMouseEvent& e) {
            // Only presses are kept, so a click, which sends press and release together, adds one
            // entry.
            if (e.kind == sim::SimMouseEvent::kDown) clicks.push_back(e.at);
        });
        Point o = b.PageOrigin();
        auto click = [&](int x, int y) {
            d.SetCursorPos(x, y);
            // The zeros are the movement; the place of the click comes from SetCursorPos just
            // before.
            d.SendMouseInput(0, 0, kMouseLeftDown | kMouseLeftUp);
        };
        click(100 + o.x + 200, 50 + o.y + 100);
        click(100 + o.x + 200, 50 + 5);  // on the tab strip
        b.SetZoom(200);
        click(100 + o.x + 200, 50 + o.y + 100);
        // Two entries from three clicks: the one on the tab strip never reaches the page. At 200%
        // the same screen point is halved, from (200, 100) to (100, 50).
        EXPECT_EQ(clicks, (std::vector<Point>{{200, 100}, {100, 50}}));
        EXPECT_EQ(d.GetForegroundWindow(), b.Window());
    }
}

TEST(SimBrowser, ClosedByTheUserItKnowsAndDoesNotCloseTwice) {
    sim::SimPlatform d(1280, 1024);
    SimBrowser b(d, BrowserKind::kChrome, Rect{0, 0, 900, 750});
    // Taken while the window is still open, so the child's id can be checked after its parent is
    // destroyed.
    WindowId page = b.PageWindow();
    // Closes the window behind the browser object's back. The object is destroyed later, at the
    // end of the test, when its window is already gone.
    d.DestroyWindow(b.Window());
    EXPECT_FALSE(b.IsOpen());
    EXPECT_FALSE(d.IsWindow(page));
}

TEST(SimDesktopWindows, OtherWindowsCarryTheNamesDiscoveryLooksAt) {
    sim::SimPlatform d(1280, 1024);
    WindowId store = OpenStoreWindow(d, Rect{0, 0, 800, 600});
    WindowId own = OpenOwnDialog(d, Rect{0, 0, 240, 340}, true);
    WindowId bug = OpenBugReportWindow(d, Rect{0, 0, 400, 300});
    WindowId bar = OpenTaskBar(d);
    EXPECT_EQ(d.WindowTitle(store, 250), "Microsoft Store");
    EXPECT_EQ(d.WindowClassName(own, 100), "#32770");
    // Class and title must both match; the right class with another title finds nothing.
    EXPECT_EQ(d.FindTopWindow("libBRDlg", "Send Bug Report"), bug);
    EXPECT_EQ(d.WindowTitle(bar, 250), "");
    EXPECT_EQ(d.TopLevelWindows().front(), bar);  // topmost, opened last
}

}  // namespace
}  // namespace tk::simdesk
