// Resizing a picture by area averaging: each new pixel is the average of
// the source pixels it covers, each weighted by how much of it is covered.
#pragma once

#include "core/bitmap.h"

namespace tk {

// A width x height copy of source. An empty source or a size below 1
// gives an empty picture; the same size gives an exact copy.
Bitmap StretchAreaAverage(const Bitmap& source, int width, int height);

}  // namespace tk
