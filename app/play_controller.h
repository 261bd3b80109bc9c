// The play controller: the three play commands (AutoPlay, Show Hint, Play
// Hint) and the window timers that run every periodic job of the program
// on the window thread: looking for the game and monitoring it, stepping
// AutoPlay (read, decide, click), waiting for the solver, keeping the game
// in front, the play-time limit, the elapsed play time and hiding to the
// tray. The main window owns one and forwards its buttons and timers to
// it; what the window itself shows goes through the ControllerHost.
#pragma once

#include <cstdint>

#include "app/controller_host.h"
#include "app/elapsed_time.h"
#include "app/game_counter.h"
#include "core/types.h"
#include "core/actions.h"
#include "core/game_records.h"

namespace tk {

struct Context;
class Engine;
class GameScreen;
class NorvaneDisplay;
class StatusLine;

// The window timers, by number.
enum ControllerTimer : uint32_t {
    kTimerHideToTray = 103,
    kTimerMonitor = 104,
    kTimerPlayStep = 105,
    kTimerPlayLimit = 106,
    kTimerElapsed = 107,
    kTimerAllowElapsed = 108,
    kTimerKeepInFront = 109,
    kTimerHintSolver = 110,
    kTimerStepSolver = 112,
};

inline constexpr uint32_t kMonitorIntervalMs = 500;
inline constexpr uint32_t kFirstStepDelayMs = 500;
inline constexpr uint32_t kStepUnitMs = 301;  // times playSpeed
inline constexpr uint32_t kElapsedIntervalMs = 1000;
inline constexpr uint32_t kAllowElapsedAfterMs = 60000;
inline constexpr uint32_t kFrontCheckMs = 500;
inline constexpr uint32_t kFrontGraceMs = 3000;
inline constexpr uint32_t kSolverPollMs = 20;
inline constexpr uint32_t kHideToTrayDelayMs = 100;
inline constexpr uint32_t kHoldToStopMs = 3000;
inline constexpr float kHoldMoveTolerance = 15.0f;
inline constexpr uint32_t kPlayHintEmptyLimitMs = 3000;
inline constexpr int kPointerNudgeUp = 25;
// playTime 6: AutoPlay never stops by itself.
inline constexpr int kPlayTimeNever = 6;

// The window class and title of the support library's bug-report window;
// while it is open the game is left alone.
inline constexpr const char* kBugReportClass = "libBRDlg";
inline constexpr const char* kBugReportTitle = "Send Bug Report";

class PlayController {
public:
    PlayController(Context& ctx, GameScreen& screen, Engine& engine, NorvaneDisplay& display,
                   StatusLine& status, ControllerHost& host);
    PlayController(const PlayController&) = delete;
    PlayController& operator=(const PlayController&) = delete;

    // The controller's share of the main window's start-up: it takes the
    // window's timers, writes "Games: 0", and starts monitoring (every
    // 500 ms) and the one-minute wait before the elapsed time shows.
    void Start(WindowId mainWindow);

    // The buttons.
    void OnAutoPlay();
    void OnShowHint();
    void OnPlayHint();
    // Stops AutoPlay as holding the mouse button does; nothing when it is off.
    void StopAutoPlay();
    // Every timer of the main window; unknown numbers are ignored.
    void OnTimer(uint32_t id);

    // The minimise command with minimize-to-tray on: hide 100 ms later.
    void ScheduleHideToTray();

    // A play step, Show Hint or Play Hint may start; false while a play
    // step waits for the solver or clicks.
    bool readyForStep = true;
    // When Play Hint was pressed (tick count).
    uint32_t playHintStartTick = 0;
    // Timer 109 saw the game out of front and waits for its grace period.
    bool frontPending = false;
    // The hold watch: where the pointer was last seen to move, and when it
    // last moved or the primary button was last seen up.
    Point lastCursorPos{0, 0};
    uint32_t lastCursorMoveTick = 0;
    bool holdWatchStarted = false;

    GameCounter counter;
    ElapsedTime elapsed;

private:
    void MonitorStep();
    void PlayStep();
    // AutoPlay plays in the window it started in: once that window is
    // gone (closed, minimised, replaced by another) AutoPlay stops, as
    // when no game window is left, and the status line says so. True
    // when it stopped.
    bool StopIfGameLost();
    void ArmPlayTimeLimit();
    void UpdateStatistics(const ScreenState& state);
    uint32_t StepIntervalMs() const;
    void Arm(uint32_t id, uint32_t ms);
    void Kill(uint32_t id);

    void OnMonitorTimer();
    void OnPlayStepTimer();
    void HoldWatch();
    void OnKeepInFrontTimer();
    void OnHintSolverTimer();
    void OnStepSolverTimer();

    Context& ctx_;
    GameScreen& screen_;
    Engine& engine_;
    NorvaneDisplay& display_;
    StatusLine& status_;
    ControllerHost& host_;
    WindowId window_ = kNoWindow;
    // The locator's count of window changes when AutoPlay started.
    uint32_t playWindowChanges_ = 0;
};

}  // namespace tk
