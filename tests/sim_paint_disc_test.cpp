// The simulated game's discs and rings: every pixel takes the colour as
// far as the edge covers it, from the pixel centre's distance to the disc's
// centre. Pixels well inside or outside are settled without the distance,
// and a ring about a centre on the half-pixel grid is drawn from the
// pixels worked out once for its radii and halves; they must come out
// exactly as those measured.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "sim/game/paint_tools.h"

namespace tk::simgame {
namespace {

// Each pixel on its own, its coverage from the measured distance.
Bitmap RingPixelByPixel(const Bitmap& ground, double cx, double cy, double inner, double outer,
                        ColorWord c) {
    Bitmap b = ground;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            double a = std::clamp(outer + 0.5 - d, 0.0, 1.0);
            if (inner > 0) a = std::min(a, std::clamp(d - inner + 0.5, 0.0, 1.0));
            if (a >= 1) b.SetPixel(x, y, c);
            else if (a > 0) b.SetPixel(x, y, Mix(b.Pixel(x, y), c, a));
        }
    return b;
}

TEST(FillRing, MatchesTheDistanceOfEveryPixel) {
    struct Case { double cx, cy, inner, outer; };
    const Case cases[] = {
        {20, 20, 0, 15},          // whole-pixel centre
        {20.5, 19.5, 0, 12.5},    // half-pixel centre, half radius
        {7.5, 30.5, 0, 12.5},     // the same halves elsewhere, cut by the edge
        {19, 17.5, 0, 18.5},      // the balls' outer disc
        {19, 17.5, 0, 16.8},      // and their inner one
        {21.37, 18.02, 0, 6},     // a centre off the pixel grid (the spinner)
        {20, 20, 0, 0.4},         // smaller than a pixel
        {20, 20, 0, 1},           // no pixel wholly inside
        {3, 36, 0, 9},            // cut by the picture's edges
        {-4, 20, 0, 10},          // centre outside the picture
        {20, 20, 6, 14},          // a ring
        {20.5, 20.25, 0.7, 3.2},  // a thin ring with a tiny hole
    };
    Bitmap ground(40, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) ground.SetPixel(x, y, RgbOf(uint8_t(6 * x), uint8_t(5 * y), 90));
    for (const Case& k : cases) {
        for (ColorWord c : {Rgb(0xC8463A), Rgb(0x000000), Rgb(0xFFFFFF)}) {
            Bitmap painted = ground;
            FillRing(painted, k.cx, k.cy, k.inner, k.outer, c);
            EXPECT_TRUE(painted == RingPixelByPixel(ground, k.cx, k.cy, k.inner, k.outer, c))
                << k.cx << "," << k.cy << " " << k.inner << "-" << k.outer << " colour " << c;
        }
    }
}

}  // namespace
}  // namespace tk::simgame
