/*
 * Checks StretchAreaAverage on pictures small enough to work out by hand. Each expected colour is
 * the mean of the source pixels under a new pixel, weighted by the share of each that it covers.
 * The inputs go from no scaling, through whole blocks and split pixels, to unequal axes and empty
 * sizes.
 */
#include "imaging/area_average.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/test_support.h"

namespace tk {
namespace {

Bitmap Row(std::initializer_list<ColorWord> colours) {
    Bitmap b(int(colours.size()), 1);
    int x = 0;
    for (ColorWord c : colours) b.SetPixel(x++, 0, c);
    return b;
}

TEST(AreaAverageTest, SameSizeIsAnExactCopy) {
    // The fixed seed gives the same picture on each run, so a failure can be repeated.
    std::mt19937 rng(5);
    Bitmap source = test::RandomBitmap(13, 7, rng);
    EXPECT_EQ(StretchAreaAverage(source, 13, 7), source);
}

TEST(AreaAverageTest, HalvingAveragesEachTwoByTwoBlock) {
    Bitmap source(4, 2);
    source.FillRect({0, 0, 1, 1}, RgbOf(200, 0, 40));
    source.SetPixel(0, 0, RgbOf(0, 0, 0));        // left block: three of 200, one of 0
    source.FillRect({2, 0, 3, 1}, RgbOf(10, 20, 30));
    Bitmap half = StretchAreaAverage(source, 2, 1);
    ASSERT_EQ(half.Width(), 2);
    ASSERT_EQ(half.Height(), 1);
    // Red is 3 x 200 / 4 = 150 and blue 3 x 40 / 4 = 30.
    EXPECT_EQ(half.Pixel(0, 0), RgbOf(150, 0, 30));
    EXPECT_EQ(half.Pixel(1, 0), RgbOf(10, 20, 30));
}

TEST(AreaAverageTest, PartlyCoveredPixelsCountByTheirShare) {
    // Three pixels into two: each new pixel is one whole source pixel and
    // half of the middle one.
    Bitmap two = StretchAreaAverage(Row({RgbOf(0, 0, 0), RgbOf(90, 90, 90), RgbOf(180, 180, 180)}), 2, 1);
    // Left is (0 + 90 / 2) / 1.5 = 30, right (90 / 2 + 180) / 1.5 = 150.
    EXPECT_EQ(two.Pixel(0, 0), RgbOf(30, 30, 30));
    EXPECT_EQ(two.Pixel(1, 0), RgbOf(150, 150, 150));
}

TEST(AreaAverageTest, EachAxisScalesOnItsOwn) {
    // 6 x 4 into 2 x 4: columns of three averaged, rows kept.
    Bitmap source(6, 4);
    // Red values 0, 30 and 60 average to 30; green differs from row to row, so any mixing of rows
    // would show.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) source.SetPixel(x, y, RgbOf(uint8_t(x < 3 ? 30 * x : 0), uint8_t(50 * y), 7));
    Bitmap out = StretchAreaAverage(source, 2, 4);
    for (int y = 0; y < 4; ++y) {
        EXPECT_EQ(out.Pixel(0, y), RgbOf(30, uint8_t(50 * y), 7)) << y;
        EXPECT_EQ(out.Pixel(1, y), RgbOf(0, uint8_t(50 * y), 7)) << y;
    }
}

TEST(AreaAverageTest, EmptySourceOrSizeGivesAnEmptyPicture) {
    EXPECT_TRUE(StretchAreaAverage(Bitmap(), 5, 5).Empty());
    EXPECT_TRUE(StretchAreaAverage(Bitmap(4, 4), 0, 5).Empty());
    EXPECT_TRUE(StretchAreaAverage(Bitmap(4, 4), 5, -1).Empty());
}

}  // namespace
}  // namespace tk
