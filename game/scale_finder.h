// Looking for the game at other scales than one screen pixel per page
// pixel: the markers resampled to each scale a browser may show the page
// at (display scaling times page zoom) and searched for in the window's
// snapshot, a band of the window's rows a call, so that a game shown
// zoomed or on a scaled display is found and its scale measured while no
// call costs much more than the search at 1:1 does.
#pragma once

#include <span>
#include <vector>

#include "core/types.h"
#include "game/screen_kind.h"
#include "imaging/capture.h"

namespace tk {

struct ScaledSighting {
    double scale = 1;  // screen pixels per page pixel
    Point at{-1, -1};  // the marker's centre, window coordinates
    ScreenKind kind = ScreenKind::kNone;
};

// The scales worth trying, from 1/4 to 3, nearest to 1 first, 1 itself
// left out: the browser's zoom levels (steps; Chromium's when it has
// none) times the display scale, or times every usual display scale when
// the display's is not known (display 0).
std::vector<double> CandidateScales(std::span<const double> steps, double display);

class ScaleFinder {
public:
    // Starts over with these scales.
    void Start(std::vector<double> scales);
    void Stop() { scales_.clear(); }
    bool Running() const { return !scales_.empty(); }

    // Searches the next band of the area (window coordinates, inclusive)
    // for every marker at the current scale: the marker's top-left corner
    // in the band's rows, the marker wholly inside the area. After a
    // scale's last band the next scale, going round the list. On a
    // sighting the scale is measured more closely among the neighbouring
    // candidates (or is 1 where the marker is also found at 1:1 around
    // it) and the finder starts over at the first scale next time.
    bool Step(const PixelSource& pixels, WindowId window, const Rect& area, ScaledSighting& out);
    // Every scale was searched over the whole area since the start or the
    // last sighting.
    bool RoundDone() const { return roundDone_; }
    // How many bands a scale's search of the area takes: its rows split
    // into that many of equal height (the last one may be shorter).
    static int BandsOf(const Rect& area);

    // Every marker at one scale in the area.
    static bool FindAt(const PixelSource& pixels, WindowId window, const Rect& area, double scale,
                       ScaledSighting& out);

private:
    // The candidate near the sighting's scale that its marker matches best.
    double Refine(const PixelSource& pixels, WindowId window, const ScaledSighting& seen) const;

    std::vector<double> scales_;
    size_t scale_ = 0;  // the scale being searched
    int band_ = 0;      // its next band
    bool roundDone_ = false;
};

}  // namespace tk
