// Counts the games played from the screen states the controller reads:
// each appearance of the Play Again button is one game, provided the game
// was seen in front without the button since the last count.
#pragma once

#include <cstdint>
#include <functional>

#include "core/game_records.h"

namespace tk {

class StatusLine;

class GameCounter {
public:
    // Given every screen state the controller reads. isGameInFront is asked
    // only when the Play Again button is not shown. A count writes
    // "Games: N" into the status line's games slot.
    void UpdateStatistics(const ScreenState& state, const std::function<bool()>& isGameInFront,
                          StatusLine& status);

    // Called with the new total at each count.
    std::function<void(int32_t games)> onCount;

    int32_t gamesPlayed = 0;
    // The next Play Again button seen will be counted.
    bool gameCountArmed = true;
};

}  // namespace tk
