/*
 * Counts a game once however often its Play Again button is read: the count disarms the counter,
 * and only a later reading without the button, with the game in front, arms it again.
 */
#include "app/game_counter.h"

#include <cstdio>

#include "app/status_line.h"
#include "game/screen_state_position.h"

namespace tk {

void GameCounter::UpdateStatistics(const ScreenState& state,
                                   const std::function<bool()>& isGameInFront,
                                   StatusLine& status) {
    if (ElementShown(state, StatePos::kPlayAgain)) {
        if (!gameCountArmed) return;
        gameCountArmed = false;
        ++gamesPlayed;
        char text[32];
        std::snprintf(text, sizeof text, "Games: %d", int(gamesPlayed));
        status.SetStatusText(kStatusGames, text, true);
        if (onCount) onCount(gamesPlayed);
        return;
    }
    if (isGameInFront && isGameInFront()) gameCountArmed = true;
}

}  // namespace tk
