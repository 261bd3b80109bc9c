/*
 * Makes a full pass over the board on each call and keeps nothing between calls, so a count
 * reflects the records as they stand.
 */
#include "engine/solver_scores.h"

namespace tk {

namespace {
// Cell 23 gives 17 / 18 = 0 and cell 24 gives 18 / 18 = 1. Ball 0 would also give 0, as -6 / 18
// truncates, so callers must rule out balls first.
int CardOf(int j) { return (j - kFirstCell) / kCellsPerCard; }
}  // namespace

int32_t MarkedInSameCard(const std::vector<mainType>& board, int j) {
    if (j < kFirstCell) return 0;
    int32_t count = 0;
    for (int i = kFirstCell; i < int(board.size()); ++i)
        if (CardOf(i) == CardOf(j) && board[i].marked) ++count;
    return count;
}

int32_t CountSameNumber(const std::vector<mainType>& board, int j) {
    if (j < kFirstCell || int(board.size()) <= kFirstCell || j >= int(board.size()) ||
        board[j].wild)
        return 0;
    int32_t count = 0;
    for (int i = kFirstCell; i < int(board.size()); ++i)
        if (board[i].number == board[j].number) ++count;
    return count;
}

MarkCounts CountMarked(const std::vector<mainType>& board, int32_t centreX) {
    MarkCounts counts;
    for (const auto& r : board) {
        if (!r.onBoard || !r.marked) continue;
        ++counts.total;
        // A record exactly on centreX counts in total only.
        if (r.x < centreX) ++counts.left;
        if (r.x > centreX) ++counts.right;
    }
    return counts;
}

}  // namespace tk
