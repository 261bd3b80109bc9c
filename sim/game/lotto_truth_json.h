// The JSON shape in which what a reading of the game gives (or must give)
// is printed and logged: kind, origin, state and the reader's lists.
#pragma once

#include <string>

#include "sim/game/lotto_truth.h"

namespace tk::simgame {

// One line, ending in a newline.
std::string TruthJson(const GameTruth& truth);

}  // namespace tk::simgame
