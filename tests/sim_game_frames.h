// Frames of the simulated game for the tests, and searches in them that
// follow the detectors' pictures, tolerances and mismatch allowances.
#pragma once

#include <string>
#include <vector>

#include "core/bitmap.h"
#include "sim/desktop/browser_shot.h"
#include "sim/game/lotto_game.h"
#include "sim/game/lotto_truth.h"

namespace tk::test {

struct GameFrame {
    std::string scene;
    simgame::LottoGame game;
    simdesk::BrowserShot shot;
    simgame::GameTruth truth;
};

// The named scene of the seeded game in a browser window at 100 %.
GameFrame ShootScene(const std::string& scene, uint32_t seed,
                     simdesk::BrowserKind browser = simdesk::BrowserKind::kChrome);
// The frame of a game in whatever state it is.
GameFrame ShootGame(const simgame::LottoGame& game, uint32_t noiseSeed, int zoom = 100,
                    simdesk::BrowserKind browser = simdesk::BrowserKind::kChrome);

// How the program searches for one picture: exact (percent < 0) or
// approximate with that share of pixels allowed to miss, at a tolerance.
struct Search {
    int picture;
    int tolerance;
    int percent;
};
// The picture inside the area (window coordinates, inclusive); the found
// point (the match's centre) in window coordinates.
bool FindIn(const Bitmap& shot, const Search& search, const Rect& area, Point& found);
// The row search of the pick screens: every hit of the first row (in the
// order given) that has any, each spoiled after it is found.
std::vector<Point> RowSearch(const Bitmap& shot, int picture, int tolerance, const std::vector<Rect>& rows);
int CountIn(const Bitmap& shot, uint32_t rrggbb, int tolerance, const Rect& area);

}  // namespace tk::test
