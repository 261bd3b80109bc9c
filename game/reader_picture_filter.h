// A quick test that narrows a loose template search before it runs.
//
// A picture cut from the game usually sits on a plain ground. Its pixels
// far from the ground colour (beyond twice the tolerance in some channel)
// are "telling": a placement that matches has all but the allowed misses
// of them matched, and each matched one lies over an area pixel whose
// colour is within the tolerance of that telling pixel. Counting, per
// window, the area pixels close to some telling colour (on a coarse
// colour grid, which only ever counts more) gives a bound no matching
// placement falls below; so does the same count for the largest family
// of alike telling colours alone, since the allowed misses may all fall
// in it. Placements under either bound cannot match, so
// searching only the windows of the others finds a match whenever the
// whole area holds one.
#pragma once

#include <vector>

#include "core/bitmap.h"
#include "core/types.h"

namespace tk {

// Parts of the area (area coordinates, inclusive), top to bottom, that
// together cover every placement able to match; none when no placement
// can. The whole area when the picture cannot be placed or tells too
// little.
std::vector<Rect> PlacesThatMayHold(const Bitmap& area, const Bitmap& picture, int tolerance,
                                    int allowed);

}  // namespace tk
