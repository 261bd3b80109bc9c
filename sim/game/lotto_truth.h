// What a correct reading of one frame of the game must give: the screen
// kind, the game origin, the 26-position screen state and the reader's
// lists, in window coordinates, with the program's default settings
// ("complete" on) and no card reset pending.
#pragma once

#include <vector>

#include "core/types.h"
#include "core/game_records.h"
#include "core/reading_json.h"
#include "sim/game/lotto_game.h"

namespace tk::simgame {

using GameTruth = Reading;

struct ShotConditions {
    Point pageOrigin{0, 0};  // the page's top-left corner in window coordinates
    // Only a Chrome window gives the site's screens (kinds 8 and 9) an
    // origin: the program falls back to the side bar it measured there.
    bool chrome = true;
    int zoom = 100;          // any other zoom hides every marker
};

GameTruth TruthOf(const LottoGame& game, const ShotConditions& conditions);

}  // namespace tk::simgame
