// Resizing a picture for showing it, each axis on its own: along an axis
// that shrinks, each new pixel is the average of the source pixels it
// covers, each weighted by how much of it is covered; along an axis that
// grows, a Catmull-Rom cubic through the four source pixels around the new
// pixel's centre, the edge pixels repeated outwards, held to 0..255. So a
// 2:1 shrink gives the exact average of each 2 x 2 block, and an edge stays
// where it was, sharp, at any ratio. For our window's pictures when it
// moves to a screen of another scale (the 200 % skin, 454 x 656, shrunk to
// 341 x 492 for 150 %): a few milliseconds, not for every frame.
#pragma once

#include "core/bitmap.h"

namespace tk {

// A width x height copy of source. An empty source or a size below 1
// gives an empty picture; the same size gives an exact copy.
Bitmap Resample(const Bitmap& source, int width, int height);

}  // namespace tk
