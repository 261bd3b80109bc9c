// The move engine: turns a screen state and what the reader read into the
// next action, and runs the solver for the play screen in the background.
#pragma once

#include <vector>

#include "core/context.h"
#include "core/actions.h"
#include "core/game_records.h"

namespace tk {

class Engine {
public:
    explicit Engine(Context& context);
    virtual ~Engine() = default;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // No target: (-1, -1).
    void ClearTarget();

    // The next action for this screen state: an empty list or exactly one
    // code. May start the solver; then solverBusy is already set on return
    // and the list is empty. Throws std::invalid_argument, choosing
    // nothing, when state is shorter than 19 positions.
    ActionList Decide(ScreenState state);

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
    ActionList AnswerFromTarget() const;

    Context& ctx_;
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
