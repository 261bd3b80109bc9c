#include "game/reader_picture_filter.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "imaging/color_tests.h"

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
void MarkCells(std::vector<uint8_t>& cells, const uint8_t* bgr, int tolerance) {
    int lo[3], hi[3];
    for (int c = 0; c < 3; ++c) {
        lo[c] = std::max(bgr[c] - tolerance, 0) >> kLevelShift;
        hi[c] = std::min(bgr[c] + tolerance, 255) >> kLevelShift;
    }
    for (int b = lo[0]; b <= hi[0]; ++b)
        for (int g = lo[1]; g <= hi[1]; ++g)
            for (int r = lo[2]; r <= hi[2]; ++r) cells[size_t((b * kLevels + g) * kLevels + r)] = 1;
}

int FamilyOf(ColorWord c) { return ((BlueOf(c) >> 6) * 4 + (GreenOf(c) >> 6)) * 4 + (RedOf(c) >> 6); }

// For every placement of a w×h window: how many area pixels under it are
// close (on the grid) to one of the given colours. The area comes as the
// grid cell of each pixel, rows from the top.
class WindowCounts {
public:
    WindowCounts(const std::vector<uint16_t>& areaCells, int W, int H,
                 std::vector<ColorWord> colours, int tolerance, int w, int h)
        : W_(W), w_(w), h_(h), sums_(size_t(W + 1) * (H + 1), 0) {
        std::sort(colours.begin(), colours.end());
        colours.erase(std::unique(colours.begin(), colours.end()), colours.end());
        std::vector<uint8_t> cells(size_t(kLevels) * kLevels * kLevels, 0);
        for (ColorWord c : colours) {
            const uint8_t bgr[3] = {BlueOf(c), GreenOf(c), RedOf(c)};
            MarkCells(cells, bgr, tolerance);
        }
        for (int y = 0; y < H; ++y) {
            const uint16_t* row = areaCells.data() + size_t(y) * W;
            const int* above = sums_.data() + size_t(y) * (W + 1);
            int* here = sums_.data() + size_t(y + 1) * (W + 1);
            int run = 0;
            for (int x = 0; x < W; ++x) {
                run += cells[row[x]];
                here[x + 1] = above[x + 1] + run;
            }
        }
    }
    // The window with its top-left pixel at (x, y).
    int At(int x, int y) const {
        return S(x + w_, y + h_) - S(x, y + h_) - S(x + w_, y) + S(x, y);
    }

private:
    int S(int x, int y) const { return sums_[size_t(y) * (W_ + 1) + x]; }
    int W_, w_, h_;
    std::vector<int> sums_;  // close pixels above and left of (x, y)
};

}  // namespace

std::vector<Rect> PlacesThatMayHold(const Bitmap& area, const Bitmap& picture, int tolerance,
                                    int allowed) {
    const int w = picture.Width(), h = picture.Height();
    const int W = area.Width(), H = area.Height();
    const std::vector<Rect> whole{Rect{0, 0, W - 1, H - 1}};
    if (picture.Empty() || area.Empty() || w > W || h > H || tolerance < 0) return whole;

    // The telling pixels, and among them the largest family of alike
    // colours (same cell of a 4-level grid). Misses may all fall in one
    // family, so each family alone must keep all but the allowed misses.
    const ColorWord ground = CommonestColour(picture);
    std::vector<ColorWord> telling;
    std::unordered_map<int, int> families;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t* px = picture.Row(y) + 3 * x;
            if (WithinTolerance(px, ground, 2 * tolerance)) continue;
            telling.push_back(RgbOf(px[2], px[1], px[0]));
            ++families[FamilyOf(telling.back())];
        }
    int family = -1, familySize = 0;
    for (auto [f, n] : families)
        if (n > familySize || (n == familySize && f < family)) family = f, familySize = n;

    const int need = int(telling.size()) - allowed;
    if (need <= 0) return whole;
    std::vector<uint16_t> areaCells(size_t(W) * H);
    for (int y = 0; y < H; ++y) {
        const uint8_t* row = area.Row(y);
        for (int x = 0; x < W; ++x) areaCells[size_t(y) * W + x] = uint16_t(CellOf(row + 3 * x));
    }
    const WindowCounts all(areaCells, W, H, telling, tolerance, w, h);
    const int needAlike = familySize - allowed;
    std::vector<ColorWord> members;
    for (ColorWord c : telling)
        if (needAlike > 0 && FamilyOf(c) == family) members.push_back(c);
    const WindowCounts alike(areaCells, W, H, members, tolerance, w, h);
    auto mayMatch = [&](int x, int y) {
        return all.At(x, y) >= need && (needAlike <= 0 || alike.At(x, y) >= needAlike);
    };

    // Runs of placement rows that have a placement able to match, each
    // with the span of its columns.
    std::vector<Rect> parts;
    bool open = false;
    for (int y = 0; y + h <= H; ++y) {
        int first = -1, last = -1;
        for (int x = 0; x + w <= W; ++x)
            if (mayMatch(x, y)) {
                if (first < 0) first = x;
                last = x;
            }
        if (first < 0) {
            open = false;
            continue;
        }
        if (!open) parts.push_back(Rect{first, y, last + w - 1, y + h - 1});
        Rect& r = parts.back();
        r.left = std::min(r.left, first);
        r.right = std::max(r.right, last + w - 1);
        r.bottom = y + h - 1;
        open = true;
    }
    return parts;
}

}  // namespace tk
