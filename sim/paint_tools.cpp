/*
 * Paints shapes straight into a bitmap, each over what is already there. Curved edges are smoothed
 * by turning a pixel's distance from the outline into a coverage of 0 to 1, by which Blend mixes
 * the new colour into the old. A disc is painted as a ring with no hole, so both share one path.
 */
#include "sim/paint_tools.h"

#include <algorithm>
#include <cmath>

namespace tk::sim {

namespace {
void Blend(Bitmap& b, int x, int y, ColorWord c, double a) {
    // The bounds are tested before the old pixel is read, so a blended edge may reach off the
    // picture.
    if (a <= 0 || !b.InBounds(x, y)) return;
    if (a >= 1) {
        b.SetPixel(x, y, c);
        return;
    }
    b.SetPixel(x, y, Mix(b.Pixel(x, y), c, a));
}
}  // namespace

ColorWord Mix(ColorWord c, ColorWord o, double part) {
    // Halves round away from zero: midway between 10 and 13 is 11.5, giving 12.
    auto m = [part](int a, int b) { return uint8_t(std::lround(a + (b - a) * part)); };
    return RgbOf(m(RedOf(c), RedOf(o)), m(GreenOf(c), GreenOf(o)), m(BlueOf(c), BlueOf(o)));
}

void FillGradient(Bitmap& b, const Rect& r, ColorWord top, ColorWord bottom) {
    for (int y = r.top; y <= r.bottom; ++y) {
        // A height of 1 takes the top colour, avoiding a division by zero; a height of 5 moves t
        // by 0.25 a row.
        double t = r.Height() > 1 ? double(y - r.top) / (r.Height() - 1) : 0;
        b.FillRect(Rect{r.left, y, r.right, y}, Mix(top, bottom, t));
    }
}

void FillRoundRect(Bitmap& b, const Rect& r, int radius, ColorWord c) {
    for (int y = r.top; y <= r.bottom; ++y)
        for (int x = r.left; x <= r.right; ++x) {
            double dx = std::max({0.0, double(r.left + radius - x), double(x - (r.right - radius))});
            double dy = std::max({0.0, double(r.top + radius - y), double(y - (r.bottom - radius))});
            if (dx == 0 || dy == 0) {
                b.SetPixel(x, y, c);
                continue;
            }
            double d = std::sqrt(dx * dx + dy * dy);
            // With radius 4, offsets 3 and 3 give d = 4.24 and coverage 0.26; offsets 4 and 4 give
            // 5.66 and leave the pixel.
            Blend(b, x, y, c, std::clamp(radius + 0.5 - d, 0.0, 1.0));
        }
}

void FillRing(Bitmap& b, double cx, double cy, double inner, double outer, ColorWord c) {
    for (int y = int(cy - outer - 1); y <= int(cy + outer + 1); ++y)
        for (int x = int(cx - outer - 1); x <= int(cx + outer + 1); ++x) {
            double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            double a = std::clamp(outer + 0.5 - d, 0.0, 1.0);
            // Skipped for a disc, whose centre would otherwise be only half covered.
            if (inner > 0) a = std::min(a, std::clamp(d - inner + 0.5, 0.0, 1.0));
            Blend(b, x, y, c, a);
        }
}

void FillDisc(Bitmap& b, double cx, double cy, double radius, ColorWord c) {
    FillRing(b, cx, cy, 0, radius, c);
}

void Paste(Bitmap& b, const Bitmap& picture, int x, int y) {
    for (int py = 0; py < picture.Height(); ++py)
        for (int px = 0; px < picture.Width(); ++px) b.SetPixel(x + px, y + py, picture.Pixel(px, py));
}

void DrawWords(Bitmap& b, int x, int y, int width, int height, ColorWord ink) {
    static constexpr int kWords[] = {23, 14, 31, 9, 19, 27, 12};
    int end = x + width;
    for (int i = 0; x < end; ++i) {
        // Width 50 and height 6 give bars of 23, 14 and 1, the last cut at end.
        int w = std::min(kWords[i % 7], end - x);
        b.FillRect(Rect{x, y, x + w - 1, y + height - 1}, ink);
        x += w + height;
    }
}

void AddNoise(Bitmap& b, int amount, Random& rng) {
    if (amount <= 0) return;
    int span = 2 * amount + 1;
    for (int y = 0; y < b.Height(); ++y) {
        uint8_t* row = b.Row(y);
        for (int i = 0; i < b.Width() * 3; ++i) {
            int v = row[i] + int(rng.Index(span)) - amount;
            // Without the clamp, 254 plus 3 would wrap to 1.
            row[i] = uint8_t(std::clamp(v, 0, 255));
        }
    }
}

}  // namespace tk::sim
