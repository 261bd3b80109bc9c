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

#include <cstdint>
#include <vector>

#include "core/bitmap.h"
#include "core/types.h"

namespace tk {

// An area's pixels on the filter's coarse colour grid: made once for an
// area and shared by the filters of every picture searched in it. Its
// buffer is reused from area to area.
class GridArea {
public:
    void Set(const Bitmap& area);
    int Width() const { return w_; }
    int Height() const { return h_; }
    const uint16_t* Row(int y) const { return cells_.data() + size_t(y) * size_t(w_); }

private:
    int w_ = 0, h_ = 0;
    std::vector<uint16_t> cells_;
};

// The test made for one picture, tolerance and allowance, kept to be
// applied to area after area; its buffers are reused, so that a warm
// filter allocates nothing.
class PictureFilter {
public:
    PictureFilter(const Bitmap& picture, int tolerance, int allowed);

    // As PlacesThatMayHold; the list stays valid until the next call.
    const std::vector<Rect>& Places(const Bitmap& area);
    const std::vector<Rect>& Places(const GridArea& area);

private:
    // Per placement of the picture: the area pixels under it that fall in
    // a marked grid cell, from a table of sums made for the area.
    void CountWindows(uint8_t mark, const GridArea& area, std::vector<int>& sums) const;

    // Marks of a grid cell: close to some telling colour; close to one of
    // the largest family's (always also close to some).
    static constexpr uint8_t kCloseToAll = 1, kCloseToAlike = 2;

    int w_ = 0, h_ = 0;
    bool usable_ = false;     // the picture tells enough to filter at all
    int need_ = 0;            // telling pixels a match must have close
    int needAlike_ = 0;       // of them, in the largest family
    std::vector<uint8_t> marks_;  // per grid cell
    GridArea grid_;  // for Places of a picture
    std::vector<int> allSums_, alikeSums_;
    std::vector<Rect> parts_;
};

// Parts of the area (area coordinates, inclusive), top to bottom, that
// together cover every placement able to match; none when no placement
// can. The whole area when the picture cannot be placed or tells too
// little.
std::vector<Rect> PlacesThatMayHold(const Bitmap& area, const Bitmap& picture, int tolerance,
                                    int allowed);

}  // namespace tk
