// The simulated game inside a simulated browser on the simulated desktop:
// what the screen shows, what the user's clicks do, how time passes.
#include <gtest/gtest.h>

#include "imaging/capture.h"
#include "platform/sim/sim_platform.h"
#include "sim/desktop/game_in_browser.h"
#include "sim/game/lotto_layout.h"
#include "sim/game/lotto_scenes.h"
#include "tests/sim_game_frames.h"

namespace tk::simgame {
namespace {

// The order of the members matters: the browser is built on the desktop, and shown takes the
// desktop, the browser and the game. Members are built in the order declared and destroyed in
// reverse, so shown goes before the things it was given.
struct Desk {
    sim::SimPlatform desktop{1280, 1024};
    simdesk::SimBrowser browser{desktop, simdesk::BrowserKind::kChrome,
                                simdesk::OuterRectForPage(simdesk::BrowserKind::kChrome, 60, 40, 848, 600)};
    LottoGame game;
    simdesk::GameInBrowser shown;
    explicit Desk(LottoScreen screen) : game(5), shown(desktop, browser, game, 5) { game.JumpTo(screen); }

    // The window's place is read at each call, so the result holds after a move too. With the
    // window at 50, 30 and the page origin at 8, 90, page point 20, 580 becomes screen point 78,
    // 700.
    Point PageToScreen(Point p) {
        Rect r;
        desktop.GetWindowRect(browser.Window(), r);
        return Point{r.left + browser.PageOrigin().x + p.x, r.top + browser.PageOrigin().y + p.y};
    }
    // The window's rectangle and one more row and column, as a capture.
    Bitmap Capture() {
        Rect r;
        desktop.GetWindowRect(browser.Window(), r);
        Bitmap shot;
        // GetWindowRect gives a right and bottom just outside the window, while the copy includes
        // both, which is where the extra column and row come from.
        CopyBitmapArea(desktop.ComposeScreen(), r.left, r.top, r.right, r.bottom, shot);
        return shot;
    }
    // The pointer has to be moved first, since the button events carry no position of their own.
    void UserClicks(Point page) {
        desktop.UserMoveTo(PageToScreen(page));
        desktop.UserButton(0, true);
        desktop.UserButton(0, false);
    }
};

TEST(SimGameInBrowser, TheScreenShowsTheGameWhereTheTruthPutsIt) {
    Desk d(LottoScreen::kStartDialog);
    Bitmap shot = d.Capture();
    GameTruth t = TruthOf(d.game, ShotConditions{d.browser.PageOrigin(), true, 100});
    Point found;
    ASSERT_TRUE(test::FindIn(shot, test::Search{195, 15, -1}, Rect{0, 0, shot.Width() - 1, shot.Height() - 1}, found));
    // The capture begins at the window's corner and the truth was given the page origin within
    // that window, so both points are in the same coordinates.
    EXPECT_EQ(found, t.origin);
}

TEST(SimGameInBrowser, AUserClickOnAButtonPlaysItAndOneElsewhereDoesNothing) {
    Desk d(LottoScreen::kStartDialog);
    // A point near the page's bottom left corner, where the start dialog has no button. The click
    // is still recorded, as a hit on nothing.
    d.UserClicks(Point{20, 580});
    EXPECT_EQ(d.game.Screen(), LottoScreen::kStartDialog);
    ASSERT_EQ(d.game.Clicks().size(), 1u);
    EXPECT_EQ(d.game.Clicks().back().hit, ClickHit::kNothing);
    // With kDialogOrigin, a page point, as the origin, the detector rectangle comes out in page
    // coordinates, as UserClicks expects.
    d.UserClicks(CentreOf(DetectorRect(3, kDialogOrigin)));
    EXPECT_EQ(d.game.Screen(), LottoScreen::kPlay);
    EXPECT_EQ(d.game.Clicks().back().hit, ClickHit::kButton);
}

TEST(SimGameInBrowser, ThePointerLightsTheButtonUnderIt) {
    Desk d(LottoScreen::kGameOver);
    const YellowButton* b = FindYellowButton(16);
    d.desktop.UserMoveTo(d.PageToScreen(Point{kDialogOrigin.x + b->normal.x + 30, kDialogOrigin.y + b->normal.y + 5}));
    EXPECT_TRUE(d.game.ButtonLit(16));
    Bitmap shot = d.Capture();
    GameTruth t = TruthOf(d.game, ShotConditions{d.browser.PageOrigin(), true, 100});
    Point found;
    // Button 16 is looked for in detector rectangle 10. Here t.origin is in capture coordinates,
    // so the rectangle fits the shot.
    EXPECT_TRUE(test::FindIn(shot, test::Search{199, 55, 10}, DetectorRect(10, t.origin), found));
}

TEST(SimGameInBrowser, TheGamesTimeFollowsTheDesktopsClock) {
    Desk d(LottoScreen::kIntro);
    // The intro gives way at 3000: it is still up after 2900 and gone after 100 more. The
    // captures' pictures are dropped; they only compose the screen at the new time before the game
    // is asked.
    d.desktop.RunFor(2900);
    d.Capture();
    EXPECT_EQ(d.game.Screen(), LottoScreen::kIntro);
    d.desktop.RunFor(100);
    d.Capture();
    EXPECT_EQ(d.game.Screen(), LottoScreen::kStartDialog);
}

TEST(SimGameInBrowser, AnUnchangedPageIsShownAgainAndAnyChangeRepaintsIt) {
    Desk d(LottoScreen::kStartDialog);
    d.desktop.RunFor(100);
    Bitmap first = d.Capture();
    d.desktop.RunFor(500);
    EXPECT_TRUE(d.Capture() == first);  // the same noise too: nothing moved

    const Point start = CentreOf(DetectorRect(3, kDialogOrigin));
    d.desktop.UserMoveTo(d.PageToScreen(start));  // lights START
    Bitmap lit = d.Capture();
    EXPECT_FALSE(lit == first);
    d.desktop.RunFor(100);
    // Time alone changes nothing while the pointer rests on the button, so the lit page must come
    // out the same, noise included.
    EXPECT_TRUE(d.Capture() == lit);

    // The pointer is already on START, so the change that follows comes from the press and release
    // and not from the move.
    d.UserClicks(start);
    d.desktop.RunFor(100);
    EXPECT_EQ(d.game.Screen(), LottoScreen::kPlay);
    EXPECT_FALSE(d.Capture() == lit);
}

// Copies of the browser's window keep up with everything that changes the
// page: the game's time alone (the intro gives way to the start dialog),
// the pointer, a click, the zoom and the window's size. Each copy is the
// screen as composed afresh, in each kind of browser (the page in a child
// window or in the browser's own).
TEST(SimGameInBrowser, CopiesOfTheScreenFollowEveryChangeOfThePage) {
    using simdesk::BrowserKind;
    for (BrowserKind kind : {BrowserKind::kChrome, BrowserKind::kFirefox, BrowserKind::kInternetExplorer}) {
        sim::SimPlatform desktop{1280, 1024};
        simdesk::SimBrowser browser{desktop, kind, simdesk::OuterRectForPage(kind, 60, 40, 848, 600)};
        LottoGame game(5);
        simdesk::GameInBrowser shown(desktop, browser, game, 5);
        // Within one kind of browser, copy is handed from step to step without being cleared, so a
        // part that CopyScreen wrongly left stale shows up against the freshly composed picture.
        // last starts empty, which lets the first step count as a change.
        Bitmap copy, last;  // copy is refreshed as the program refreshes its snapshot
        auto copyFollows = [&](const char* what) {
            Rect r;
            desktop.GetWindowRect(browser.Window(), r);
            Bitmap want;
            // A failed ASSERT leaves only this lambda, so the test goes on with the next step.
            ASSERT_TRUE(desktop.CopyScreen(r.left, r.top, r.right, r.bottom, copy)) << what;
            CopyBitmapArea(desktop.ComposeScreen(), r.left, r.top, r.right, r.bottom, want);
            EXPECT_TRUE(copy == want) << what << " in " << simdesk::BrowserClassName(kind);
            // Copies once more with nothing changed in between: a refresh that finds no news must
            // leave the right picture in place.
            ASSERT_TRUE(desktop.CopyScreen(r.left, r.top, r.right, r.bottom, copy)) << what;
            EXPECT_TRUE(copy == want) << what << " again in " << simdesk::BrowserClassName(kind);
            // Guards the test itself, since a step that changed nothing on the screen would prove
            // nothing about keeping up.
            EXPECT_FALSE(copy == last) << what << " in " << simdesk::BrowserClassName(kind);
            last = copy;
        };
        Point origin{};
        auto toScreen = [&](Point p) {
            Rect r;
            desktop.GetWindowRect(browser.Window(), r);
            return Point{r.left + browser.PageOrigin().x + p.x, r.top + browser.PageOrigin().y + p.y};
        };
        copyFollows("the intro");
        desktop.RunFor(3000);
        copyFollows("the start dialog, the intro's time over");
        // Asked only after the copy, so the step above has to pick up the new screen from the
        // passing of time alone.
        ASSERT_EQ(game.Screen(), LottoScreen::kStartDialog);
        origin = CentreOf(DetectorRect(3, kDialogOrigin));
        desktop.UserMoveTo(toScreen(origin));
        copyFollows("START lit");
        desktop.UserButton(0, true);
        desktop.UserButton(0, false);
        copyFollows("the play screen");
        browser.SetZoom(125);
        copyFollows("the page zoomed");
        Rect r;
        desktop.GetWindowRect(browser.Window(), r);
        // MoveWindow takes a width and a height, not a corner. The window stays where it is and
        // loses 40 pixels across and 30 down, and the next step reads the new rectangle, so copy
        // has to change its size as well.
        desktop.MoveWindow(browser.Window(), r.left, r.top, r.right - r.left - 40, r.bottom - r.top - 30);
        copyFollows("the window made smaller");
    }
}

}  // namespace
}  // namespace tk::simgame
