// What the engine asks to be done next.
#pragma once

#include <cstdint>
#include <vector>

namespace tk {

// Codes 0 to 24 act on the screen element at that screen-state position;
// 25 clicks the point (targetX, targetY). Empty: nothing to do now.
using ActionList = std::vector<int32_t>;

inline constexpr int32_t kActionTarget = 25;

}  // namespace tk
