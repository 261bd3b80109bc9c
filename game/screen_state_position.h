// The positions of a ScreenState and reading one of them.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

#include "core/game_records.h"

namespace tk {

// What each position of the screen state stands for; the detector of a
// position looks for that element. Positions not named here have no
// detector and stay '.'.
namespace StatePos {
inline constexpr size_t kContinue = 1;         // the site interstitial's CONTINUE
inline constexpr size_t kArrowTile = 2;        // the play screen's continue arrow after a bonus
inline constexpr size_t kStart = 3;            // START
inline constexpr size_t kNoThanks = 5;         // NO THANKS to the extra draw
inline constexpr size_t kCloseCross = 6;       // a pick panel's close cross
inline constexpr size_t kCollect = 7;          // COLLECT the bonus
inline constexpr size_t kTakeBonus = 8;        // TAKE BONUS
inline constexpr size_t kOk = 9;               // the tally's OK
inline constexpr size_t kPlayAgainArea = 10;   // where PLAY AGAIN is looked for
inline constexpr size_t kExtraDraw = 11;       // PLAY one more draw
inline constexpr size_t kContinueGame = 12;    // CONTINUE GAME / BACK TO GAME
inline constexpr size_t kPlayAgain = 16;       // the game-over screen's PLAY AGAIN
inline constexpr size_t kFinishBar = 17;       // the play screen's yellow finish bar
inline constexpr size_t kDrawAgain = 18;       // the play screen's gold draw-again bar
inline constexpr size_t kCharacterPanel = 20;  // the character pick panel
inline constexpr size_t kDrawAnimation = 21;   // the dark arrow while new balls are drawn
inline constexpr size_t kTilePanel = 22;       // the tile pick panel
inline constexpr size_t kFiveDrawsLeft = 23;   // the draws-left tile showing 5
}  // namespace StatePos

// Whether the element at position shows ('X'). A state too short to have
// that position is the caller's error (the reader always builds 26).
inline bool ElementShown(const ScreenState& state, size_t position) {
    if (position >= state.size())
        throw std::invalid_argument("screen state has no position " + std::to_string(position));
    return state[position] == 'X';
}

}  // namespace tk
