// Paints the page (848 x 600 at 100 % zoom) for the game's current screen:
// the game's canvas on the left, the site's side bar on the right.
#pragma once

#include <cstdint>
#include <vector>

#include "core/bitmap.h"
#include "sim/game/game_digits.h"
#include "sim/game/lotto_game.h"
#include "sim/game/picture_cache.h"

namespace tk::simgame {

// Largest colour change per channel the painter adds as noise; well
// inside the smallest tolerance any reader or detector uses.
inline constexpr int kColourNoise = 3;

class LottoPainter {
public:
    // noiseSeed decides the colour noise and the digits' sub-pixel places,
    // so one game state can be painted as many slightly different frames.
    // noise is the largest change per channel (0 for pictures in documents).
    // With printed given, the game's digits are left out of the picture
    // and listed there instead, for a host that prints them with a real
    // font over it (the wild symbol's strokes stay in the picture).
    Bitmap Paint(const LottoGame& game, uint32_t noiseSeed, int noise = kColourNoise,
                 std::vector<PrintedDigit>* printed = nullptr);
    // The same into a picture whose memory is reused.
    void PaintInto(Bitmap& page, const LottoGame& game, uint32_t noiseSeed, int noise = kColourNoise,
                   std::vector<PrintedDigit>* printed = nullptr);

private:
    PictureCache pictures_;
};

}  // namespace tk::simgame
