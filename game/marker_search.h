// Looking for one of the game's markers at 1:1 (one screen pixel per page
// pixel), with the marker's own tolerance and share of pixels allowed to
// differ: the search discovery makes, and the one that tells a page at
// 1:1 from a page at another scale.
#pragma once

#include "core/types.h"
#include "game/markers.h"
#include "imaging/capture.h"

namespace tk {

// The marker for a screen kind; null where none names it.
const Marker* MarkerOf(ScreenKind kind);

// The marker in the area (window coordinates, inclusive); at is its centre.
bool FindMarkerAtOneToOne(const PixelSource& pixels, WindowId window, const Marker& m, const Rect& area,
                          Point& at);

}  // namespace tk
