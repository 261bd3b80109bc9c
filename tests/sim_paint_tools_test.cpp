// The simulated game's small drawing operations: a row fill as a one-row
// rectangle, round corners as measured pixel by pixel, digit masks blended
// by their coverage, and colour mixes rounded as std::lround rounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "sim/game/digit_masks.h"
#include "sim/game/draw_digit.h"
#include "sim/game/paint_tools.h"

namespace tk::simgame {
namespace {

TEST(FillRow, FillsAsAOneRowRectangleClippedToThePicture) {
    struct Case { int y, left, right; };
    const Case cases[] = {{3, 0, 0},   {3, 2, 9},    {0, -5, 40},  {6, 1, 2},  {3, 5, 4},
                          {-1, 0, 10}, {7, 0, 10},   {2, 30, 40},  {4, 10, 29}, {5, 0, 20}};
    for (ColorWord c : {Rgb(0x1B6FA8), Rgb(0x808080)}) {
        for (const Case& k : cases) {
            Bitmap ground(21, 7);
            for (int y = 0; y < 7; ++y)
                for (int x = 0; x < 21; ++x) ground.SetPixel(x, y, RgbOf(uint8_t(9 * x), uint8_t(30 * y), 5));
            Bitmap row = ground, rect = ground;
            FillRow(row, k.y, k.left, k.right, c);
            rect.FillRect(Rect{k.left, k.y, k.right, k.y}, c);
            EXPECT_TRUE(row == rect) << k.y << " " << k.left << ".." << k.right;
        }
    }
}

// Each pixel of a corner on its own: covered as far as its centre lies
// inside the arc, by the measured distance.
Bitmap RoundRectPixelByPixel(const Bitmap& ground, const Rect& r, int radius, ColorWord c) {
    Bitmap b = ground;
    for (int y = r.top; y <= r.bottom; ++y)
        for (int x = r.left; x <= r.right; ++x) {
            const double dx = std::max({0.0, double(r.left + radius - x), double(x - (r.right - radius))});
            const double dy = std::max({0.0, double(r.top + radius - y), double(y - (r.bottom - radius))});
            const double a = dx == 0 || dy == 0 ? 1 : std::clamp(radius + 0.5 - std::sqrt(dx * dx + dy * dy), 0.0, 1.0);
            if (!b.InBounds(x, y) || a <= 0) continue;
            b.SetPixel(x, y, a >= 1 ? c : Mix(b.Pixel(x, y), c, a));
        }
    return b;
}

TEST(FillRoundRect, MatchesEachCornerPixelMeasured) {
    struct Case { Rect r; int radius; };
    const Case cases[] = {
        {{3, 4, 30, 25}, 5},    {{3, 4, 30, 25}, 1},   {{0, 0, 39, 29}, 16},  // the whole picture
        {{10, 5, 16, 12}, 5},   // narrower and lower than the corners
        {{-6, -3, 12, 10}, 8},  {{25, 20, 50, 40}, 9},  // cut by the picture's edges
        {{5, 5, 20, 20}, 0},
    };
    Bitmap ground(40, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) ground.SetPixel(x, y, RgbOf(uint8_t(6 * x), uint8_t(8 * y), 70));
    for (const Case& k : cases) {
        for (ColorWord c : {Rgb(0xB9C4D6), Rgb(0xFFFFFF)}) {
            Bitmap painted = ground;
            FillRoundRect(painted, k.r, k.radius, c);
            EXPECT_TRUE(painted == RoundRectPixelByPixel(ground, k.r, k.radius, c))
                << k.r.left << "," << k.r.top << "-" << k.r.right << "," << k.r.bottom << " radius " << k.radius;
        }
    }
}

// A digit mask drawn over a picture: each pixel moved towards the ink by
// its coverage in fifteenths, rounded to the nearest, pixels outside the
// picture left out.
TEST(DrawDigitMask, BlendsEachPixelByItsCoverageInsideThePicture) {
    const DigitMask& m = DigitMasks()[0];
    const Point places[] = {{4, 3}, {-3, -2}, {30, 20}, {0, 0}};
    Bitmap ground(36, 28);
    for (int y = 0; y < 28; ++y)
        for (int x = 0; x < 36; ++x) ground.SetPixel(x, y, RgbOf(uint8_t(7 * x), uint8_t(9 * y), 200));
    for (ColorWord ink : {Rgb(0x232223), Rgb(0xEFEFEF)}) {
        for (Point at : places) {
            Bitmap drawn = ground, want = ground;
            DrawDigitMask(drawn, m, at.x, at.y, ink);
            for (int my = 0; my < m.height; ++my)
                for (int mx = 0; mx < m.width; ++mx) {
                    const int c = MaskCoverage(m, mx, my);
                    if (!want.InBounds(at.x + mx, at.y + my)) continue;
                    const ColorWord p = want.Pixel(at.x + mx, at.y + my);
                    auto blend = [c](int k, int v) { return uint8_t(v + ((k - v) * c + (k >= v ? 7 : -7)) / 15); };
                    want.SetPixel(at.x + mx, at.y + my,
                                  RgbOf(blend(RedOf(ink), RedOf(p)), blend(GreenOf(ink), GreenOf(p)),
                                        blend(BlueOf(ink), BlueOf(p))));
                }
            EXPECT_TRUE(drawn == want) << at.x << "," << at.y << " ink " << ink;
        }
    }
}

TEST(Mix, RoundsEachChannelAsLroundDoes) {
    auto byLround = [](ColorWord c, ColorWord o, double part) {
        auto m = [part](int a, int b) { return uint8_t(std::lround(a + (b - a) * part)); };
        return RgbOf(m(RedOf(c), RedOf(o)), m(GreenOf(c), GreenOf(o)), m(BlueOf(c), BlueOf(o)));
    };
    // Halves land exactly between two bytes; parts beyond 0..1 go past them.
    const double parts[] = {0, 0.5, 0.25, 1.0 / 3, 0.3, 0.999, 1, -0.5, 1.5, 2.75};
    const ColorWord colours[] = {Rgb(0x000000), Rgb(0xFFFFFF), Rgb(0x010203), Rgb(0xC8463A), Rgb(0x7F8081)};
    for (ColorWord c : colours)
        for (ColorWord o : colours)
            for (double part : parts) EXPECT_EQ(Mix(c, o, part), byLround(c, o, part)) << c << " " << o << " " << part;
    // Just below a half rounds down, and the same on every system: the
    // Windows C library's lround rounds this one up, as if it added 0.5.
    const double belowHalf = 0.49999999999999994;
    EXPECT_EQ(Mix(Rgb(0x000000), Rgb(0x010101), belowHalf), Rgb(0x000000));
}

}  // namespace
}  // namespace tk::simgame
