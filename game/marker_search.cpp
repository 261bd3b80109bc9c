/*
 * Maps a screen kind to its kMarkers entry and searches a window area for that entry's picture.
 */
#include "game/marker_search.h"

#include "imaging/template_search.h"

namespace tk {

const Marker* MarkerOf(ScreenKind kind) {
    for (const Marker& m : kMarkers)
        if (m.kind == kind) return &m;
    return nullptr;
}

bool FindMarkerAtOneToOne(const PixelSource& pixels, WindowId window, const Marker& m, const Rect& area,
                          Point& at) {
    // In kMarkers only kPlay, with 10 percent, takes the approximate search; the three entries
    // with 0 use FindImage.
    return m.approxPercent > 0 ? FindImageApprox(pixels, window, m.picture, m.tolerance, at, area.left, area.top,
                                                 area.right, area.bottom, false, false, m.approxPercent)
                               : FindImage(pixels, window, m.picture, m.tolerance, at, area.left, area.top,
                                           area.right, area.bottom, false, false);
}

}  // namespace tk
