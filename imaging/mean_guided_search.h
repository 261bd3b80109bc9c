// A loose template search that skips the placements whose average colour
// is far from the template's. Where a picture must differ little from the
// page on the whole to count as found, a placement whose average colour is
// far from the picture's cannot count; on a large plain page a loose
// search spends most of its time proving exactly that, one pixel at a
// time. The average of the three channels together is what is compared
// (near for every placement whose channels are each near), from running
// sums of the area's rows, a few additions a placement.
#pragma once

#include "core/bitmap.h"
#include "core/types.h"
#include "imaging/capture.h"

namespace tk {

// Searches the area of the stored snapshot (window coordinates, inclusive)
// for the template as the loose search does (each channel within the
// tolerance, up to percent % of the pixels missing), at only those
// placements where the average colour under the template may differ from
// the template's by at most mostMeanDifference, the three channels'
// differences added (the test is made on some rows of placements and lets
// through what the rows between may have). Placements are visited four
// rows at a time from the top. The point is the template's centre.
// Nothing is found where the area reaches outside the snapshot.
bool FindTemplateNearMean(const PixelSource& source, const Bitmap& tmpl, int tolerance, int percent,
                          int mostMeanDifference, const Rect& area, Point& point);

}  // namespace tk
