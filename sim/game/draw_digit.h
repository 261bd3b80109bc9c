// Draws the game's anti-aliased digits into a picture.
#pragma once

#include "core/bitmap.h"
#include "core/types.h"
#include "sim/game/digit_masks.h"

namespace tk::simgame {

// Blends the mask's ink over what the picture holds, with the mask's
// top-left pixel at (x, y). Pixels outside the picture are left out.
void DrawDigitMask(Bitmap& picture, const DigitMask& mask, int x, int y, ColorWord ink);

}  // namespace tk::simgame
