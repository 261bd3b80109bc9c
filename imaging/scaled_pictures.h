// The program's reference pictures as they look on a page shown at
// another scale (display scaling times page zoom): resampled once for
// each scale asked for, then kept for the run.
#pragma once

#include "core/bitmap.h"

namespace tk {

// The picture id resampled to round(size x scale) (at least 3 x 3),
// smoothed as a browser smooths a zoomed page; at scale 1 the picture
// itself. An empty picture when the number names none. Scales that give
// the same size and lie within a per cent share one picture. Safe to call
// from any thread; the reference stays valid for the run.
const Bitmap& ScaledResourcePicture(int id, double scale);

}  // namespace tk
