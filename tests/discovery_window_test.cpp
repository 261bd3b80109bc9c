// Choosing the game's browser window: the candidate filter, the point test
// and the locked window, the page-area child search.
#include <gtest/gtest.h>

#include "app/context.h"
#include "game/discovery_filters.h"
#include "sim/desktop/desktop_windows.h"
#include "tests/discovery_fixtures.h"

namespace tk {
namespace {

using sim::SimPlatform;

// A plain top-level window of the given class and title.
WindowId Open(SimPlatform& d, const std::string& cls, const std::string& title, const Rect& r) {
    // The rectangle gives edges rather than a size; it is handed on unchanged, so a test chooses
    // the exact outer bounds the filter will measure.
    return d.NewWindow(sim::SimWindowSpec{cls, title, r});
}

// Pinned at both ends and at the neighbours 16 and 17, so a fragment added or dropped near the
// front shifts those entries and fails here. Positions count from zero.
TEST(CandidateFilter, ExclusionTableHoldsFortyFragmentsInTestOrder) {
    const auto& t = ExcludedClassFragments();
    EXPECT_STREQ(t.front(), "ThumbnailClass");
    EXPECT_STREQ(t[1], "Button");
    EXPECT_STREQ(t[16], "#32770");
    EXPECT_STREQ(t[17], "libBRDlg");
    EXPECT_STREQ(t.back(), "Qt5QWindow");
}

// The size limits are exclusive: 451 by 401 passes, while 450 wide or 400 high is refused. The two
// ApplicationFrameWindow rows share class and size, so the title alone decides between them, and
// its letter case counts.
TEST(CandidateFilter, AcceptsOnlyTitledVisibleLargeWindowsOfAllowedClasses) {
    struct Case {
        const char* cls;
        const char* title;
        Rect rect;
        bool accepted;
    };
    const Case cases[] = {
        {"Chrome_WidgetWin_1", "Lottso!", {0, 0, 451, 401}, true},
        {"Chrome_WidgetWin_1", "Lottso!", {0, 0, 450, 401}, false},
        {"Chrome_WidgetWin_1", "Lottso!", {0, 0, 451, 400}, false},
        {"Chrome_WidgetWin_1", "", {0, 0, 900, 700}, false},
        {"ApplicationFrameWindow", "Microsoft Store", {0, 0, 900, 700}, false},
        {"ApplicationFrameWindow", "microsoft store", {0, 0, 900, 700}, true},
        // fragments anywhere in the name, letter case counting
        {"WindowsForms10.Window.8.app", "Tool", {0, 0, 900, 700}, false},
        {"MyButtonHost", "Tool", {0, 0, 900, 700}, false},
        {"Mybutton", "Tool", {0, 0, 900, 700}, true},
        {"#32770", "Ticketeer", {0, 0, 900, 700}, false},
        {"Notepad", "notes.txt - Notepad", {0, 0, 900, 700}, true},
    };
    for (const Case& c : cases) {
        // A fresh desktop for each row keeps a window from an earlier row out of the next check.
        SimPlatform d(1280, 1024);
        WindowId w = Open(d, c.cls, c.title, c.rect);
        EXPECT_EQ(IsCandidateWindow(d, w), c.accepted) << c.cls << " / " << c.title;
    }
}

TEST(CandidateFilter, HiddenAndMinimisedWindowsAreNotCandidates) {
    SimPlatform d(1280, 1024);
    WindowId w = Open(d, "MozillaWindowClass", "Lottso!", {0, 0, 900, 700});
    // The same handle goes through minimise, restore and hide. Its acceptance after the restore
    // shows that the refusals come from the window's current state, not from its class, title or
    // size.
    d.ShowWindow(w, kShowMinimize);
    EXPECT_FALSE(IsCandidateWindow(d, w));
    d.ShowWindow(w, kShowRestore);
    EXPECT_TRUE(IsCandidateWindow(d, w));
    d.ShowWindow(w, kShowHide);
    EXPECT_FALSE(IsCandidateWindow(d, w));
}

TEST(FindChildWindowByClass, FindsAGrandchildByFragmentIgnoringCaseWhenAsked) {
    test::DiscoveryDesk desk(simdesk::BrowserKind::kInternetExplorer);
    WindowId top = desk.browser.Window();
    // The wanted text differs from the class name in letter case, so the last argument decides:
    // false finds the page window, true finds nothing.
    EXPECT_EQ(desk.screen.Locator().FindChildWindowByClass(top, "explorer_SERVER", false),
              desk.browser.PageWindow());
    EXPECT_EQ(desk.screen.Locator().FindChildWindowByClass(top, "explorer_SERVER", true),
              kNoWindow);
    // the first match in enumeration order wins
    EXPECT_EQ(desk.desk.WindowClassName(
                  desk.screen.Locator().FindChildWindowByClass(top, "Tab", true), 100),
              "Frame Tab");
    // The second list holds fragments that rule a class out. "Frame Tab" contains "Tab" but also
    // "Frame", so the search passes over it and reaches the same window as the search for
    // "TabWindowClass".
    EXPECT_EQ(FindChildWindow(desk.desk, top, {"Tab"}, {"Frame"}, true),
              desk.screen.Locator().FindChildWindowByClass(top, "TabWindowClass", true));
}

TEST(FindGameWindow, TakesTheTopmostCandidateButNeverOurOwnDialog) {
    test::DiscoveryDesk desk;
    // Opened after the browser and therefore above it, which makes it the first choice until the
    // browser is brought forward.
    WindowId behind = simdesk::OpenToolWindow(desk.desk, Rect{0, 0, 700, 600});
    // our own dialog, framed as an acceptable window, on top of everything
    sim::SimWindowSpec ownSpec{"TicketeerMain", "Ticketeer", {0, 0, 700, 600}};
    // Topmost keeps the dialog above the browser even after the browser is activated below, so
    // both searches have to step over it.
    ownSpec.topmost = true;
    WindowId own = desk.desk.NewWindow(ownSpec);
    // The dialog is recognised by this handle. Without it the dialog would be the topmost
    // acceptable window and win both searches.
    desk.ctx.play.mainWindow = own;
    ASSERT_TRUE(desk.screen.Locator().FindGameWindow());
    EXPECT_EQ(desk.screen.Locator().GameWindow(), behind);
    // Nothing was locked by the first search, so a change in the stacking order is enough to
    // change the choice.
    desk.desk.SetForegroundWindow(desk.browser.Window());
    ASSERT_TRUE(desk.screen.Locator().FindGameWindow());
    EXPECT_EQ(desk.screen.Locator().GameWindow(), desk.browser.Window());
    // no origin: no point test
    EXPECT_EQ(desk.screen.Locator().Discovery().lockedGameWindow, kNoWindow);
}

TEST(FindGameWindow, LocksTheWindowUnderTheOriginAndKeepsItWhenCovered) {
    test::DiscoveryDesk desk;
    WindowId browser = desk.browser.Window();
    // A known origin turns on the point test: the chosen window must also be the one found at that
    // point on the screen. Passing it is what sets the lock.
    desk.screen.Locator().SetGameOriginForTest(desk.OnWindow(300, 200));
    ASSERT_TRUE(desk.screen.Locator().FindGameWindow());
    EXPECT_EQ(desk.screen.Locator().Discovery().lockedGameWindow, browser);

    // another acceptable window on top: the locked one is kept, unenumerated
    WindowId cover = simdesk::OpenToolWindow(desk.desk, Rect{0, 0, 1000, 900});
    // By stacking order alone the cover would now be chosen. The lock outranks that order as long
    // as the locked window stays usable.
    desk.desk.SetForegroundWindow(cover);
    ASSERT_TRUE(desk.screen.Locator().FindGameWindow());
    EXPECT_EQ(desk.screen.Locator().GameWindow(), browser);
}

TEST(FindGameWindow, FailsWhenTheOriginLiesOnAnotherWindow) {
    test::DiscoveryDesk desk;
    desk.screen.Locator().SetGameOriginForTest(desk.OnWindow(300, 200));
    // a small window over the origin point only
    Rect outer = desk.Outer();
    // The origin is relative to the window's outer corner, so the corner is added to get the
    // screen point to cover.
    const Point origin = desk.screen.GetGameOrigin();
    Point at{outer.left + origin.x, outer.top + origin.y};
    // At 105 by 105 pixels this window is too small to be a candidate itself. The browser remains
    // the topmost candidate, yet the point belongs to another window, so the search fails instead
    // of choosing either.
    simdesk::OpenToolWindow(desk.desk, Rect{at.x - 5, at.y - 5, at.x + 100, at.y + 100});
    EXPECT_FALSE(desk.screen.Locator().FindGameWindow());
    EXPECT_EQ(desk.screen.Locator().GameWindow(), kNoWindow);
    EXPECT_EQ(desk.screen.Locator().Discovery().lockedGameWindow, kNoWindow);
}

TEST(FindGameWindow, MinimisedLockedWindowStartsAFreshChoice) {
    test::DiscoveryDesk desk;
    // It measures 550 by 500, large enough for the filter, so it can take over once the browser is
    // minimised.
    WindowId other = simdesk::OpenToolWindow(desk.desk, Rect{700, 500, 1250, 1000});
    desk.desk.SetForegroundWindow(desk.browser.Window());
    desk.screen.Locator().SetGameOriginForTest(desk.OnWindow(300, 200));
    ASSERT_TRUE(desk.screen.Locator().FindGameWindow());
    ASSERT_EQ(desk.screen.Locator().Discovery().lockedGameWindow, desk.browser.Window());

    // A minimised window is no candidate, so the lock cannot be kept and the search starts over.
    desk.desk.ShowWindow(desk.browser.Window(), kShowMinimize);
    // the origin is known, so the new topmost candidate must pass the point
    // test, and the old lock still stands in its way
    EXPECT_FALSE(desk.screen.Locator().FindGameWindow());
    // The failed search has dropped the old lock, but the origin stays known until it is reset
    // below.
    EXPECT_EQ(desk.screen.Locator().Discovery().lockedGameWindow, kNoWindow);
    // with the origin forgotten, the other window is taken unlocked
    desk.screen.Locator().SetGameOriginForTest({0, 0});
    // An origin of 0,0 counts as unknown. The point test is skipped, and without it no lock is
    // set.
    ASSERT_TRUE(desk.screen.Locator().FindGameWindow());
    EXPECT_EQ(desk.screen.Locator().GameWindow(), other);
    EXPECT_EQ(desk.screen.Locator().Discovery().lockedGameWindow, kNoWindow);
}

TEST(FindGameWindow, NoCandidateNoWindow) {
    SimPlatform d(1280, 1024);
    // The first three windows are 900 by 700, so their size cannot be the reason they are refused.
    simdesk::OpenFileManager(d, Rect{0, 0, 900, 700});
    simdesk::OpenStoreWindow(d, Rect{0, 0, 900, 700});
    simdesk::OpenBugReportWindow(d, Rect{0, 0, 900, 700});
    simdesk::OpenTaskBar(d);
    Context ctx(d);
    GameScreen screen(ctx.ScreenDeps());
    EXPECT_FALSE(screen.Locator().FindGameWindow());
    EXPECT_FALSE(screen.HasGameWindow());
}

}  // namespace
}  // namespace tk
