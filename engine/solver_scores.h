// Counts over the board records that the solver scores its candidates with.
// Records 0 to 5 are the balls; cell j (j >= 6) is on card (j - 6) / 18.
#pragma once

#include <cstdint>
#include <vector>

#include "core/game_records.h"

namespace tk {

inline constexpr int kFirstCell = 6;
inline constexpr int kCellsPerCard = 18;

// Daubed cells on cell j's card; 0 for a ball index.
int32_t MarkedInSameCard(const std::vector<mainType>& board, int j);

// Cells whose number equals cell j's, j included; 0 for a ball index, a
// wild cell, or a board without cells.
int32_t CountSameNumber(const std::vector<mainType>& board, int j);

struct MarkCounts {
    int32_t total = 0;
    int32_t left = 0;   // x below the board centre
    int32_t right = 0;  // x above the board centre
};

// Daubed records (onBoard and marked) in all, left and right of centreX.
MarkCounts CountMarked(const std::vector<mainType>& board, int32_t centreX);

}  // namespace tk
