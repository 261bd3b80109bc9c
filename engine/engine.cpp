#include "engine/engine.h"

#include <memory>
#include <stdexcept>

#include "engine/solver.h"

namespace tk {

namespace {

constexpr size_t kDecidedPositions = 17;  // elements 0 to 16 are acted on here
constexpr size_t kSolverPositions = 19;   // the solver reads 17 and 18

// The first point of points whose x is on the wanted side of centre.
bool FirstOnSide(const std::vector<Point>& points, int32_t centre, bool left, Point& found) {
    for (const auto& p : points) {
        if (left ? p.x < centre : p.x > centre) {
            found = p;
            return true;
        }
    }
    return false;
}

}  // namespace

Engine::Engine(Platform& platform, PlayState& play, ReaderLists& reader,
               const Settings& settings, Random& random)
    : platform_(platform), play_(play), reader_(reader), settings_(settings), random_(random) {
    ClearTarget();
}

void Engine::ClearTarget() { SetTarget(kNoPoint); }

void Engine::SetTarget(const Point& p) {
    targetFromPickList_ = false;
    play_.targetY.store(p.y, std::memory_order_relaxed);
    play_.targetX.store(p.x, std::memory_order_relaxed);
}

bool Engine::SolverBusy() const { return play_.solverBusy.load(std::memory_order_acquire); }

bool Engine::RecordsDiffer(const std::vector<mainType>& a, const std::vector<mainType>& b) {
    if (a.size() != b.size()) return true;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].number != b[i].number || a[i].wild != b[i].wild) return true;
    return false;
}

void Engine::CopyRecords(const std::vector<mainType>& source, std::vector<mainType>& destination) {
    destination = source;
}

bool Engine::Changed() {
    bool changed = screenAtSolve_ != screenSnapshot_;
    changed |= RecordsDiffer(boardSnapshot_, boardAtSolve_);
    changed |= play_.engineRefresh;
    play_.engineRefresh = false;  // consumed, busy or not
    changed |= int32_t(reader_.ClaimPoints.size()) != play_.claimCountAtSolve;
    changed |= RecordsDiffer(goalsSnapshot_, goalsAtSolve_);
    return changed;
}

const ActionList& Engine::Decide(const ScreenState& state) {
    if (state.size() < kSolverPositions)
        throw std::invalid_argument("screen state shorter than 19 positions");
    const int32_t action = Choose(state);
    decided_.clear();
    if (action != kNoAction) decided_.push_back(action);
    return decided_;
}

int32_t Engine::Choose(const ScreenState& state) {
    PlayState& play = play_;
    ReaderLists& reader = reader_;

    // While the solver runs it reads the snapshots, so they stay as they are.
    if (!SolverBusy()) {
        CopyRecords(reader.Board, boardSnapshot_);
        CopyRecords(reader.Goals, goalsSnapshot_);
        screenSnapshot_ = state;
    }
    const bool changed = Changed();

    for (size_t i = 0; i < kDecidedPositions; ++i) {
        if (state[i] == 'X') {
            screenAtSolve_.clear();
            ClearTarget();
            return int32_t(i);
        }
    }

    for (const auto* picks : {&reader.PickList, &reader.ColorPickList}) {
        if (picks->empty()) continue;
        SetTarget((*picks)[random_.Index(picks->size())]);
        targetFromPickList_ = true;
        return kActionTarget;
    }

    auto& claimPoints = reader.ClaimPoints;
    const int32_t centre = reader.BoardCentre.x;
    for (bool left : {true, false}) {
        const bool asked = left ? play.claimLeft.load(std::memory_order_relaxed)
                                : play.claimRight.load(std::memory_order_relaxed);
        if (claimPoints.empty() || !asked) continue;
        Point p;
        if (FirstOnSide(claimPoints, centre, left, p)) {
            SetTarget(p);  // the flag stays set: the next call claims again
            return kActionTarget;
        }
        claimPoints.clear();
    }

    bool restart;
    if (claimPoints.empty()) {
        restart = play.claimAny.load(std::memory_order_relaxed) ||
                  play.claimLeft.load(std::memory_order_relaxed) || changed;
        play.claimAny.store(false, std::memory_order_relaxed);
        play.claimLeft.store(false, std::memory_order_relaxed);
        play.claimRight.store(false, std::memory_order_relaxed);
    } else if (play.claimAny.load(std::memory_order_relaxed)) {
        SetTarget(claimPoints[random_.Index(claimPoints.size())]);
        return kActionTarget;
    } else {
        restart = changed;
    }

    if (restart && !SolverBusy()) StartSolver();
    // A point picked from a panel's list belongs to the reading that
    // offered it: once the list is gone (the panel closed, the game moved
    // on) clicking it again would land on whatever shows there now.
    if (targetFromPickList_) ClearTarget();
    return AnswerFromTarget();
}

void Engine::StartSolver() {
    PlayState& play = play_;
    screenAtSolve_ = screenSnapshot_;
    CopyRecords(boardSnapshot_, boardAtSolve_);
    CopyRecords(goalsSnapshot_, goalsAtSolve_);
    play.claimCountAtSolve = int32_t(reader_.ClaimPoints.size());

    // The run owns copies of everything it reads and the block it writes,
    // so it stays safe even if it outlives this engine and the context.
    auto input = std::make_shared<SolverInput>();
    input->screen = screenSnapshot_;
    input->board = boardSnapshot_;
    input->goals = goalsSnapshot_;
    input->claimPoints = reader_.ClaimPoints;
    input->boardCentreX = reader_.BoardCentre.x;
    input->complete = settings_.complete;
    std::shared_ptr<SolverHandOver> out = play.solverHandOver;

    ClearTarget();
    out->solverBusy.store(true, std::memory_order_release);
    bool started = platform_.StartThread([input, out] {
        ClaimRequest claims;
        const Point p = Solve(*input, claims);
        if (claims.any) out->claimAny.store(true, std::memory_order_relaxed);
        if (claims.left) out->claimLeft.store(true, std::memory_order_relaxed);
        if (claims.right) out->claimRight.store(true, std::memory_order_relaxed);
        out->targetY.store(p.y, std::memory_order_relaxed);
        out->targetX.store(p.x, std::memory_order_relaxed);
        out->solverBusy.store(false, std::memory_order_release);
    });
    if (!started) {
        out->solverBusy.store(false, std::memory_order_release);
        screenAtSolve_.clear();  // nothing was solved: the next call tries again
    }
}

int32_t Engine::AnswerFromTarget() const {
    // A running solver may have written one half of its point only.
    if (SolverBusy()) return kNoAction;
    const Point target{play_.targetX.load(std::memory_order_relaxed),
                       play_.targetY.load(std::memory_order_relaxed)};
    if (target.x > -1 && target.y > -1) return kActionTarget;
    if (target == kTargetDrawAgain) return kActionDrawAgain;
    if (target == kTargetFinishBar) return kActionFinishBar;
    return kNoAction;
}

}  // namespace tk
