// The run-time flags the floors of the program share: the controller's
// play mode, discovery's and the performer's flags, and the solver's
// hand-over. One instance lives in the run's Context.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "core/types.h"

namespace tk {

// The solver's answers that are not a point of the board: press the gold
// draw-again bar (element 18) or the yellow finish bar (element 17).
inline constexpr Point kTargetDrawAgain{-7, -7};
inline constexpr Point kTargetFinishBar{-8, -8};

// The fields the solver thread writes. They live in a block of their own,
// shared with a running solver, so that a solver still running when the
// program ends writes into memory it keeps alive itself.
struct SolverHandOver {
    // The solver thread is running. Cleared by the solver as its last act
    // with release ordering; read with acquire ordering.
    std::atomic<bool> solverBusy{false};
    // The point to click; (-1, -1) none; kTargetDrawAgain and
    // kTargetFinishBar ask for the screen elements 18 and 17.
    std::atomic<int32_t> targetX{-1};
    std::atomic<int32_t> targetY{-1};
    // The solver asks for a random claim point, the first one left of the
    // board centre, or the first one right of it.
    std::atomic<bool> claimAny{false};
    std::atomic<bool> claimLeft{false};
    std::atomic<bool> claimRight{false};
};

struct PlayState {
    PlayState() = default;
    PlayState(const PlayState&) = delete;
    PlayState& operator=(const PlayState&) = delete;

    // --- play controller ---
    bool autoPlay = false;      // AutoPlay is running
    bool playHintMode = false;  // the running AutoPlay stops after one move
    WindowId mainWindow = kNoWindow;  // our own main dialog

    // --- game discovery and the action performer ---
    // A new browser window was adopted and its zoom reset is still pending.
    bool newWindowSettling = false;
    // One target was clicked too often: the play screen's records are
    // thrown away until the performer or another screen clears this.
    bool cardResetPending = false;

    // --- engine ---
    std::shared_ptr<SolverHandOver> solverHandOver = std::make_shared<SolverHandOver>();
    std::atomic<bool>& solverBusy = solverHandOver->solverBusy;
    std::atomic<int32_t>& targetX = solverHandOver->targetX;
    std::atomic<int32_t>& targetY = solverHandOver->targetY;
    std::atomic<bool>& claimAny = solverHandOver->claimAny;
    std::atomic<bool>& claimLeft = solverHandOver->claimLeft;
    std::atomic<bool>& claimRight = solverHandOver->claimRight;
    // Number of claim points when the solver was last started.
    int32_t claimCountAtSolve = 0;
    // The options were confirmed; the next Decide restarts the solver.
    bool engineRefresh = false;
};

}  // namespace tk
