// The play screen's number fields, from the game origin, and an empty
// play screen to print numbers on.
#pragma once

#include "game/screen_layout.h"
#include "tests/game_snapshot.h"

namespace tk::test {

// The cell of each kind of number field, from the origin.
inline OriginRect BallCellAt(int i) {
    const OriginPoint s = kBallShifts[size_t(i)];
    return {kBallCell.left + s.dx, kBallCell.top + s.dy, kBallCell.right + s.dx,
            kBallCell.bottom + s.dy};
}
inline OriginRect CardCellAt(int e) {
    const OriginPoint s = CardCellShift(e);
    return {kCardCell.left + s.dx, kCardCell.top + s.dy, kCardCell.right + s.dx,
            kCardCell.bottom + s.dy};
}
inline OriginRect GoalNumberAt(int k) {
    const OriginPoint p = kGoalNumberPoints[size_t(k)];
    return {p.dx - kGoalNumberHalf, p.dy - kGoalNumberHalf, p.dx + kGoalNumberHalf,
            p.dy + kGoalNumberHalf};
}

// The play screen's number fields, empty: black drawn-number circles,
// white card cells and goal numbers, plain goal boxes.
inline void DrawEmptyPlayFields(GameSnapshot& snap) {
    for (int i = 0; i < 6; ++i) snap.Fill(BallCellAt(i), 0x000000);
    for (int e = 0; e < 36; ++e) snap.Fill(CardCellAt(e), 0xFFFFFF);
    for (int k = 0; k < 12; ++k) snap.Fill(GoalNumberAt(k), 0xFFFFFF);
    for (const OriginRect& box : kGoalBoxes) snap.Fill(box, 0xC8B48C);
}

}  // namespace tk::test
