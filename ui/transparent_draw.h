// Drawing a picture onto another with pure white, RGB (255, 255, 255)
// exactly, left transparent.
#pragma once

#include "core/bitmap.h"

namespace tk {

inline constexpr ColorWord kTransparentWhite = RgbOf(255, 255, 255);

// Draws source at its own size with its top-left corner at (x, y); white
// pixels leave the destination as it was. Whatever falls outside the
// destination is dropped.
void DrawTransparent(Bitmap& destination, const Bitmap& source, int x, int y);

// The same, with source first resized to width x height by area
// averaging; a resized pixel counts as transparent only when it comes out
// pure white.
void DrawTransparentStretched(Bitmap& destination, const Bitmap& source, int x, int y, int width,
                              int height);

}  // namespace tk
