// Reading one position of a ScreenState.
#pragma once

#include <stdexcept>
#include <string>

#include "core/game_records.h"

namespace tk {

// Positions the controller and the hint panel name: the game-over
// screen's Play Again button, and the play screen's yellow finish bar and
// gold draw-again bar.
inline constexpr size_t kPlayAgainPosition = 16;
inline constexpr size_t kFinishBarPosition = 17;
inline constexpr size_t kDrawAgainPosition = 18;

// Whether the element at position shows ('X'). A state too short to have
// that position is the caller's error (the reader always builds 26).
inline bool ElementShown(const ScreenState& state, size_t position) {
    if (position >= state.size())
        throw std::invalid_argument("screen state has no position " + std::to_string(position));
    return state[position] == 'X';
}

}  // namespace tk
