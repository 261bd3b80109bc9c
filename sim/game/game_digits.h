// The game's numbers: one anti-aliased digit (or '*') of one of the game's
// digit fonts, centred in a field at a small random sub-pixel offset.
#pragma once

#include <vector>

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

// A digit left to the host to print with a real font over the picture,
// where and how large the masks would have drawn it.
struct PrintedDigit {
    int font = 0;
    char ch = 0;        // '0'..'9', or '*' for the balls' wild star
    Rect field;         // the field it is centred in
    ColorWord ink = 0;
    // Digit fonts: the pixel size and the pen position on the baseline of
    // the glyph the mask holds, in 1/64 pixel of the picture. Labels: the
    // digit's height and the top-left corner of its box, in 1/64 pixel.
    int size64 = 0;
    int x64 = 0, y64 = 0;
};

// Blends ch in ink over what the picture holds, centred in field (the
// glyph is chosen no taller than the field allows). With printed given,
// the glyph is not drawn but added there.
void DrawGameDigit(Bitmap& picture, int font, char ch, const Rect& field, ColorWord ink,
                   Random& rng, std::vector<PrintedDigit>* printed);

// The cards' wild symbol: a 1 with a short stroke on either side at the
// field's middle height, one blank column away from the 1. With printed
// given, the strokes are drawn and the 1 is added there.
void DrawWildSymbol(Bitmap& picture, const Rect& field, ColorWord ink, Random& rng,
                    std::vector<PrintedDigit>* printed);

}  // namespace tk::simgame
