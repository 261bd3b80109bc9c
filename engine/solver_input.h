// What one solver run works on: copies taken on the window thread when the
// run starts, so the run never reads anything the window thread changes.
#pragma once

#include <cstdint>
#include <vector>

#include "core/types.h"
#include "core/game_records.h"

namespace tk {

struct SolverInput {
    ScreenState screen;             // positions 17 and 18 are read
    std::vector<mainType> board;    // 6 balls, then the 36 cells
    std::vector<mainType> goals;    // 12 goal numbers
    std::vector<Point> claimPoints;
    int32_t boardCentreX = -1;      // left of it is the left card's side
    bool complete = true;           // play for the complete fifth goal
};

// The requests a run may make instead of naming a point.
struct ClaimRequest {
    bool any = false;    // a random claim point
    bool left = false;   // the first claim point left of the board centre
    bool right = false;  // the first claim point right of it
};

}  // namespace tk
