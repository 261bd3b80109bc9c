// The simulated game's small drawing operations: a row fill as a one-row
// rectangle, and colour mixes rounded as std::lround rounds.
#include <gtest/gtest.h>

#include <cmath>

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

TEST(Mix, RoundsEachChannelAsLroundDoes) {
    auto byLround = [](ColorWord c, ColorWord o, double part) {
        auto m = [part](int a, int b) { return uint8_t(std::lround(a + (b - a) * part)); };
        return RgbOf(m(RedOf(c), RedOf(o)), m(GreenOf(c), GreenOf(o)), m(BlueOf(c), BlueOf(o)));
    };
    // Halves land exactly between two bytes; parts beyond 0..1 go past them.
    const double parts[] = {0, 0.5, 0.25, 1.0 / 3, 0.3, 0.49999999999999994, 0.999, 1, -0.5, 1.5, 2.75};
    const ColorWord colours[] = {Rgb(0x000000), Rgb(0xFFFFFF), Rgb(0x010203), Rgb(0xC8463A), Rgb(0x7F8081)};
    for (ColorWord c : colours)
        for (ColorWord o : colours)
            for (double part : parts) EXPECT_EQ(Mix(c, o, part), byLround(c, o, part)) << c << " " << o << " " << part;
}

}  // namespace
}  // namespace tk::simgame
