// Small drawing operations the simulated game and site paint with.
#pragma once

#include "core/bitmap.h"
#include "core/random.h"
#include "core/types.h"

namespace tk::simgame {

// Pixels left to right of row y (clipped to the picture), as FillRect
// fills a rectangle one row high.
void FillRow(Bitmap& b, int y, int left, int right, ColorWord c);
// Top to bottom from one colour to the other.
void FillGradient(Bitmap& b, const Rect& r, ColorWord top, ColorWord bottom);
// A rectangle with its corners rounded by radius (anti-aliased edge).
void FillRoundRect(Bitmap& b, const Rect& r, int radius, ColorWord c);
// An anti-aliased disc.
void FillDisc(Bitmap& b, double cx, double cy, double radius, ColorWord c);
// A ring (anti-aliased) between two radii.
void FillRing(Bitmap& b, double cx, double cy, double inner, double outer, ColorWord c);
// Copies the picture with its top-left corner at (x, y).
void Paste(Bitmap& b, const Bitmap& picture, int x, int y);
// Short bars that read as a line of words from a distance.
void DrawWords(Bitmap& b, int x, int y, int width, int height, ColorWord ink);
// Moves every channel of every pixel by up to amount either way.
void AddNoise(Bitmap& b, int amount, Random& rng);
// c moved part of the way (0..1) towards other.
ColorWord Mix(ColorWord c, ColorWord other, double part);

}  // namespace tk::simgame
