#include "engine/solver.h"

#include <algorithm>

#include "engine/solver_scores.h"

namespace tk {

namespace {

bool Numbered(const mainType& ball) { return ball.number != 0; }
bool Wild(const mainType& ball) { return ball.wild; }

// One step of the cell search: which balls and cells take part and how a
// candidate cell is scored.
struct CellStep {
    bool (*ball)(const mainType& ball);
    bool (*cell)(const mainType& cell, const mainType& ball);
    bool countSameNumber;  // score by equal numbers instead of daubs
};

// For every qualifying ball the best cell becomes the result, so the last
// ball with a candidate decides. Within a ball a higher score wins and a
// tie keeps the earlier cell, except that candidates scoring 0 replace one
// another until something better is seen.
Point CellStepResult(const std::vector<mainType>& board, const CellStep& step) {
    Point result = kNoPoint;
    for (const auto& ball : board) {
        if (ball.onBoard || !step.ball(ball)) continue;
        int32_t best = 0;
        for (int j = kFirstCell; j < int(board.size()); ++j) {
            if (!step.cell(board[j], ball)) continue;
            int32_t score = step.countSameNumber ? CountSameNumber(board, j)
                                                 : MarkedInSameCard(board, j);
            if (best == 0 || score > best) {
                result = {board[j].x, board[j].y};
                best = score;
            }
        }
    }
    return result;
}

Point CellSearch(const std::vector<mainType>& board, bool complete) {
    const CellStep steps[] = {
        {Numbered, [](const mainType& c, const mainType& b) { return c.number == b.number; },
         false},
        {Numbered, [](const mainType& c, const mainType&) { return c.wild; }, false},
        {Wild, [](const mainType& c, const mainType&) { return c.number != 0; }, !complete},
        {Wild, [](const mainType& c, const mainType&) { return c.wild; }, false},
    };
    Point result = kNoPoint;
    for (const auto& step : steps) {
        if (result != kNoPoint) break;
        result = CellStepResult(board, step);
    }
    return result;
}

// Goal numbers have no score: every open goal number that qualifies for a
// qualifying ball becomes the result, so the last one wins.
struct GoalStep {
    bool (*ball)(const mainType& ball);
    bool (*goal)(const mainType& goal, const mainType& ball);
};

Point GoalSearch(const std::vector<mainType>& board, const std::vector<mainType>& goals) {
    const GoalStep steps[] = {
        {Numbered, [](const mainType& g, const mainType& b) { return g.number == b.number; }},
        {Numbered, [](const mainType& g, const mainType&) { return g.wild; }},
        {Wild, [](const mainType& g, const mainType&) { return g.number != 0; }},
        {Wild, [](const mainType& g, const mainType&) { return g.wild; }},
    };
    Point result = kNoPoint;
    for (const auto& step : steps) {
        if (result != kNoPoint) break;
        for (const auto& ball : board) {
            if (ball.onBoard || !step.ball(ball)) continue;
            for (const auto& goal : goals)
                if (!goal.marked && step.goal(goal, ball)) result = {goal.x, goal.y};
        }
    }
    return result;
}

bool AnyClaimPoint(const std::vector<Point>& points, bool (*side)(int32_t x, int32_t centre),
                   int32_t centre) {
    return std::any_of(points.begin(), points.end(),
                       [&](const Point& p) { return side(p.x, centre); });
}

}  // namespace

Point Solve(const SolverInput& input, ClaimRequest& claims) {
    if (input.screen.size() < 19)
        throw std::invalid_argument("screen state shorter than 19 positions");
    const MarkCounts marks = CountMarked(input.board, input.boardCentreX);
    constexpr int32_t kAllCells = 36;

    Point result = kNoPoint;
    if (marks.total < kAllCells) result = CellSearch(input.board, input.complete);
    if (result == kNoPoint) result = GoalSearch(input.board, input.goals);
    if (result != kNoPoint) return result;

    const auto& claimPoints = input.claimPoints;
    if (input.complete && !claimPoints.empty()) {
        auto leftOf = [](int32_t x, int32_t centre) { return x < centre; };
        auto rightOf = [](int32_t x, int32_t centre) { return x > centre; };
        if (marks.left >= kCellsPerCard && AnyClaimPoint(claimPoints, leftOf, input.boardCentreX)) {
            claims.left = true;
            return kNoPoint;
        }
        if (marks.right >= kCellsPerCard &&
            AnyClaimPoint(claimPoints, rightOf, input.boardCentreX)) {
            claims.right = true;
            return kNoPoint;
        }
    }

    const bool element18 = input.screen[18] == 'X';
    if (!claimPoints.empty() && (marks.total >= kAllCells || !element18)) {
        claims.any = true;
        return kNoPoint;
    }
    if (element18) return kTargetDrawAgain;
    if (input.screen[17] == 'X') return kTargetFinishBar;
    return kNoPoint;
}

}  // namespace tk
