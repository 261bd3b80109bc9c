// The search for the next spot to click on the play screen: a card cell
// first (on the card closest to full), then a goal number, else a request
// to claim a goal or to press screen element 18 or 17.
#pragma once

#include <stdexcept>

#include "core/play_state.h"
#include "core/types.h"
#include "engine/solver_input.h"

namespace tk {

// The point to click, kNoPoint, kTargetDrawAgain or kTargetFinishBar; sets
// the claim requests when it asks for a claim point instead (and then
// returns kNoPoint). Throws std::invalid_argument when input.screen is
// too short to hold position 18.
Point Solve(const SolverInput& input, ClaimRequest& claims);

}  // namespace tk
