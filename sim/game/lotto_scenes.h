// Named moments of the game, for pictures, the command line and tests:
// each stages a seeded game on one screen in a state typical of it.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "sim/game/lotto_game.h"

namespace tk::simgame {

struct Scene {
    const char* name;
    const char* about;
    const char* before;  // the scene the game usually shows just before
};

std::span<const Scene> Scenes();
const Scene* FindScene(const std::string& name);

// A game with that seed, staged at the scene.
LottoGame StageScene(const Scene& scene, uint32_t seed);

}  // namespace tk::simgame
