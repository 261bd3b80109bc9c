// The play controller on the simulated desktop, in virtual time: the
// program's window with its timers beside a Chrome window that shows the
// simulated game, and a user at the mouse.
#include "app/context.h"
#include "app/play_controller.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/headless_host.h"
#include "app/program.h"
#include "platform/platform_codes.h"
#include "platform/sim/sim_platform.h"
#include "sim/desktop/browser.h"
#include "sim/desktop/game_in_browser.h"
#include "sim/game/lotto_game.h"
#include "sim/game/lotto_truth.h"

namespace tk {
namespace {

using sim::SimPlatform;

// The simulated game in Chrome, when wanted.
struct GameOnDesk {
    GameOnDesk(SimPlatform& desk, simgame::LottoScreen start, uint32_t seed, Point at = {20, 20})
        : browser(desk, simdesk::BrowserKind::kChrome,
                  simdesk::OuterRectForPage(simdesk::BrowserKind::kChrome, at.x, at.y, 848, 600)),
          game(seed),
          shown(desk, browser, game, seed) {
        game.JumpTo(start);
    }
    simdesk::SimBrowser browser;
    simgame::LottoGame game;
    simdesk::GameInBrowser shown;
};

// The program's window to the right of the browser, with its AutoPlay
// button, and the controller started as the window starts it.
struct Rig {
    explicit Rig(bool withGame, simgame::LottoScreen start = simgame::LottoScreen::kStartDialog, uint32_t seed = 7) {
        if (withGame) game = std::make_unique<GameOnDesk>(desk, start, seed);
        mainWindow = desk.NewWindow(sim::SimWindowSpec{"#32770", "Ticketeer", Rect{1000, 100, 1240, 500}});
        autoPlayButton = desk.NewWindow(
            sim::SimWindowSpec{"Button", "AutoPlay", Rect{1116, 333, 1216, 366}, mainWindow, kStyleVisible});
        host.autoPlayButton = autoPlayButton;
        host.clock = [this] { return int64_t(1700000000) + int64_t(desk.Now() / 1000); };
        ctx.random.Seed(seed);
        controller.Start(mainWindow);
    }
    // The user presses the primary button at a screen point and keeps it down.
    void UserHoldsAt(Point p) {
        desk.UserMoveTo(p);
        desk.UserButton(0, true);
    }
    bool Armed(uint32_t id) const { return desk.TimerArmed(mainWindow, id); }

    SimPlatform desk{1280, 1024};
    std::unique_ptr<GameOnDesk> game;
    HeadlessHost host;
    Program program{desk, host};
    Context& ctx = program.ctx;
    GameScreen& screen = program.screen;
    NorvaneDisplay& display = program.display;
    StatusLine& status = program.status;
    PlayController& controller = program.controller;
    WindowId mainWindow = kNoWindow;
    WindowId autoPlayButton = kNoWindow;
};

TEST(PlayController, StartUpCountsNoGamesAndArmsMonitoringAndTheMinute) {
    Rig r(false);
    EXPECT_EQ(r.status.Text(kStatusGames), "Games: 0");
    EXPECT_TRUE(r.Armed(kTimerMonitor));
    EXPECT_TRUE(r.Armed(kTimerAllowElapsed));
    EXPECT_FALSE(r.Armed(kTimerPlayStep));
    EXPECT_EQ(r.ctx.play.mainWindow, r.mainWindow);
}

TEST(PlayController, WithoutAGameAutoPlayDoesNothingAndMonitoringSaysSo) {
    Rig r(false);
    r.desk.RunFor(1200);
    EXPECT_EQ(r.status.Text(kStatusMessage), "Game Not Found");
    Point before;
    r.desk.GetCursorPos(before);
    r.controller.OnAutoPlay();
    r.controller.OnPlayHint();
    EXPECT_FALSE(r.ctx.play.autoPlay);
    EXPECT_FALSE(r.ctx.play.playHintMode);
    for (uint32_t id : {kTimerPlayStep, kTimerPlayLimit, kTimerElapsed, kTimerKeepInFront})
        EXPECT_FALSE(r.Armed(id)) << id;
    EXPECT_EQ(r.host.lookChanges, 0);  // the button keeps its AUTOPLAY face
    Point after;
    r.desk.GetCursorPos(after);
    EXPECT_EQ(after, before);
}

TEST(PlayController, ABrowserWithoutTheGameIsSearched) {
    Rig r(false);
    simdesk::SimBrowser empty(r.desk, simdesk::BrowserKind::kChrome,
                          simdesk::OuterRectForPage(simdesk::BrowserKind::kChrome, 20, 20, 848, 600));
    r.desk.RunFor(8000);
    // Lower case while the new window's zoom reset is still pending.
    const std::string& text = r.status.Text(kStatusMessage);
    EXPECT_TRUE(text == "Searching for game area" || text == "searching for game area") << text;
}

TEST(PlayController, TheGameIsFoundAndMonitored) {
    Rig r(true);
    r.desk.RunFor(6000);
    EXPECT_EQ(r.status.Text(kStatusMessage), "Monitoring game...");
    EXPECT_TRUE(r.screen.IsGameAreaKnown());
    EXPECT_TRUE(r.game->game.Clicks().empty());  // monitoring never clicks
}

TEST(PlayController, EachFreshReadingReachesItsWatcherAsTheGameShowsIt) {
    for (simgame::LottoScreen start : {simgame::LottoScreen::kPlay, simgame::LottoScreen::kTilePanel}) {
        Rig r(true, start);
        std::vector<std::pair<std::string, std::string>> seen;  // read, truth
        r.program.WatchReadings([&](const Reading& read) {
            simgame::ShotConditions shot{r.game->browser.PageOrigin(), true, r.game->browser.Zoom()};
            seen.emplace_back(ReadingJson(read), ReadingJson(simgame::TruthOf(r.game->game, shot)));
        });
        r.desk.RunFor(6000);
        ASSERT_GE(seen.size(), 5u) << int(start);
        for (const auto& [read, truth] : seen) EXPECT_EQ(read, truth) << int(start);
        // While the button is held the pass reads nothing new.
        const size_t before = seen.size();
        r.UserHoldsAt(Point{5, 900});
        r.desk.RunFor(3000);
        EXPECT_EQ(seen.size(), before) << int(start);
    }
}

TEST(PlayController, TheBugReportWindowSilencesMonitoring) {
    Rig r(true);
    r.desk.NewWindow(sim::SimWindowSpec{kBugReportClass, kBugReportTitle, Rect{300, 300, 700, 600}});
    r.desk.RunFor(6000);
    EXPECT_EQ(r.status.Text(kStatusMessage), "");
    EXPECT_FALSE(r.screen.IsGameAreaKnown());
    EXPECT_TRUE(r.Armed(kTimerMonitor));
}

TEST(PlayController, AutoPlayPlaysAndCountsEachGame) {
    Rig r(true, simgame::LottoScreen::kGameOver);
    r.desk.RunFor(3000);
    r.controller.OnAutoPlay();
    ASSERT_TRUE(r.ctx.play.autoPlay);
    EXPECT_TRUE(r.host.autoPlayLook);
    for (uint32_t id : {kTimerPlayStep, kTimerElapsed, kTimerKeepInFront}) EXPECT_TRUE(r.Armed(id)) << id;
    EXPECT_FALSE(r.Armed(kTimerPlayLimit));  // playTime 6: never stops
    bool finished = r.desk.RunUntil([&] { return r.game->game.GamesFinished() >= 2; }, 40 * 60 * 1000);
    ASSERT_TRUE(finished);
    r.desk.RunFor(10000);  // the next game-over screen is read
    EXPECT_TRUE(r.ctx.play.autoPlay);
    // Starting on the game-over screen counts as the first game.
    EXPECT_EQ(r.controller.counter.gamesPlayed, r.game->game.GamesFinished());
    int stray = 0;
    for (const auto& c : r.game->game.Clicks()) stray += c.hit == simgame::ClickHit::kNothing;
    EXPECT_EQ(stray, 0);
}

TEST(PlayController, ThePlayTimeLimitStopsAtTheNextGameOverAndRestartResetsIt) {
    Rig r(true, simgame::LottoScreen::kTally);
    r.ctx.settings.playTime = 0;
    r.desk.RunFor(3000);
    r.controller.OnAutoPlay();
    ASSERT_TRUE(r.Armed(kTimerPlayLimit));
    r.controller.OnTimer(kTimerPlayLimit);  // the hour is up
    EXPECT_FALSE(r.ctx.settings.alwaysPlayAgain);
    EXPECT_FALSE(r.Armed(kTimerPlayLimit));
    ASSERT_TRUE(r.desk.RunUntil([&] { return !r.ctx.play.autoPlay; }, 60000));
    EXPECT_EQ(r.game->game.Screen(), simgame::LottoScreen::kGameOver);  // Play Again not pressed
    EXPECT_TRUE(r.ctx.settings.alwaysPlayAgain);  // stopping put it back
    EXPECT_FALSE(r.host.autoPlayLook);
    r.controller.OnAutoPlay();
    EXPECT_TRUE(r.Armed(kTimerPlayLimit));
    r.desk.RunFor(5000);
    EXPECT_TRUE(r.ctx.play.autoPlay);
    EXPECT_NE(r.game->game.Screen(), simgame::LottoScreen::kGameOver);  // the next game started
}

TEST(PlayController, NeverStopWithPlayAgainOffStopsAtTheFirstGameOver) {
    Rig r(true, simgame::LottoScreen::kTally);
    r.ctx.settings.playTime = 6;
    r.ctx.settings.alwaysPlayAgain = false;
    r.desk.RunFor(3000);
    r.controller.OnAutoPlay();
    ASSERT_TRUE(r.desk.RunUntil([&] { return !r.ctx.play.autoPlay; }, 60000));
    EXPECT_EQ(r.game->game.Screen(), simgame::LottoScreen::kGameOver);
    EXPECT_FALSE(r.ctx.settings.alwaysPlayAgain);
}

TEST(PlayController, AGameOnAMonitorLeftOfThePrimaryIsPlayedExactly) {
    Rig r(false);
    r.desk.AddMonitor(Rect{-1280, -200, 0, 824});
    GameOnDesk game(r.desk, simgame::LottoScreen::kTally, 7, Point{-1000, -150});
    r.desk.RunFor(3000);
    EXPECT_EQ(r.status.Text(kStatusMessage), "Monitoring game...");
    r.controller.OnAutoPlay();
    ASSERT_TRUE(r.ctx.play.autoPlay);
    ASSERT_TRUE(r.desk.RunUntil([&] { return game.game.GamesFinished() >= 2; }, 40 * 60 * 1000));
    ASSERT_FALSE(game.game.Clicks().empty());
    for (const auto& c : game.game.Clicks()) EXPECT_NE(c.hit, simgame::ClickHit::kNothing);
}

TEST(PlayController, ALockedDesktopIsNeverClicked) {
    // Locked, the desktop's screen copies fail and come back black.
    Rig r(true, simgame::LottoScreen::kTally);
    r.desk.RunFor(3000);
    r.controller.OnAutoPlay();
    ASSERT_TRUE(r.ctx.play.autoPlay);
    r.desk.RunFor(5000);
    r.desk.SetCaptureFails(true);
    r.desk.RunFor(2000);  // a step already under way finishes
    const size_t clicksWhenLocked = r.game->game.Clicks().size();
    r.desk.RunFor(60000);
    EXPECT_EQ(r.game->game.Clicks().size(), clicksWhenLocked);
    r.desk.SetCaptureFails(false);
    EXPECT_TRUE(r.desk.RunUntil([&] { return r.game->game.Clicks().size() > clicksWhenLocked; }, 60000));
}

TEST(PlayController, TheStopKeyStopsARunningAutoPlayAndNeverStartsOne) {
    Rig r(true, simgame::LottoScreen::kTally);
    r.desk.RunFor(3000);
    r.controller.StopAutoPlay();
    EXPECT_FALSE(r.ctx.play.autoPlay);
    EXPECT_EQ(r.host.lookChanges, 0);
    r.controller.OnAutoPlay();
    ASSERT_TRUE(r.ctx.play.autoPlay);
    r.controller.StopAutoPlay();
    EXPECT_FALSE(r.ctx.play.autoPlay);
    EXPECT_FALSE(r.host.autoPlayLook);
    EXPECT_FALSE(r.Armed(kTimerPlayStep));
}

TEST(PlayController, HoldingTheButtonStillStopsAutoPlayExceptOverTheAutoPlayButton) {
    struct Case {
        const char* name;
        bool overButton;
        bool keepsMoving;
        bool stops;
        bool tickWraps = false;  // the tick count passes 2^32 while held
    };
    for (const Case& c : {Case{"still", false, false, true}, Case{"over the button", true, false, false},
                          Case{"moving", false, true, false}, Case{"still, tick wrapping", false, false, true, true}}) {
        Rig r(true, simgame::LottoScreen::kIntro);
        if (c.tickWraps) r.desk.SetTick(0xFFFFFFFFu - 4000u);
        r.desk.RunFor(3000);
        r.controller.OnAutoPlay();
        ASSERT_TRUE(r.ctx.play.autoPlay) << c.name;
        Point at = c.overButton ? Point{1150, 350} : Point{1100, 700};
        r.UserHoldsAt(at);
        for (int i = 0; i < 12; ++i) {
            if (c.keepsMoving) r.desk.UserMoveTo(Point{at.x, at.y + (i % 2) * 20});
            r.desk.RunFor(500);
        }
        EXPECT_EQ(!r.ctx.play.autoPlay, c.stops) << c.name;
    }
}

TEST(PlayController, PlayHintPlaysOneMoveWithoutNudgingThePointerThenStops) {
    for (bool tickWraps : {false, true}) {
        Rig r(true, simgame::LottoScreen::kStartDialog);
        r.desk.RunFor(3000);
        ASSERT_TRUE(r.screen.IsGameAreaKnown());
        if (tickWraps) r.desk.SetTick(0xFFFFFFFFu - 300u);
        Point before;
        r.desk.GetCursorPos(before);
        r.controller.OnPlayHint();
        ASSERT_TRUE(r.ctx.play.autoPlay);
        Point after;
        r.desk.GetCursorPos(after);
        EXPECT_EQ(after, before);
        ASSERT_TRUE(r.desk.RunUntil([&] { return !r.ctx.play.autoPlay; }, 20000)) << tickWraps;
        ASSERT_EQ(r.game->game.Clicks().size(), 1u) << tickWraps;
        EXPECT_EQ(r.game->game.Clicks()[0].hit, simgame::ClickHit::kButton);
        EXPECT_FALSE(r.ctx.play.playHintMode);
        EXPECT_FALSE(r.Armed(kTimerPlayStep));
        EXPECT_TRUE(r.controller.readyForStep);
    }
}

TEST(PlayController, LosingTheGameWindowStopsAutoPlayAndNothingRestartsIt) {
    Rig r(true, simgame::LottoScreen::kIntro);
    r.desk.RunFor(3000);
    r.controller.OnAutoPlay();
    ASSERT_TRUE(r.ctx.play.autoPlay);
    r.desk.DestroyWindow(r.game->browser.Window());
    r.desk.RunFor(3000);
    EXPECT_FALSE(r.ctx.play.autoPlay);
    EXPECT_FALSE(r.host.autoPlayLook);
    EXPECT_EQ(r.status.Text(kStatusMessage), "Game Not Found");
    for (uint32_t id : {kTimerPlayStep, kTimerPlayLimit, kTimerElapsed, kTimerKeepInFront})
        EXPECT_FALSE(r.Armed(id)) << id;
}

// The race between a reading and its press, as real desktops show it: the
// program's work on each screen copy takes virtual time (here 60 to 240 ms
// a window copy, a slow machine's), and a pick that ends a bonus settles
// for a spread of times, so a bonus result screen now
// and then replaces its panel after the panel was read and before the
// press chosen from it. Without the program's guards (the check before
// each press, the wait before picking again from a panel that did not take
// the last pick) those presses land on the result screen and hit nothing;
// with them no press hits nothing.
TEST(PlayController, APressIsDroppedWhenTheScreenChangedSinceItsReading) {
    struct Outcome {
        int strays = 0;          // presses that hit nothing
        int onResult = 0;        // of those, on a bonus result screen
        uint64_t dropped = 0;
        int games = 0;
    };
    const auto play = [](bool check) {
        Rig r(true, simgame::LottoScreen::kStartDialog, 23);
        r.desk.SetWorkAfterCopy(100, 400, 23);
        r.game->game.SetBonusEndSpread(400, 23);
        r.program.screen.Performer().SetPressCheck(check);
        r.ctx.settings.playSpeed = 1;  // the busiest, as the Wine runs play
        r.desk.RunFor(3000);
        r.controller.OnAutoPlay();
        r.desk.RunUntil([&] { return r.game->game.GamesFinished() >= 3; }, 40 * 60 * 1000);
        Outcome o;
        for (const auto& c : r.game->game.Clicks()) {
            if (c.hit != simgame::ClickHit::kNothing) continue;
            ++o.strays;
            o.onResult += c.screen == simgame::LottoScreen::kBonusResult;
        }
        o.dropped = r.program.screen.Performer().DroppedPresses();
        o.games = r.game->game.GamesFinished();
        return o;
    };
    const Outcome without = play(false), with = play(true);
    RecordProperty("strays_on_result_without_check", without.onResult);
    RecordProperty("dropped_with_check", int(with.dropped));
    EXPECT_EQ(without.games, 3);
    EXPECT_GT(without.onResult, 0);
    EXPECT_EQ(without.dropped, 0u);
    EXPECT_EQ(with.games, 3);
    EXPECT_EQ(with.strays, 0);
}

// The screen the press was chosen from is replaced between the reading and
// the press (a bonus panel by its result screen): with the check the press
// is dropped and counted; without it, it lands on the result screen on
// nothing.
TEST(PlayController, APressOnAScreenReplacedSinceItsReadingIsDropped) {
    for (simgame::LottoScreen panel :
         {simgame::LottoScreen::kTilePanel, simgame::LottoScreen::kPyramid, simgame::LottoScreen::kCharacterPanel}) {
        for (bool check : {false, true}) {
            SCOPED_TRACE(std::string(simgame::ScreenName(panel)) + (check ? " checked" : " unchecked"));
            Rig r(true, panel, 7);
            r.program.screen.Performer().SetPressCheck(check);
            r.desk.SetForegroundWindow(r.game->browser.Window());
            r.desk.RunFor(3000);
            r.ctx.play.autoPlay = true;
            const ScreenState& state = r.screen.BuildScreenState();
            const ActionList list = r.program.engine.Decide(state);
            ASSERT_FALSE(list.empty());
            r.game->game.JumpTo(simgame::LottoScreen::kBonusResult);
            r.game->game.ForgetClicks();
            r.screen.PerformActions(list);
            int strays = 0;
            for (const auto& c : r.game->game.Clicks()) strays += c.hit == simgame::ClickHit::kNothing;
            EXPECT_EQ(strays, check ? 0 : 1);
            EXPECT_EQ(r.program.screen.Performer().DroppedPresses(), check ? 1u : 0u);
        }
    }
}

// The rest of a desktop behind every other window: titled, as large as
// the screen and of no class the program leaves out, so a candidate for
// the game's browser whenever no browser is one (the Wine end-to-end
// run's desk window is such a window).
WindowId OpenDeskBehind(SimPlatform& desk) {
    const WindowId w = desk.NewWindow(sim::SimWindowSpec{"TicketeerDeskWitness", "Desk witness", Rect{0, 0, 1280, 1024}});
    desk.SetWindowPos(w, kInsertBottom, 0, 0, 0, 0, kSwpNoMove | kSwpNoSize | kSwpNoActivate);
    return w;
}

// The browser closes while the solver works out a move on the play
// screen: the solver's poll is the first to find the game gone, and the
// next look for a window takes the desk behind. AutoPlay stops all the
// same, and is not left on over a window with no game.
TEST(PlayController, ABrowserClosedWhileTheSolverThinksStopsAutoPlayThoughAnotherWindowIsThere) {
    Rig r(true, simgame::LottoScreen::kPlay);
    OpenDeskBehind(r.desk);
    r.desk.SetThreadDelay(2000);
    r.desk.RunFor(3000);
    r.controller.OnAutoPlay();
    ASSERT_TRUE(r.ctx.play.autoPlay);
    ASSERT_TRUE(r.desk.RunUntil([&] { return r.ctx.play.solverBusy.load(); }, 10000));
    r.desk.DestroyWindow(r.game->browser.Window());
    r.desk.RunFor(6000);
    EXPECT_FALSE(r.ctx.play.autoPlay);
    EXPECT_FALSE(r.host.autoPlayLook);
    for (uint32_t id : {kTimerPlayStep, kTimerPlayLimit, kTimerElapsed, kTimerKeepInFront})
        EXPECT_FALSE(r.Armed(id)) << id;
    EXPECT_NE(r.status.Text(kStatusMessage), "Playing...");
}

// A browser on a 125 % display whose default zoom is 125 % is stepped to
// 1:1 at start-up; AutoPlay runs; the browser goes (closed, or killed) and
// a new one comes at its user's default zoom. AutoPlay stops when the old
// one goes, and the new window is brought to 1:1 as at start-up: Ctrl+0,
// then the zoom steps, then "Monitoring game..." — also when the new
// window gets the closed one's handle, which must not pass for the window
// whose zoom was stepped before, and also with no other window about.
TEST(PlayController, ABrowserThatComesBackIsAdoptedAfreshWithAutoPlayStopped) {
    struct Case {
        const char* name;
        bool deskBehind;
        bool sameHandle;
        int newDefaultZoom;
        uint64_t gapMs;
    };
    const Case cases[] = {
        {"closed and opened again", true, false, 125, 4000},
        {"opened again with the closed window's handle", true, true, 125, 4000},
        {"the same handle with no other window", false, true, 125, 4000},
        {"killed and started again at another default zoom", true, true, 110, 15000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig r(false);
        r.desk.SetPrimaryScale(125);
        r.desk.SetReuseWindowIds(c.sameHandle);
        if (c.deskBehind) OpenDeskBehind(r.desk);
        simgame::LottoGame game(7);
        const Rect outer = simdesk::OuterRectForPage(simdesk::BrowserKind::kChrome, 10, 10, 856, 612);
        auto browser = std::make_unique<simdesk::SimBrowser>(r.desk, simdesk::BrowserKind::kChrome, outer);
        auto shown = std::make_unique<simdesk::GameInBrowser>(r.desk, *browser, game, 7);
        browser->SetDefaultZoom(1.25);
        browser->SetZoom(125);
        r.desk.SetForegroundWindow(browser->Window());
        const auto monitoring = [&] { return r.status.Text(kStatusMessage) == "Monitoring game..."; };
        ASSERT_TRUE(r.desk.RunUntil(monitoring, 90000));
        ASSERT_NEAR(browser->Scale(), 1.0, 0.01);
        r.controller.OnAutoPlay();
        ASSERT_TRUE(r.ctx.play.autoPlay);
        r.desk.RunFor(5000);
        ASSERT_TRUE(r.ctx.play.autoPlay);

        const WindowId old = browser->Window();
        shown.reset();
        browser.reset();  // closes the window
        r.desk.RunFor(1500);
        EXPECT_FALSE(r.ctx.play.autoPlay);
        r.desk.RunFor(c.gapMs);

        browser = std::make_unique<simdesk::SimBrowser>(r.desk, simdesk::BrowserKind::kChrome, outer);
        shown = std::make_unique<simdesk::GameInBrowser>(r.desk, *browser, game, 8);
        browser->SetDefaultZoom(c.newDefaultZoom / 100.0);
        browser->SetZoom(c.newDefaultZoom);
        r.desk.SetForegroundWindow(browser->Window());
        if (c.sameHandle) {
            ASSERT_EQ(browser->Window(), old);
        }
        r.desk.RunFor(1000);
        EXPECT_TRUE(r.desk.RunUntil(monitoring, 90000)) << r.status.Text(kStatusMessage);
        EXPECT_EQ(browser->ZoomResets(), 1);
        EXPECT_NEAR(browser->Scale(), 1.0, 0.01);
        EXPECT_FALSE(r.ctx.play.autoPlay);
        EXPECT_EQ(r.screen.Locator().GameWindow(), browser->Window());
    }
}

TEST(PlayController, ShowHintWaitsForTheSolverOnThePlayScreenAndNeverClicks) {
    struct Case {
        simgame::LottoScreen screen;
        bool solver;
    };
    for (const Case& c : {Case{simgame::LottoScreen::kStartDialog, false}, Case{simgame::LottoScreen::kPlay, true}}) {
        Rig r(true, c.screen);
        r.ctx.settings.alwaysHint = false;
        r.desk.RunFor(3000);
        ASSERT_TRUE(r.screen.IsGameAreaKnown());
        r.controller.OnShowHint();
        EXPECT_EQ(r.Armed(kTimerHintSolver), c.solver) << int(c.screen);
        r.desk.RunFor(2000);
        EXPECT_FALSE(r.Armed(kTimerHintSolver));
        EXPECT_NE(r.display.hintPoints()[0], kNoPoint) << int(c.screen);
        EXPECT_TRUE(r.game->game.Clicks().empty());
    }
}

TEST(PlayController, MinimisingToTheTrayHidesOnce100msLater) {
    Rig r(false);
    r.controller.ScheduleHideToTray();
    r.desk.RunFor(99);
    EXPECT_EQ(r.host.trayHides, 0);
    r.desk.RunFor(1000);
    EXPECT_EQ(r.host.trayHides, 1);
    EXPECT_FALSE(r.Armed(kTimerHideToTray));
}

TEST(PlayController, TheGameComesBackToFrontAfterItsGracePeriodButNotWhileHeld) {
    Rig r(true, simgame::LottoScreen::kIntro);
    r.desk.RunFor(3000);
    r.controller.OnAutoPlay();
    r.desk.RunFor(600);
    WindowId other = r.desk.NewWindow(sim::SimWindowSpec{"Notepad", "notes", Rect{900, 700, 1200, 900}});
    r.desk.SetForegroundWindow(other);
    r.desk.RunFor(2000);
    EXPECT_EQ(r.desk.GetForegroundWindow(), other);
    r.desk.RunFor(2500);
    EXPECT_TRUE(r.screen.IsGameInFront());

    r.desk.SetForegroundWindow(other);
    r.UserHoldsAt(Point{1000, 800});  // over the other window, moving on
    for (int i = 0; i < 10; ++i) {
        r.desk.UserMoveTo(Point{1000 + (i % 2) * 40, 800});
        r.desk.RunFor(500);
    }
    EXPECT_EQ(r.desk.GetForegroundWindow(), other);
}

TEST(PlayController, TheElapsedTimeShowsOnlyAfterTheFirstMinute) {
    Rig r(true, simgame::LottoScreen::kIntro);
    r.desk.RunFor(3000);
    r.controller.OnAutoPlay();
    r.desk.RunFor(50000);
    EXPECT_EQ(r.status.Text(kStatusElapsed), "");
    r.desk.RunFor(12000);
    EXPECT_NE(r.status.Text(kStatusElapsed), "");
    EXPECT_EQ(r.status.Text(kStatusElapsed).substr(0, 6), "00:01:");  // 62 s after the press
}

TEST(PlayController, PlayHintStepsPastEmptyListsAndGivesUpAfterThreeSeconds) {
    struct Case {
        const char* name;
        simgame::LottoScreen jumpTo;  // where the game is when Play Hint is pressed
        uint64_t pressAt;
        size_t clicks;
    };
    // Page loading and the intro offer nothing to click for 4.5 s; the
    // intro pressed late gives way to the start dialog within the 3 s.
    for (const Case& c : {Case{"loading", simgame::LottoScreen::kSiteLoading, 3000, 0},
                          Case{"end of the intro", simgame::LottoScreen::kIntro, 2000, 1}}) {
        Rig r(true, simgame::LottoScreen::kIntro);
        r.ctx.settings.alwaysHint = false;
        r.desk.RunFor(c.pressAt);
        if (c.jumpTo != simgame::LottoScreen::kIntro) r.game->game.JumpTo(c.jumpTo);
        ASSERT_TRUE(r.screen.IsGameAreaKnown()) << c.name;
        const uint64_t pressed = r.desk.Now();
        r.desk.ClearInputLog();
        r.controller.OnPlayHint();
        ASSERT_TRUE(r.ctx.play.autoPlay) << c.name;
        ASSERT_TRUE(r.desk.RunUntil([&] { return !r.ctx.play.autoPlay; }, 20000)) << c.name;
        EXPECT_EQ(r.game->game.Clicks().size(), c.clicks) << c.name;
        if (c.clicks == 0) {
            // The step that gave up came at least 3 s after the press.
            EXPECT_GE(r.desk.Now() - pressed, 3000u) << c.name;
            EXPECT_LT(r.desk.Now() - pressed, 3000u + 4 * kStepUnitMs + 100) << c.name;
        } else {
            // The first step found nothing to click and the run went on.
            uint64_t firstDown = 0;
            for (const auto& in : r.desk.InputLog())
                if (in.kind == sim::SimInputRecord::kDown && in.byProgram) {
                    firstDown = in.time;
                    break;
                }
            EXPECT_GT(firstDown, pressed + kFirstStepDelayMs) << c.name;
        }
        EXPECT_FALSE(r.ctx.play.playHintMode) << c.name;
    }
}

TEST(PlayController, PlayHintOnThePlayScreenWaitsForTheSolverThenClicksItsPoint) {
    Rig r(true, simgame::LottoScreen::kPlay);
    r.ctx.settings.alwaysHint = false;
    r.desk.RunFor(3000);
    ASSERT_TRUE(r.screen.IsGameAreaKnown());
    r.controller.OnPlayHint();
    r.desk.RunFor(kFirstStepDelayMs + 5);
    // The step left the rest to the solver's poll.
    EXPECT_FALSE(r.controller.readyForStep);
    EXPECT_TRUE(r.Armed(kTimerStepSolver));
    ASSERT_TRUE(r.desk.RunUntil([&] { return !r.ctx.play.autoPlay; }, 20000));
    ASSERT_EQ(r.game->game.Clicks().size(), 1u);
    const simgame::ClickHit hit = r.game->game.Clicks()[0].hit;
    EXPECT_TRUE(hit == simgame::ClickHit::kCell || hit == simgame::ClickHit::kGoalNumber || hit == simgame::ClickHit::kGoalBox)
        << simgame::HitName(hit);
    EXPECT_FALSE(r.Armed(kTimerStepSolver));
    EXPECT_FALSE(r.Armed(kTimerPlayStep));
    EXPECT_TRUE(r.controller.readyForStep);
}

TEST(PlayController, ASolverPollFinishingAfterAutoPlayStoppedOnlyMakesTheControllerReady) {
    Rig r(true, simgame::LottoScreen::kPlay);
    r.ctx.settings.alwaysHint = false;
    r.desk.SetThreadDelay(5000);  // the solver takes its time
    r.desk.RunFor(3000);
    r.controller.OnAutoPlay();
    r.desk.RunFor(kFirstStepDelayMs + 5);
    ASSERT_TRUE(r.Armed(kTimerStepSolver));
    r.controller.OnAutoPlay();  // stopped while the solver works
    r.controller.OnShowHint();  // inert until the poll has run
    EXPECT_FALSE(r.Armed(kTimerHintSolver));
    r.desk.RunFor(8000);
    EXPECT_FALSE(r.Armed(kTimerStepSolver));
    EXPECT_TRUE(r.controller.readyForStep);
    EXPECT_FALSE(r.Armed(kTimerPlayStep));
    EXPECT_TRUE(r.game->game.Clicks().empty());
}

}  // namespace
}  // namespace tk
