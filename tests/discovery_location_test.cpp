// Locating the game in the browser window: the rotating search regions,
// the box around the last hit, the markers and the home icon, the zoom
// reset and the Chrome page-area sizing.
#include <gtest/gtest.h>

#include "app/context.h"
#include "game/browser_kinds.h"
#include "game/markers.h"
#include "sim/desktop/desktop_windows.h"
#include "tests/discovery_fixtures.h"

namespace tk {
namespace {

using simdesk::BrowserKind;
using test::DiscoveryDesk;
using test::Shown;

// Calls FindGame until it succeeds; returns the call that did (0: none of n).
int CallsUntilFound(DiscoveryDesk& d, int n) {
    for (int i = 1; i <= n; ++i)
        if (d.screen.FindGame()) return i;
    return 0;
}

TEST(FindGame, SearchesQuartersThenTheCentreStripsInTurn) {
    struct Case {
        const char* where;
        int fx, fy;  // the marker's centre as a fraction of the window, in quarters
        int call;
    };
    // A marker on a centre line fits in no quarter, only in the strip along it.
    const Case cases[] = {
        {"top-left", 1, 1, 1},    {"top-right", 3, 1, 2},        {"bottom-left", 1, 3, 3},
        {"bottom-right", 3, 3, 4}, {"vertical strip", 2, 1, 5}, {"horizontal strip", 1, 2, 6},
    };
    for (const Case& c : cases) {
        DiscoveryDesk d;
        Point at{d.Width() * c.fx / 4, d.Height() * c.fy / 4};
        d.shown = {{218, at}};
        EXPECT_EQ(CallsUntilFound(d, 6), c.call) << c.where;
        EXPECT_EQ(d.screen.GetGameOrigin(), at) << c.where;
        EXPECT_EQ(d.screen.Locator().Kind(), ScreenKind::kIntro);
        EXPECT_TRUE(d.screen.IsGameAreaKnown());
    }
}

TEST(FindGame, EachMarkerNamesItsScreenAndTheFirstInOrderWins) {
    struct Case {
        std::vector<int> pictures;
        ScreenKind kind;
    };
    const Case cases[] = {{{218}, ScreenKind::kIntro},
                          {{210}, ScreenKind::kPyramid},
                          {{195}, ScreenKind::kDialog},
                          {{157}, ScreenKind::kPlay},
                          {{157, 195, 210}, ScreenKind::kPyramid}};
    for (const Case& c : cases) {
        DiscoveryDesk d;
        for (size_t i = 0; i < c.pictures.size(); ++i)
            d.shown.push_back({c.pictures[i], d.OnWindow(100 + 40 * int(i), 100)});
        ASSERT_TRUE(d.screen.FindGame());
        EXPECT_EQ(d.screen.Locator().Kind(), c.kind);
    }
}

TEST(FindGame, PlayScreenMarkerIsLookedForOnlyInTheTopLeftQuarter) {
    DiscoveryDesk d;
    d.shown = {{157, {d.Width() * 3 / 4, d.Height() / 4}}};
    EXPECT_EQ(CallsUntilFound(d, 12), 0);
    d.shown = {{157, {d.Width() / 4, d.Height() / 4}}};
    EXPECT_EQ(CallsUntilFound(d, 6), 1);
    EXPECT_EQ(d.screen.Locator().Kind(), ScreenKind::kPlay);
}

TEST(FindGame, WhileTheGameStaysPutOnlyTheBoxAroundTheLastHitIsSearched) {
    DiscoveryDesk d;
    Point at = d.OnWindow(200, 150);
    d.shown = {{218, at}};
    ASSERT_TRUE(d.screen.FindGame());
    // 16 pixels away the marker still fits in the 51 x 51 box
    d.shown = {{218, {at.x + 16, at.y - 16}}};
    ASSERT_TRUE(d.screen.FindGame());
    EXPECT_EQ(d.screen.Locator().Discovery().regionCounter, 7);
    EXPECT_EQ(d.screen.GetGameOrigin(), (Point{at.x + 16, at.y - 16}));
    // 40 pixels away it does not: the next call fails, then the regions
    // start again from the top-left quarter
    d.shown = {{218, {at.x + 56, at.y - 16}}};
    EXPECT_FALSE(d.screen.FindGame());
    EXPECT_EQ(d.screen.GetGameOrigin(), (Point{0, 0}));
    EXPECT_TRUE(d.screen.FindGame());
    EXPECT_EQ(d.screen.Locator().Discovery().regionCounter, 1);
}

TEST(FindGame, AfterTheGameIsLostTheRegionsStartFromTheTopLeft) {
    DiscoveryDesk d;
    d.shown = {{218, {d.Width() / 4, d.Height() / 4}}};
    ASSERT_EQ(CallsUntilFound(d, 6), 1);
    ASSERT_TRUE(d.screen.FindGame());  // the box
    d.shown = {{218, {d.Width() * 3 / 4, d.Height() * 3 / 4}}};
    std::vector<int> counters;
    bool found = false;
    for (int i = 0; i < 5 && !found; ++i) {
        found = d.screen.FindGame();
        counters.push_back(d.screen.Locator().Discovery().regionCounter);
    }
    EXPECT_TRUE(found);
    // box, top-left, top-right, bottom-left, bottom-right
    EXPECT_EQ(counters, (std::vector<int>{7, 1, 2, 3, 4}));
}

TEST(FindGame, ResizingTheWindowByOnePixelDropsTheBoxSearch) {
    DiscoveryDesk d(BrowserKind::kFirefox);
    d.shown = {{218, {d.Width() * 3 / 4, d.Height() / 4}}};
    ASSERT_EQ(CallsUntilFound(d, 6), 2);
    ASSERT_TRUE(d.screen.FindGame());  // the box
    d.desk.SetWindowPos(d.browser.Window(), kInsertTop, 0, 0, d.Width() + 1, d.Height(),
                        kSwpNoMove | kSwpNoZOrder | kSwpNoOwnerZOrder);
    // the marker is still where it was, but the top-left quarter is searched
    EXPECT_FALSE(d.screen.FindGame());
    EXPECT_TRUE(d.screen.FindGame());
}

TEST(FindGame, NoWindowOrNoMarkerLeavesTheOriginAtZero) {
    sim::SimPlatform desk(1280, 1024);
    Context ctx(desk);
    GameScreen screen(ctx.ScreenDeps());
    EXPECT_FALSE(screen.FindGame());
    EXPECT_FALSE(screen.HasGameWindow());

    DiscoveryDesk d;
    EXPECT_FALSE(d.screen.FindGame());
    EXPECT_TRUE(d.screen.HasGameWindow());
    EXPECT_FALSE(d.screen.IsGameAreaKnown());
    EXPECT_EQ(d.screen.GetGameOrigin(), (Point{0, 0}));
}

TEST(FindGame, DoesNothingWhileTheUserHoldsThePrimaryButton) {
    DiscoveryDesk d;
    d.shown = {{218, d.OnWindow(100, 100)}};
    d.desk.UserButton(0, true);
    EXPECT_FALSE(d.screen.FindGame());
    EXPECT_FALSE(d.screen.HasGameWindow());
    d.desk.UserButton(0, false);
    EXPECT_TRUE(d.screen.FindGame());
}

TEST(FindGame, InFrontOnlyWhenTheAreaIsKnownAndTheWindowIsForeground) {
    DiscoveryDesk d;
    d.shown = {{218, d.OnWindow(100, 100)}};
    ASSERT_TRUE(d.screen.FindGame());
    EXPECT_FALSE(d.screen.IsGameInFront());
    d.screen.BringGameToFront();
    EXPECT_EQ(d.desk.GetForegroundWindow(), d.browser.Window());
    EXPECT_TRUE(d.screen.IsGameInFront());
}

// --- the Chrome page area ---

struct PageSize {
    int width, height;
};

PageSize PageOf(DiscoveryDesk& d) { return {d.browser.PageWidth(), d.browser.PageHeight()}; }

TEST(ChromeSizing, WiderPageIsCutToFiveLessThenWidenedToExactly848) {
    DiscoveryDesk d(BrowserKind::kChrome, 850, 600);
    d.shown = {DiscoveryDesk::HomeIcon()};
    d.screen.FindGame();  // sees the side bar
    EXPECT_EQ(PageOf(d).width, 850);
    d.screen.FindGame();
    EXPECT_EQ(PageOf(d).width, 843);
    d.screen.FindGame();
    EXPECT_EQ(PageOf(d).width, 848);
    Rect before = d.Outer();
    d.screen.FindGame();
    EXPECT_EQ(d.Outer(), before);
    EXPECT_EQ(PageOf(d).height, 600);
}

TEST(ChromeSizing, ShortPageGetsItsHeightAndFiveLessWidth) {
    DiscoveryDesk d(BrowserKind::kChrome, 848, 580);
    d.shown = {DiscoveryDesk::HomeIcon()};
    Rect t = d.Outer();
    d.screen.FindGame();
    d.screen.FindGame();
    Rect now = d.Outer();
    EXPECT_EQ(now.left, t.left);
    EXPECT_EQ(now.top, t.top);
    EXPECT_EQ(now.right - now.left, t.right - t.left - 5);
    EXPECT_EQ(now.bottom - now.top, t.bottom - t.top + 20);
}

// Chrome is sized only once its side bar was seen, and in the middle of
// AutoPlay only when the page is too small for the game (a bar appeared
// above it); Internet Explorer never.
TEST(ChromeSizing, NeverWithoutTheSideBarNorDuringAutoPlayUnlessCutNorInIE) {
    struct Case {
        BrowserKind kind;
        int pageWidth, pageHeight;
        bool icon;
        bool autoPlay;
        bool sized;
    };
    const Case cases[] = {{BrowserKind::kChrome, 850, 590, false, false, false},
                          {BrowserKind::kChrome, 850, 610, true, true, false},
                          {BrowserKind::kChrome, 850, 590, true, true, true},
                          {BrowserKind::kInternetExplorer, 850, 590, true, false, false}};
    for (const Case& c : cases) {
        DiscoveryDesk d(c.kind, c.pageWidth, c.pageHeight);
        if (c.icon) d.shown = {DiscoveryDesk::HomeIcon()};
        d.ctx.play.autoPlay = c.autoPlay;
        Rect before = d.Outer();
        for (int i = 0; i < 4; ++i) d.screen.FindGame();
        EXPECT_EQ(d.Outer() != before, c.sized) << int(c.kind) << " " << c.pageHeight;
        if (c.sized) {
            EXPECT_EQ(PageOf(d).height, 600);
        }
    }
}

TEST(ChromeSizing, MeasuredChromeWindowFallsBackToTheHomeIcon) {
    DiscoveryDesk d;
    d.shown = {DiscoveryDesk::HomeIcon()};
    EXPECT_FALSE(d.screen.FindGame());  // the side bar is seen only now
    ASSERT_TRUE(d.screen.FindGame());
    // the approximate search may settle a row above the icon's centre
    Point icon = d.screen.Locator().Discovery().sideBarPoint;
    EXPECT_EQ(icon.x, d.OnWindow(d.browser.PageWidth() - 20, 0).x);
    EXPECT_NEAR(icon.y, 100, 1);
    EXPECT_EQ(d.screen.Locator().Kind(), ScreenKind::kSiteLoading);
    EXPECT_EQ(d.screen.GetGameOrigin(), icon);
    d.shown.clear();
    ASSERT_TRUE(d.screen.FindGame());
    EXPECT_EQ(d.screen.Locator().Kind(), ScreenKind::kSiteInterstitial);
    EXPECT_EQ(d.screen.GetGameOrigin(), icon);

    DiscoveryDesk firefox(BrowserKind::kFirefox);
    firefox.shown = {DiscoveryDesk::HomeIcon()};
    EXPECT_EQ(CallsUntilFound(firefox, 3), 0);
}

// Chromium on X11 is told apart by its title: a normal window's ends in
// the browser's name and has the tab strip and toolbar above the page; an
// app window's is the page's own and is all page. Firefox on X11 is known
// by its class, whatever its edition.
TEST(BrowserKinds, TellPageAndZoomKeysByClassAndTitle) {
    using Page = BrowserKindInfo::Page;
    struct Case {
        const char* className;
        const char* title;
        bool browser;
        Page page;
        int raised;
        ZoomFamily zoom;
    };
    constexpr ZoomFamily kChromium = ZoomFamily::kChromium, kFirefox = ZoomFamily::kFirefox;
    const Case cases[] = {
        {"Chromium", "Lottso! Express - Chromium", true, Page::kInWindow, 0, kChromium},
        {"Chromium", "Lottso! Express", true, Page::kInWindow, 87, kChromium},
        {"Chromium", "Lottso! Express - Chromium - notes", true, Page::kInWindow, 87, kChromium},
        {"Google-chrome", "Lottso! Express - Google Chrome", true, Page::kInWindow, 0, kChromium},
        {"Google-chrome", "Lottso! Express", true, Page::kInWindow, 87, kChromium},
        {"Chrome_WidgetWin_1", "Lottso! Express - Google Chrome", true, Page::kChildWindow, 0, kChromium},
        {"MozillaWindowClass", "Lottso! Express - Mozilla Firefox", true, Page::kInWindow, 0, kFirefox},
        {"firefox-esr", "Lottso! Express \xE2\x80\x94 Mozilla Firefox", true, Page::kInWindow, 0, kFirefox},
        {"firefox", "Lottso! Express", true, Page::kInWindow, 0, kFirefox},
        {"IEFrame", "Lottso! Express - Internet Explorer", true, Page::kUnmeasured, 0, ZoomFamily::kNoSteps},
        {"Notepad", "Lottso! Express - Chromium", false, Page::kUnmeasured, 0, kChromium},
    };
    for (const Case& c : cases) {
        const BrowserKindInfo* k = BrowserKindOf(c.className, c.title);
        ASSERT_EQ(k != nullptr, c.browser) << c.className << " / " << c.title;
        if (!k) continue;
        EXPECT_EQ(k->page, c.page) << c.title;
        EXPECT_EQ(k->pageRaisedBy, c.raised) << c.title;
        EXPECT_EQ(k->zoom, c.zoom) << c.title;
    }
}

// A browser without a page child (Chromium and Firefox on X11, Firefox on
// Windows) is sized in place, once the side bar is seen and AutoPlay is
// off, so that the whole game fits: the home icon tells where the page
// starts, below whatever bars the browser shows. It then falls back on
// the home icon like Chrome.
TEST(MeasuredWindowSizing, TheWindowHoldsTheWholeGameBelowItsBars) {
    std::vector<Point> onPage;  // where the game was placed, in page coordinates
    for (BrowserKind kind : {BrowserKind::kChromiumApp, BrowserKind::kChromiumWindow, BrowserKind::kFirefox}) {
        DiscoveryDesk d(kind, 900, 650, Point{30, 20});
        const Point page = d.browser.PageOrigin();
        // The intro's marker, and the home icon where the game's side bar
        // shows it.
        d.shown = {Shown{218, d.OnWindow(330, 200)}, Shown{988, d.OnWindow(kHomeIconInPage.x, kHomeIconInPage.y)}};
        d.ctx.play.autoPlay = true;
        const Rect opened = d.Outer();
        for (int i = 0; i < 6; ++i) d.screen.FindGame();
        EXPECT_EQ(d.Outer(), opened) << "not during AutoPlay while nothing is cut off";
        d.ctx.play.autoPlay = false;
        d.screen.FindGame();
        const int border = page.x;
        EXPECT_EQ(d.Outer(), (Rect{30, 20, 30 + 2 * border + 848, 20 + page.y + 600 + border})) << int(kind);
        EXPECT_EQ(PageOf(d).width, 848);
        EXPECT_EQ(PageOf(d).height, 600);
        EXPECT_GT(CallsUntilFound(d, 6), 0) << int(kind);
        EXPECT_EQ(d.screen.Locator().Kind(), ScreenKind::kIntro) << int(kind);
        onPage.push_back(Point{d.screen.GetGameOrigin().x - page.x, d.screen.GetGameOrigin().y - page.y});
    }
    EXPECT_EQ(onPage[0], onPage[1]);
    EXPECT_EQ(onPage[0], onPage[2]);
}

// The fit never leaves a row of the game out, whatever the bars above it.
TEST(MeasuredWindowSizing, FitHoldsTheGameBelowBarsOfAnyHeight) {
    struct Case {
        Point icon;
        bool known;
        int width, height;
    };
    const Case cases[] = {
        {{818, 40}, true, 848, 600},          // an app window: all page
        {{818, 127}, true, 848, 687},         // tab strip and toolbar
        {{818, 161}, true, 848, 721},         // and the bookmarks bar
        {{818, 244}, true, 848, 804},         // and a notice bar
        {{826, 134}, true, 864, 702},         // a Windows frame, 8 pixels a side
        {{817, 40}, false, 0, 0},             // the icon left of where a page can start
        {{818, 39}, false, 0, 0},
    };
    for (const Case& c : cases) {
        const GameLocator::PageFit fit = GameLocator::FitForGame(c.icon);
        EXPECT_EQ(fit.known, c.known) << c.icon.x << "," << c.icon.y;
        if (!fit.known) continue;
        EXPECT_EQ(fit.width, c.width);
        EXPECT_EQ(fit.height, c.height);
        // The game's last row and column lie inside the window.
        EXPECT_LE(c.icon.y - kHomeIconInPage.y + kPageHeight, fit.height);
        EXPECT_LE(c.icon.x - kHomeIconInPage.x + kPageWidth, fit.width);
    }
}

// --- the zoom reset ---

TEST(ZoomReset, SentOnceInFrontAfterThreeSecondsOutsideAutoPlay) {
    DiscoveryDesk d(BrowserKind::kFirefox);
    d.browser.SetZoom(125);
    d.desk.SetForegroundWindow(d.browser.Window());
    d.screen.FindGame();  // adopts the window
    EXPECT_TRUE(d.ctx.play.newWindowSettling);
    d.desk.RunFor(2999);
    d.screen.FindGame();
    EXPECT_EQ(d.browser.ZoomResets(), 0);
    d.desk.RunFor(1);
    d.screen.FindGame();
    EXPECT_EQ(d.browser.ZoomResets(), 1);
    EXPECT_EQ(d.browser.Zoom(), 100);
    EXPECT_FALSE(d.ctx.play.newWindowSettling);
    d.desk.RunFor(5000);
    d.screen.FindGame();
    EXPECT_EQ(d.browser.ZoomResets(), 1);
}

TEST(ZoomReset, WaitsForTheFrontAndForAutoPlayToEnd) {
    DiscoveryDesk d(BrowserKind::kChrome);
    WindowId other = simdesk::OpenToolWindow(d.desk, Rect{900, 700, 1250, 1000});
    d.desk.SetForegroundWindow(other);
    d.screen.FindGame();
    d.desk.RunFor(4000);
    d.screen.FindGame();
    EXPECT_EQ(d.browser.ZoomResets(), 0);
    d.desk.SetForegroundWindow(d.browser.Window());
    d.ctx.play.autoPlay = true;
    d.screen.FindGame();
    EXPECT_EQ(d.browser.ZoomResets(), 0);
    EXPECT_TRUE(d.ctx.play.newWindowSettling);
    d.ctx.play.autoPlay = false;
    d.screen.FindGame();
    EXPECT_EQ(d.browser.ZoomResets(), 1);
}

TEST(ZoomReset, AdoptingAnotherWindowArmsItAgain) {
    DiscoveryDesk d(BrowserKind::kFirefox);
    d.desk.SetForegroundWindow(d.browser.Window());
    d.screen.FindGame();
    d.desk.RunFor(3000);
    d.screen.FindGame();
    ASSERT_EQ(d.browser.ZoomResets(), 1);
    simdesk::SimBrowser second(d.desk, BrowserKind::kInternetExplorer, Rect{100, 100, 1000, 800});
    d.desk.SetForegroundWindow(second.Window());
    d.screen.FindGame();
    EXPECT_EQ(d.screen.Locator().GameWindow(), second.Window());
    d.desk.RunFor(3000);
    d.screen.FindGame();
    EXPECT_EQ(second.ZoomResets(), 1);
    EXPECT_EQ(d.browser.ZoomResets(), 1);
}

TEST(ZoomReset, SentToEachBrowserKind) {
    for (BrowserKind kind : {BrowserKind::kChrome, BrowserKind::kFirefox, BrowserKind::kInternetExplorer,
                             BrowserKind::kChromiumApp, BrowserKind::kChromiumWindow}) {
        DiscoveryDesk d(kind);
        d.browser.SetZoom(110);
        d.desk.SetForegroundWindow(d.browser.Window());
        d.screen.FindGame();
        d.desk.RunFor(3000);
        d.screen.FindGame();
        EXPECT_EQ(d.browser.ZoomResets(), 1) << int(kind);
        EXPECT_EQ(d.browser.Zoom(), 100) << int(kind);
    }
}

TEST(ZoomReset, OtherWindowClassesAreNotSentKeys) {
    sim::SimPlatform desk(1280, 1024);
    WindowId notes = simdesk::OpenToolWindow(desk, Rect{0, 0, 900, 700});
    desk.SetForegroundWindow(notes);
    Context ctx(desk);
    GameScreen screen(ctx.ScreenDeps());
    screen.FindGame();
    desk.RunFor(3000);
    desk.ClearInputLog();
    screen.FindGame();
    EXPECT_FALSE(ctx.play.newWindowSettling);
    EXPECT_TRUE(desk.InputLog().empty());
}

}  // namespace
}  // namespace tk
