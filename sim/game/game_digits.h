// The game's numbers: one anti-aliased digit (or '*') of one of the game's
// digit fonts, centred in a field at a small random sub-pixel offset.
#pragma once

#include "core/bitmap.h"
#include "core/random.h"
#include "core/types.h"

namespace tk::simgame {

// The fonts the game prints with, by the number the recogniser knows them
// under: light digits of the drawn balls, dark digits of cards and goals.
inline constexpr int kBallFont = 2002;
inline constexpr int kCardFont = 2004;
// Small plain digits of labels no reader reads with the glyph table.
inline constexpr int kLabelFont = 0;

// Blends ch in ink over what the picture holds, centred in field (the
// glyph is chosen no taller than the field allows).
void DrawGameDigit(Bitmap& picture, int font, char ch, const Rect& field, ColorWord ink,
                   Random& rng);

// The cards' wild symbol: a 1 with a short stroke on either side at the
// field's middle height, one blank column away from the 1.
void DrawWildSymbol(Bitmap& picture, const Rect& field, ColorWord ink, Random& rng);

}  // namespace tk::simgame
