// The JSON shape in which the tool prints what a reading of the game gives
// (or must give): kind, origin, state and the reader's lists.
#pragma once

#include <string>

#include "sim/game/lotto_truth.h"

namespace tk::tool {

std::string TruthJson(const simgame::GameTruth& truth);

}  // namespace tk::tool
