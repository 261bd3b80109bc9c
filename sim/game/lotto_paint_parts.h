// The painter's parts, one per group of screens.
#pragma once

#include <vector>

#include "core/bitmap.h"
#include "core/random.h"
#include "sim/game/game_digits.h"
#include "sim/game/lotto_game.h"
#include "sim/game/picture_cache.h"

namespace tk::simgame {

struct PaintJob {
    const LottoGame& game;
    Bitmap& page;
    PictureCache& pictures;
    Random& rng;
    // Where the digits go when the host prints them itself (null: drawn).
    std::vector<PrintedDigit>* printed = nullptr;
};

void PaintSideBar(PaintJob& job);
void PaintIntro(PaintJob& job);
void PaintSiteLoading(PaintJob& job);
void PaintSiteInterstitial(PaintJob& job);
void PaintPlay(PaintJob& job);
void PaintDialog(PaintJob& job);
void PaintPickPanel(PaintJob& job);
void PaintPyramid(PaintJob& job);

// The colour of a picture's top-left pixel (its background).
ColorWord CornerColour(PictureCache& pictures, int id);

}  // namespace tk::simgame
