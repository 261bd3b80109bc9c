// The move engine: turns a screen state and what the reader read into the
// next action, and runs the solver for the play screen in the background.
#pragma once

#include <cstdint>
#include <vector>

#include "core/actions.h"
#include "core/game_records.h"
#include "core/play_state.h"
#include "core/random.h"
#include "platform/platform.h"
#include "settings/settings.h"

namespace tk {

class Engine {
public:
    // Reads the reader's lists (and empties the claim points it has given
    // up on) and the settings; writes the solver's
    // hand-over fields of play; starts the solver on the platform's
    // threads; picks at random from the program's random source.
    Engine(Platform& platform, PlayState& play, ReaderLists& reader,
           const Settings& settings, Random& random);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // No target: (-1, -1).
    void ClearTarget();

    // The next action for this screen state: an empty list or exactly one
    // code. May start the solver; then solverBusy is already set on return
    // and the list is empty. Throws std::invalid_argument, choosing
    // nothing, when state is shorter than 19 positions. The list stays
    // valid until the next call.
    const ActionList& Decide(const ScreenState& state);

    // Different lengths, or some pair at the same index differing in
    // number or wild (marked, onBoard and the point do not count).
    static bool RecordsDiffer(const std::vector<mainType>& a, const std::vector<mainType>& b);
    static void CopyRecords(const std::vector<mainType>& source, std::vector<mainType>& destination);

private:
    bool SolverBusy() const;
    void SetTarget(const Point& p);
    // True when anything the solver looks at differs from its last start.
    bool Changed();
    void StartSolver();
    // Decide's choice: one action code, or kNoAction.
    static constexpr int32_t kNoAction = INT32_MIN;
    int32_t Choose(const ScreenState& state);
    int32_t AnswerFromTarget() const;

    Platform& platform_;
    PlayState& play_;
    ReaderLists& reader_;
    const Settings& settings_;
    Random& random_;
    // What the last Decide chose; its memory is reused.
    ActionList decided_;
    // The target was chosen from a pick list, not by the solver or a claim.
    bool targetFromPickList_ = false;
    // What the last Decide that ran while the solver was idle saw.
    ScreenState screenSnapshot_;
    std::vector<mainType> boardSnapshot_;
    std::vector<mainType> goalsSnapshot_;
    // The snapshots as they were when the solver was last started.
    // screenAtSolve_ is emptied whenever a screen element is acted on.
    ScreenState screenAtSolve_;
    std::vector<mainType> boardAtSolve_;
    std::vector<mainType> goalsAtSolve_;
};

}  // namespace tk
