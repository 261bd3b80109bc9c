/*
 * Picks the next click from a reading alone, never from the game itself. Buttons come first, then
 * pick lists, and only on the play screen (kind 5) matches, claims and the two bars.
 */
#include "sim/game/lotto_player.h"

#include "sim/game/lotto_layout.h"

namespace tk::simgame {

namespace {
// Zero means no number, so it matches nothing unless the item is wild. A wild item needs a ball
// with a number or a wild ball.
bool Matches(const mainType& item, const std::vector<mainType>& board) {
    if (item.marked || (item.number == 0 && !item.wild)) return false;
    for (int b = 0; b < 6 && b < int(board.size()); ++b) {
        const mainType& ball = board[b];
        if (ball.wild || (ball.number != 0 && (item.wild || ball.number == item.number))) return true;
    }
    return false;
}
}  // namespace

Point NextClick(const GameTruth& t, Random& rng) {
    for (int i = 0; i <= 16; ++i) {
        if (t.state[i] != 'X') continue;
        // Position 16 has no rectangle of its own here and uses that of entry 10.
        int entry = i == 16 ? 10 : i;
        return CentreOf(DetectorRect(entry, t.origin));
    }
    if (!t.pickList.empty()) return t.pickList[rng.Index(t.pickList.size())];
    if (!t.colorPickList.empty()) return t.colorPickList[rng.Index(t.colorPickList.size())];
    if (t.kind != 5) return kNoPoint;
    for (size_t j = 6; j < t.board.size(); ++j)
        if (Matches(t.board[j], t.board)) return Point{t.board[j].x, t.board[j].y};
    for (const auto& g : t.goals)
        if (Matches(g, t.board)) return Point{g.x + 8, g.y + 8};
    // Position 21 marks a running draw, so claims and bars wait.
    if (t.state[21] == 'X') return kNoPoint;
    if (!t.claimPoints.empty() && t.state[18] != 'X') return t.claimPoints[rng.Index(t.claimPoints.size())];
    if (t.state[18] == 'X') return CentreOf(DetectorRect(18, t.origin));
    if (t.state[17] == 'X') return CentreOf(DetectorRect(17, t.origin));
    return kNoPoint;
}

}  // namespace tk::simgame
