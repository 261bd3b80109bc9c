/*
 * Runs hints and automatic play from window timers. The monitor timer finds and reads the game
 * while AutoPlay is off; the step timer reads it, asks the engine for actions and performs them
 * while it is on. OnAutoPlay is the one switch, a toggle, so callers that mean to stop must check
 * autoPlay first. When the engine leaves its solver busy, a polling timer finishes the hint or
 * step later, and readyForStep holds back other steps until then. Play Hint is an AutoPlay run
 * that switches itself off.
 */
#include "app/play_controller.h"

#include "app/automation_date.h"
#include "app/status_line.h"
#include "app/context.h"
#include "engine/engine.h"
#include "game/game_screen.h"
#include "game/screen_state_position.h"
#include "input/mouse_input.h"
#include "ui/norvane_display.h"

namespace tk {

namespace {

// The play-time limits in milliseconds, by playTime 0 to 5.
constexpr uint32_t kPlayTimeLimitMs[] = {3600000u, 7200000u, 14400000u,
                                         28800000u, 57600000u, 86400000u};

}  // namespace

PlayController::PlayController(Context& ctx, GameScreen& screen, Engine& engine,
                               NorvaneDisplay& display, StatusLine& status, ControllerHost& host)
    : ctx_(ctx), screen_(screen), engine_(engine), display_(display), status_(status), host_(host) {}

void PlayController::Start(WindowId mainWindow) {
    // Comes first because Arm and Kill use window_. The handler set below captures this, so the
    // controller must outlive its use.
    window_ = mainWindow;
    ctx_.play.mainWindow = mainWindow;
    ctx_.platform.SetTimerHandler(mainWindow, [this](uint32_t id) { OnTimer(id); });
    status_.SetStatusText(kStatusGames, "Games: 0", false);
    elapsed.showElapsed = false;
    readyForStep = true;
    Arm(kTimerMonitor, kMonitorIntervalMs);
    Arm(kTimerAllowElapsed, kAllowElapsedAfterMs);
}

void PlayController::Arm(uint32_t id, uint32_t ms) { ctx_.platform.SetTimer(window_, id, ms); }
void PlayController::Kill(uint32_t id) { ctx_.platform.KillTimer(window_, id); }

uint32_t PlayController::StepIntervalMs() const {
    // A larger playSpeed means slower play. It is read at each re-arming, so a changed setting
    // takes effect from the next step on.
    return uint32_t(ctx_.settings.playSpeed) * kStepUnitMs;
}

void PlayController::UpdateStatistics(const ScreenState& state) {
    counter.UpdateStatistics(state, [this] { return screen_.IsGameInFront(); }, status_);
}

// --- the buttons ---

void PlayController::OnAutoPlay() {
    PlayState& play = ctx_.play;
    if (!play.autoPlay && !screen_.FindGame()) {
        // A Play Hint that could not start must not turn the next
        // AutoPlay into a Play Hint run.
        play.playHintMode = false;
        return;
    }
    play.autoPlay = !play.autoPlay;
    const bool on = play.autoPlay;
    // StopIfGameLost compares against this count to notice that the game window changed during the
    // run.
    if (on) playWindowChanges_ = screen_.Locator().WindowChanges();
    // A Play Hint run leaves the pointer where it is.
    if (on && !play.playHintMode) {
        Point p;
        if (ctx_.platform.GetCursorPos(p)) ctx_.platform.SetCursorPos(p.x, p.y - kPointerNudgeUp);
    }
    // Otherwise the next plain AutoPlay would run as a Play Hint.
    if (!on) play.playHintMode = false;

    if (on) Arm(kTimerPlayStep, kFirstStepDelayMs);
    else Kill(kTimerPlayStep);

    if (on) ArmPlayTimeLimit();
    else Kill(kTimerPlayLimit);

    if (on) {
        elapsed.Start(AutomationDateFromTime(ctx_.platform, host_.SecondsSince1970()));
        Arm(kTimerElapsed, kElapsedIntervalMs);
    } else {
        Kill(kTimerElapsed);
    }

    // Switching either way undoes a play-time limit that has run out.
    if (ctx_.settings.playTime < kPlayTimeNever && !ctx_.settings.alwaysPlayAgain)
        ctx_.settings.alwaysPlayAgain = true;

    if (on && !screen_.IsGameInFront()) screen_.BringGameToFront();

    if (on) Arm(kTimerKeepInFront, kFrontCheckMs);
    else Kill(kTimerKeepInFront);

    host_.SetAutoPlayLook(on);
}

void PlayController::ArmPlayTimeLimit() {
    const int playTime = ctx_.settings.playTime;
    // The bounds keep playTime inside the table: 2 gives 14400000 ms, four hours. With -1, no
    // selection, neither branch runs and no limit is armed.
    if (playTime >= 0 && playTime < kPlayTimeNever) Arm(kTimerPlayLimit, kPlayTimeLimitMs[playTime]);
    else if (playTime == kPlayTimeNever) Kill(kTimerPlayLimit);
}

void PlayController::OnPlayHint() {
    if (!screen_.IsGameAreaKnown() || ctx_.play.autoPlay || !readyForStep) return;
    playHintStartTick = ctx_.platform.TickCount();
    // Both must be set before the toggle: OnAutoPlay reads the mode, and the steps measure the
    // time limit from the tick.
    ctx_.play.playHintMode = true;
    OnAutoPlay();
}

void PlayController::StopAutoPlay() {
    if (ctx_.play.autoPlay) OnAutoPlay();
}

void PlayController::OnShowHint() {
    if (!screen_.IsGameAreaKnown() || ctx_.play.autoPlay || !readyForStep) return;
    const ScreenState& state = screen_.BuildScreenState();
    display_.SetScreenState(state);
    UpdateStatistics(state);
    const ActionList& list = engine_.Decide(state);
    // A busy solver means the answer is not there yet, so OnHintSolverTimer draws it later.
    if (ctx_.play.solverBusy.load(std::memory_order_acquire)) Arm(kTimerHintSolver, kSolverPollMs);
    else display_.ShowHint(list);
}

void PlayController::ScheduleHideToTray() { Arm(kTimerHideToTray, kHideToTrayDelayMs); }

// --- the steps ---

void PlayController::MonitorStep() {
    PlayState& play = ctx_.play;
    // During AutoPlay the steps read the screen themselves, and only the status text is updated
    // here.
    if (!play.autoPlay) {
        const ScreenState& state = screen_.BuildScreenState();
        UpdateStatistics(state);
        display_.SetScreenState(state);
        // The panel draws the solver's point when it comes.
        if (ctx_.settings.alwaysHint) display_.ShowHint(engine_.Decide(state));
    }
    const char* text = play.solverBusy.load(std::memory_order_acquire) ? "Thinking..."
                       : play.autoPlay                                   ? "Playing..."
                                                                         : "Monitoring game...";
    status_.SetStatusText(kStatusMessage, text, true);
}

void PlayController::PlayStep() {
    PlayState& play = ctx_.play;
    const ScreenState& state = screen_.BuildScreenState();
    // Counted before the check below can stop AutoPlay, so the last game is included.
    UpdateStatistics(state);
    display_.SetScreenState(state);
    if (!ctx_.settings.alwaysPlayAgain && ElementShown(state, StatePos::kPlayAgain)) {
        OnAutoPlay();  // the game is over and no next game is wanted
        return;
    }
    // Stays false while the solver works, so step timer ticks in between start no second step;
    // OnStepSolverTimer sets it again.
    readyForStep = false;
    const ActionList& list = engine_.Decide(state);
    if (play.solverBusy.load(std::memory_order_acquire)) {
        Arm(kTimerStepSolver, kSolverPollMs);
        return;
    }
    readyForStep = screen_.PerformActions(list);
    if (play.playHintMode && play.autoPlay) {
        const bool timeUp = ctx_.platform.TickCount() - playHintStartTick >= kPlayHintEmptyLimitMs;
        // A Play Hint ends with the first step that had actions; empty steps are repeated until
        // the time limit.
        if (!list.empty() || timeUp) OnAutoPlay();
    }
}

// --- the timers ---

void PlayController::OnTimer(uint32_t id) {
    switch (id) {
        case kTimerHideToTray:
            Kill(kTimerHideToTray);
            host_.HideToTray();
            break;
        case kTimerMonitor: OnMonitorTimer(); break;
        case kTimerPlayStep: OnPlayStepTimer(); break;
        case kTimerPlayLimit:
            Kill(kTimerPlayLimit);
            // The running game is finished; AutoPlay stops at its end.
            ctx_.settings.alwaysPlayAgain = false;
            break;
        case kTimerElapsed:
            // This timer is not killed here, so it keeps repeating until AutoPlay is switched off.
            elapsed.Show(AutomationDateFromTime(ctx_.platform, host_.SecondsSince1970()), status_);
            break;
        case kTimerAllowElapsed:
            Kill(kTimerAllowElapsed);
            elapsed.AllowDisplay();
            break;
        case kTimerKeepInFront: OnKeepInFrontTimer(); break;
        case kTimerHintSolver: OnHintSolverTimer(); break;
        case kTimerStepSolver: OnStepSolverTimer(); break;
        default: break;
    }
}

bool PlayController::StopIfGameLost() {
    if (!ctx_.play.autoPlay) return false;
    GameLocator& locator = screen_.Locator();
    // Closed windows must be dropped first, or HasGameWindow could still count one. A window that
    // exists but was exchanged since the switch-on also ends the run.
    locator.ForgetClosedWindows();
    if (locator.HasGameWindow() && locator.WindowChanges() == playWindowChanges_) return false;
    OnAutoPlay();
    // Written after the toggle; the true result tells the caller that AutoPlay was stopped by this
    // call.
    status_.SetStatusText(kStatusMessage, "Game Not Found", true);
    return true;
}

void PlayController::OnMonitorTimer() {
    // Killed during the work and armed again at the end, so the interval counts from the end of
    // the tick. No branch may return early, or monitoring would stop for good.
    Kill(kTimerMonitor);
    // Asked first, so a lost game stops AutoPlay even while a bug report is being written.
    if (StopIfGameLost()) {
        // Looked for again from the next tick on, AutoPlay off.
    } else if (ctx_.platform.FindTopWindow(kBugReportClass, kBugReportTitle) != kNoWindow) {
        // The user is writing a bug report: leave the game alone.
    } else if (screen_.IsGameAreaKnown() || screen_.FindGame()) {
        MonitorStep();
    } else if (!screen_.HasGameWindow()) {
        status_.SetStatusText(kStatusMessage, "Game Not Found", true);
    } else if (screen_.IsGameAreaKnown()) {
        // Found in the meantime: the next tick monitors it.
    } else if (!screen_.Locator().ZoomAdvice().empty()) {
        // The game is there, at a scale the browser's zoom cannot undo.
        status_.SetStatusText(kStatusMessage, screen_.Locator().ZoomAdvice(), true);
    } else {
        status_.SetStatusText(kStatusMessage,
                              ctx_.play.newWindowSettling ? "searching for game area"
                                                          : "Searching for game area",
                              true);
    }
    Arm(kTimerMonitor, kMonitorIntervalMs);
}

void PlayController::OnPlayStepTimer() {
    Kill(kTimerPlayStep);
    // While a solver is pending the step is skipped, but the checks below still run on each tick.
    if (readyForStep) PlayStep();
    // Only a running AutoPlay is stopped here: starting one because the
    // game turned up again is not this timer's business.
    StopIfGameLost();
    HoldWatch();
    // The calls above may have switched AutoPlay off and killed this timer; arming it regardless
    // would bring it back.
    if (ctx_.play.autoPlay) Arm(kTimerPlayStep, StepIntervalMs());
}

// Holding the primary button still for three seconds stops AutoPlay,
// unless the pointer rests on the AutoPlay button itself.
void PlayController::HoldWatch() {
    Platform& p = ctx_.platform;
    const uint32_t now = p.TickCount();
    // Starts the measurement at the first call, so no time before it counts as holding.
    if (!holdWatchStarted) {
        holdWatchStarted = true;
        lastCursorMoveTick = now;
    }
    if (IsPrimaryButtonDown(ctx_.platform, 0) && ctx_.play.autoPlay) {
        Point pointer;
        p.GetCursorPos(pointer);
        // Measured from the last accepted position, not from the previous tick, so a slow drift
        // adds up until it counts as a movement.
        if (PointDistance(lastCursorPos.x, lastCursorPos.y, pointer.x, pointer.y) > kHoldMoveTolerance) {
            lastCursorPos = pointer;
            lastCursorMoveTick = now;
        }
        if (now - lastCursorMoveTick >= kHoldToStopMs) {
            p.GetCursorPos(pointer);
            if (p.WindowFromPoint(pointer) != host_.AutoPlayButtonWindow()) OnAutoPlay();
        }
    } else {
        // Releasing the button starts the three seconds anew.
        lastCursorMoveTick = now;
    }
}

void PlayController::OnKeepInFrontTimer() {
    Kill(kTimerKeepInFront);
    if (screen_.IsGameInFront() || IsPrimaryButtonDown(ctx_.platform, 0)) {
        Arm(kTimerKeepInFront, kFrontCheckMs);
    } else if (!frontPending) {
        // The first time the game is found behind, only a grace period starts; if it is still
        // behind at the next check, it is brought forward. A held button postpones both.
        frontPending = true;
        Arm(kTimerKeepInFront, kFrontGraceMs);
    } else {
        screen_.BringGameToFront();
        frontPending = false;
        Arm(kTimerKeepInFront, kFrontCheckMs);
    }
}

void PlayController::OnHintSolverTimer() {
    PlayState& play = ctx_.play;
    // Returning without Kill leaves the timer running, so it asks again.
    if (play.solverBusy.load(std::memory_order_acquire)) return;
    Kill(kTimerHintSolver);
    ActionList list{kActionTarget};
    // Read anew, since the screen may have changed while the solver worked.
    const ScreenState& state = screen_.BuildScreenState();
    // A coordinate of -1 means there is no target, and then nothing is drawn.
    if (play.targetX.load() > -1 && play.targetY.load() > -1) {
        display_.SetScreenState(state);
        display_.ShowHint(list);
    }
}

void PlayController::OnStepSolverTimer() {
    PlayState& play = ctx_.play;
    if (play.solverBusy.load(std::memory_order_acquire)) return;
    Kill(kTimerStepSolver);
    ActionList list{kActionTarget};
    screen_.BuildScreenState();
    // May switch AutoPlay off, which is why autoPlay is tested again before acting.
    StopIfGameLost();
    if (play.targetX.load() > -1 && play.targetY.load() > -1) {
        if (play.autoPlay) screen_.PerformActions(list);
        if (play.playHintMode && play.autoPlay) OnAutoPlay();
    }
    // Set even when no target came or AutoPlay was stopped; otherwise Show Hint, Play Hint and
    // later steps would stay blocked.
    readyForStep = true;
    if (play.autoPlay) Arm(kTimerPlayStep, StepIntervalMs());
}

}  // namespace tk
