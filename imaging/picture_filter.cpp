#include "imaging/picture_filter.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "imaging/color_tests.h"
#include "imaging/cpu_features.h"

namespace tk {

namespace {

// Colours on a grid of 32 levels per channel.
constexpr int kLevelShift = 3;
constexpr int kLevels = 256 >> kLevelShift;

int CellOf(const uint8_t* bgr) {
    return ((bgr[0] >> kLevelShift) * kLevels + (bgr[1] >> kLevelShift)) * kLevels +
           (bgr[2] >> kLevelShift);
}

ColorWord CommonestColour(const Bitmap& picture) {
    std::unordered_map<ColorWord, int> counts;
    ColorWord best = 0;
    int most = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const ColorWord c = picture.Pixel(x, y);
            if (++counts[c] > most) most = counts[c], best = c;
        }
    return best;
}

// Marks every grid cell a colour within tolerance of the pixel falls in.
void MarkCells(std::vector<uint8_t>& cells, uint8_t mark, const uint8_t* bgr, int tolerance) {
    int lo[3], hi[3];
    for (int c = 0; c < 3; ++c) {
        lo[c] = std::max(bgr[c] - tolerance, 0) >> kLevelShift;
        hi[c] = std::min(bgr[c] + tolerance, 255) >> kLevelShift;
    }
    for (int b = lo[0]; b <= hi[0]; ++b)
        for (int g = lo[1]; g <= hi[1]; ++g)
            for (int r = lo[2]; r <= hi[2]; ++r) cells[size_t((b * kLevels + g) * kLevels + r)] |= mark;
}

int FamilyOf(ColorWord c) { return ((BlueOf(c) >> 6) * 4 + (GreenOf(c) >> 6)) * 4 + (RedOf(c) >> 6); }

// The sum of a w×h window with its top-left pixel at (x, y), from a table
// of sums of W + 1 columns.
int WindowSum(const std::vector<int>& sums, int W, int x, int y, int w, int h) {
    auto S = [&](int sx, int sy) { return sums[size_t(sy) * (W + 1) + sx]; };
    return S(x + w, y + h) - S(x, y + h) - S(x + w, y) + S(x, y);
}

}  // namespace

PictureFilter::PictureFilter(const Bitmap& picture, int tolerance, int allowed)
    : w_(picture.Width()), h_(picture.Height()) {
    if (picture.Empty() || tolerance < 0) return;

    // The telling pixels, and among them the largest family of alike
    // colours (same cell of a 4-level grid). Misses may all fall in one
    // family, so each family alone must keep all but the allowed misses.
    const ColorWord ground = CommonestColour(picture);
    std::vector<ColorWord> telling;
    std::unordered_map<int, int> families;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            const uint8_t* px = picture.Row(y) + 3 * x;
            if (WithinTolerance(px, ground, 2 * tolerance)) continue;
            telling.push_back(RgbOf(px[2], px[1], px[0]));
            ++families[FamilyOf(telling.back())];
        }
    int family = -1, familySize = 0;
    for (auto [f, n] : families)
        if (n > familySize || (n == familySize && f < family)) family = f, familySize = n;

    need_ = int(telling.size()) - allowed;
    if (need_ <= 0) return;
    usable_ = true;
    needAlike_ = familySize - allowed;
    marks_.assign(size_t(kLevels) * kLevels * kLevels, 0);
    for (ColorWord c : telling) {
        const uint8_t bgr[3] = {BlueOf(c), GreenOf(c), RedOf(c)};
        MarkCells(marks_, kCloseToAll, bgr, tolerance);
        if (needAlike_ > 0 && FamilyOf(c) == family) MarkCells(marks_, kCloseToAlike, bgr, tolerance);
    }
}

namespace {

// One row of pixels to grid cells. The same loop built for AVX2, where the
// compiler spreads it over wide registers, and for any x86-64.
void RowToCells(const uint8_t* __restrict row, uint16_t* __restrict cells, int width) {
    for (int x = 0; x < width; ++x) cells[x] = uint16_t(CellOf(row + 3 * x));
}
#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("avx2"))) void RowToCellsAvx2(const uint8_t* __restrict row,
                                                    uint16_t* __restrict cells, int width) {
    for (int x = 0; x < width; ++x) cells[x] = uint16_t(CellOf(row + 3 * x));
}
#else
void RowToCellsAvx2(const uint8_t* row, uint16_t* cells, int width) { RowToCells(row, cells, width); }
#endif

}  // namespace

void GridArea::Set(const Bitmap& area) {
    w_ = area.Width();
    h_ = area.Height();
    cells_.resize(size_t(w_) * size_t(h_));
    const auto toCells = CpuHasAvx2() ? RowToCellsAvx2 : RowToCells;
    for (int y = 0; y < h_; ++y) toCells(area.Row(y), cells_.data() + size_t(y) * size_t(w_), w_);
}

void PictureFilter::CountWindows(uint8_t mark, const GridArea& area, std::vector<int>& sums) const {
    const int W = area.Width(), H = area.Height();
    sums.assign(size_t(W + 1) * (H + 1), 0);
    for (int y = 0; y < H; ++y) {
        const uint16_t* row = area.Row(y);
        const int* above = sums.data() + size_t(y) * (W + 1);
        int* here = sums.data() + size_t(y + 1) * (W + 1);
        int run = 0;
        for (int x = 0; x < W; ++x) {
            run += (marks_[row[x]] & mark) != 0;
            here[x + 1] = above[x + 1] + run;
        }
    }
}

const std::vector<Rect>& PictureFilter::Places(const Bitmap& area) {
    grid_.Set(area);
    return Places(grid_);
}

const std::vector<Rect>& PictureFilter::Places(const GridArea& area) {
    const int W = area.Width(), H = area.Height();
    parts_.clear();
    if (!usable_ || W <= 0 || H <= 0 || w_ > W || h_ > H) {
        parts_.push_back(Rect{0, 0, W - 1, H - 1});
        return parts_;
    }
    // No window can hold more close pixels than the whole area: mostly the
    // picture is not there and the area alone rules it out.
    int closeToAll = 0, closeToAlike = 0;
    for (int y = 0; y < H; ++y) {
        const uint16_t* cells = area.Row(y);
        for (int x = 0; x < W; ++x) {
            const uint8_t m = marks_[cells[x]];
            closeToAll += m & kCloseToAll;
            closeToAlike += m;  // both marks: the alike ones counted twice
        }
    }
    closeToAlike = (closeToAlike - closeToAll) / 2;
    if (closeToAll < need_ || (needAlike_ > 0 && closeToAlike < needAlike_)) return parts_;
    CountWindows(kCloseToAll, area, allSums_);
    if (needAlike_ > 0) CountWindows(kCloseToAlike, area, alikeSums_);
    auto mayMatch = [&](int x, int y) {
        return WindowSum(allSums_, W, x, y, w_, h_) >= need_ &&
               (needAlike_ <= 0 || WindowSum(alikeSums_, W, x, y, w_, h_) >= needAlike_);
    };

    // Runs of placement rows that have a placement able to match, each
    // with the span of its columns.
    bool open = false;
    for (int y = 0; y + h_ <= H; ++y) {
        int first = -1, last = -1;
        for (int x = 0; x + w_ <= W; ++x)
            if (mayMatch(x, y)) {
                if (first < 0) first = x;
                last = x;
            }
        if (first < 0) {
            open = false;
            continue;
        }
        if (!open) parts_.push_back(Rect{first, y, last + w_ - 1, y + h_ - 1});
        Rect& r = parts_.back();
        r.left = std::min(r.left, first);
        r.right = std::max(r.right, last + w_ - 1);
        r.bottom = y + h_ - 1;
        open = true;
    }
    return parts_;
}

std::vector<Rect> PlacesThatMayHold(const Bitmap& area, const Bitmap& picture, int tolerance,
                                    int allowed) {
    PictureFilter filter(picture, tolerance, allowed);
    return filter.Places(area);
}

}  // namespace tk
