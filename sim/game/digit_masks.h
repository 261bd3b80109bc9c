// The anti-aliased digit masks the simulated game draws its numbers with,
// made by tools/make-glyphs into res/digit_masks.txt and built into the
// program from there (cmake/embed_digit_masks.cmake), in the file's order.
//
// Each mask is one character of one of the game's digit fonts, rendered
// at one of the sizes the game draws that font at, moved by a sub-pixel
// offset. alpha holds width * height characters, rows from the top, each
// a hexadecimal digit '0'..'f': the pixel's ink coverage in fifteenths.
// Drawn over paper colour P with ink colour K, a pixel of coverage c is
// P + (K - P) * c / 15 per channel. left and top place the mask relative
// to the pen position on the baseline: its top-left pixel is left pixels
// right of the pen and top pixels above the baseline.
#pragma once

#include <span>

namespace tk::simgame {

struct DigitMask {
    int font;   // the glyph table's font id of the reading that reads it
    char ch;    // '0'..'9' or '*'
    int size64;           // pixel size, in 1/64 pixel
    int dx64, dy64;       // sub-pixel offset, in 1/64 pixel (y downwards)
    int width, height;
    int left, top;
    const char* alpha;
};

std::span<const DigitMask> DigitMasks();

// Coverage of pixel (x, y) of the mask, 0..15.
inline int MaskCoverage(const DigitMask& m, int x, int y) {
    char c = m.alpha[y * m.width + x];
    return c <= '9' ? c - '0' : c - 'a' + 10;
}

}  // namespace tk::simgame
