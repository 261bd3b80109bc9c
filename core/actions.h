// What the engine asks to be done next.
#pragma once

#include <cstdint>
#include <vector>

namespace tk {

// Codes 0 to 24 act on the screen element at that screen-state position;
// 25 clicks the point (targetX, targetY). Empty: nothing to do now.
using ActionList = std::vector<int32_t>;

// The codes the engine and the performer treat apart from the others.
inline constexpr int32_t kActionCloseCross = 6;   // a pick panel's close cross
inline constexpr int32_t kActionPlayAgain = 16;   // the game-over screen's PLAY AGAIN
inline constexpr int32_t kActionFinishBar = 17;   // the play screen's yellow finish bar
inline constexpr int32_t kActionDrawAgain = 18;   // the play screen's gold draw-again bar
inline constexpr int32_t kActionTarget = 25;

}  // namespace tk
