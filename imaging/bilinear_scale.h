// Resizing a picture the way a browser draws a zoomed page: each new
// pixel is mixed from the four source pixels around its centre.
#pragma once

#include "core/bitmap.h"

namespace tk {

// Scales src to fill dst (which keeps its size); nothing happens when
// either is empty.
void ScaleBilinear(const Bitmap& src, Bitmap& dst);

}  // namespace tk
