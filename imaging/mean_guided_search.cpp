#include "imaging/mean_guided_search.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "imaging/colour_planes.h"
#include "imaging/placement_search.h"
#include "imaging/template_search.h"

namespace tk {
namespace {

// The sums of the three channels together over every rectangle of an
// area of a picture, from one table of running sums. The searches of one
// snapshot share it: it is built again only for another picture, or for
// an area it does not hold. The sums go round past 2^32; a rectangle's
// sum, a difference of four of them, comes out right all the same as long
// as it is itself below 2^32.
class BrightnessSums {
public:
    // Holds at least the area (inside the picture) from now on.
    void Cover(const Bitmap& picture, const Rect& area) {
        if (picture.ContentStamp() == stamp_ && area.left == held_.left && area.right == held_.right &&
            area.top == held_.top && area.bottom <= held_.bottom)
            return;
        // A little more below than asked: the next search of these rows
        // is often for a taller picture.
        Build(picture, Rect{area.left, area.top, area.right, std::min(picture.Height() - 1, area.bottom + kMoreRows)});
        stamp_ = picture.ContentStamp();
    }
    // The running sums up to row y and column x (picture coordinates, the
    // first of each not included), a row of them.
    const uint32_t* Row(int y, int x) const {
        return &table_[size_t(y - held_.top) * width_ + size_t(x - held_.left)];
    }

private:
    static constexpr int kMoreRows = 96;

    void Build(const Bitmap& picture, const Rect& area) {
        held_ = area;
        width_ = area.Width() + 1;
        const size_t size = size_t(width_) * (area.Height() + 1);
        // It never shrinks: new memory costs more on its first use than
        // filling it does.
        if (table_.size() < size) table_.resize(size);
        std::fill(table_.begin(), table_.begin() + width_, 0u);
        for (int y = 0; y < area.Height(); ++y) {
            const uint8_t* row = picture.Row(area.top + y) + 3 * area.left;
            const uint32_t* above = &table_[size_t(y) * width_];
            uint32_t* here = &table_[size_t(y + 1) * width_];
            uint32_t across = 0;
            here[0] = 0;
            for (int x = 0; x < area.Width(); ++x) {
                across += uint32_t(row[3 * x]) + row[3 * x + 1] + row[3 * x + 2];
                here[x + 1] = above[x + 1] + across;
            }
        }
    }

    Bitmap::Stamp stamp_{};
    Rect held_{};
    int width_ = 0;
    std::vector<uint32_t> table_;  // rows of running sums
};

constexpr int kRowsApart = 4;

struct Scratch {
    BrightnessSums sums;
    ColourPlanes planes;
    std::vector<TemplateStep> steps;
    std::vector<uint8_t> near;
};

Scratch& ThreadScratch() {
    thread_local Scratch scratch;
    return scratch;
}

// Marks the placements of one row whose brightness is near: the
// placement at column i of the area's row y when near[i].
void MarkNear(const BrightnessSums& sums, int left, int y, int count, int w, int h, int32_t want, int32_t most,
              uint8_t* __restrict near) {
    const uint32_t* __restrict top = sums.Row(y, left);
    const uint32_t* __restrict bottom = sums.Row(y + h, left);
    for (int i = 0; i < count; ++i) {
        const int32_t sum = int32_t((bottom[i + w] - top[i + w]) - (bottom[i] - top[i]));
        const int32_t off = sum - want;
        near[i] = (off < 0 ? -off : off) <= most;
    }
}

}  // namespace

bool FindTemplateNearMean(const PixelSource& source, const Bitmap& tmpl, int tolerance, int percent,
                          int mostMeanDifference, const Rect& area, Point& point) {
    const Bitmap& shot = source.snapshot;
    if (shot.Empty() || tmpl.Empty() || tolerance < 0 || area.left < 0 || area.top < 0 ||
        area.right >= shot.Width() || area.bottom >= shot.Height())
        return false;
    const int w = tmpl.Width(), h = tmpl.Height();
    if (w > area.Width() || h > area.Height()) return false;
    // A placement's sum of the three channels must fit below 2^31.
    if (int64_t(w) * h > (int64_t(1) << 21)) return false;

    Scratch& s = ThreadScratch();
    s.sums.Cover(shot, area);
    int32_t want = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < 3 * w; ++x) want += tmpl.Row(y)[x];

    // The snapshot's shared planes where there are some; else the area's own.
    const ColourPlanes* planes;
    Point origin{0, 0};  // the planes' corner in window coordinates
    if (source.planes) {
        planes = &source.planes->Of(shot, area.top, area.bottom);
    } else {
        s.planes.Build(shot, area);
        planes = &s.planes;
        origin = Point{area.left, area.top};
    }
    if (!PrepareTemplate(tmpl, tolerance, planes->Pitch(), s.steps)) return false;
    const int allowed = AllowedMismatches(percent, w, h);
    const SearchKernel kernel = BestSearchKernel();

    // Where the channels' average differences added are at most the most
    // allowed, so is the difference of the channels added. It is tested on
    // every fourth row of placements only, each standing for the rows from
    // two above it to one below: a placement two rows off differs in at
    // most two rows of w pixels, and the test lets that much more through.
    const int32_t rowsAway = kRowsApart / 2;
    const int32_t letThrough =
        int32_t(std::min<int64_t>(int64_t(mostMeanDifference) * w * h + int64_t(3) * 255 * w * rowsAway, INT32_MAX / 2));
    const int perRow = area.Width() - w + 1;
    const int lastTop = area.bottom - h + 1;  // the last row of placements
    s.near.resize(size_t(perRow));
    for (int first = area.top; first <= lastTop; first += kRowsApart) {
        const int last = std::min(first + kRowsApart - 1, lastTop);
        const int tested = std::min(first + rowsAway, last);
        MarkNear(s.sums, area.left, tested, perRow, w, h, want, letThrough, s.near.data());
        for (int x = 0; x < perRow; ++x) {
            if (!s.near[x]) continue;
            int end = x;
            while (end + 1 < perRow && s.near[end + 1]) ++end;
            // The placements x to end on the rows first to last.
            const int left = area.left + x - origin.x, top = first - origin.y;
            Point corner;
            if (SearchPlacements(*planes, Rect{left, top, left + (end - x) + w - 1, top + (last - first) + h - 1}, w,
                                 h, s.steps, allowed, kernel, corner)) {
                point = Point{corner.x + origin.x + w / 2, corner.y + origin.y + h / 2};
                return true;
            }
            x = end;
        }
    }
    return false;
}

}  // namespace tk
