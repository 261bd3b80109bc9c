// A simple player that chooses its next click from what a correct reading
// of the screen gives, in the order the program's engine uses: the first
// element among positions 0 to 16, a pick-list point, a matching card cell
// or goal number, a claim once no draws remain, the gold bar, the yellow
// bar. It drives the game to any moment of play for pictures and tests.
#pragma once

#include "core/random.h"
#include "sim/game/lotto_truth.h"

namespace tk::simgame {

// The page point to click next, or (-1, -1) when there is nothing to do.
// truth must have been taken with the page at (0, 0).
Point NextClick(const GameTruth& truth, Random& rng);

}  // namespace tk::simgame
