/*
 * Checks two calls that draw a picture onto a bitmap and skip its pure white pixels, one at the
 * picture's own size and one scaled. Each test draws a small source and compares the result, so a
 * skipped pixel shows as the old destination colour. Fixed seeds make the random pictures repeat
 * between runs.
 */
#include "ui/transparent_draw.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/test_support.h"

namespace tk {
namespace {

constexpr ColorWord kWhite = RgbOf(255, 255, 255);

TEST(TransparentDrawTest, AllWhiteLeavesTheDestinationUnchanged) {
    std::mt19937 rng(1);
    Bitmap dest = test::RandomBitmap(20, 20, rng);
    const Bitmap before = dest;
    Bitmap white(8, 8);
    white.Fill(kWhite);
    DrawTransparent(dest, white, 3, 4);
    DrawTransparentStretched(dest, white, 3, 4, 5, 5);
    EXPECT_EQ(dest, before);
}

TEST(TransparentDrawTest, OnlyPureWhiteIsTransparent) {
    Bitmap dest(4, 1);
    dest.Fill(RgbOf(1, 2, 3));
    Bitmap source(3, 1);
    source.SetPixel(0, 0, kWhite);
    source.SetPixel(1, 0, RgbOf(255, 255, 254));
    source.SetPixel(2, 0, RgbOf(0, 0, 0));
    DrawTransparent(dest, source, 1, 0);
    EXPECT_EQ(dest.Pixel(0, 0), RgbOf(1, 2, 3));
    EXPECT_EQ(dest.Pixel(1, 0), RgbOf(1, 2, 3));
    EXPECT_EQ(dest.Pixel(2, 0), RgbOf(255, 255, 254));
    EXPECT_EQ(dest.Pixel(3, 0), RgbOf(0, 0, 0));
}

TEST(TransparentDrawTest, PictureWithoutWhiteIsCopiedWholeAndClippedAtTheEdges) {
    std::mt19937 rng(2);
    Bitmap source = test::RandomBitmap(6, 5, rng);
    // A random white pixel would be skipped by the draw and break the plain copy expected below,
    // so it becomes black.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x)
            if (source.Pixel(x, y) == kWhite) source.SetPixel(x, y, RgbOf(0, 0, 0));
    Bitmap dest(8, 8);
    dest.Fill(RgbOf(9, 9, 9));
    DrawTransparent(dest, source, -2, 5);  // hangs off the left and the bottom
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // Six columns from -2 end at column 3; five rows from 5 would end at row 9 but are cut
            // at row 7. Pixel (0, 5) thus shows source pixel (2, 0).
            const bool covered = x <= 3 && y >= 5;
            EXPECT_EQ(dest.Pixel(x, y), covered ? source.Pixel(x + 2, y - 5) : RgbOf(9, 9, 9))
                << x << "," << y;
        }
}

TEST(TransparentDrawTest, StretchedPictureKeepsWhiteAreasTransparent) {
    // Left half white, right half blue; halved, the left column stays
    // transparent and the right one is blue.
    Bitmap source(4, 2);
    source.FillRect({0, 0, 1, 1}, kWhite);
    source.FillRect({2, 0, 3, 1}, RgbOf(0, 0, 200));
    Bitmap dest(3, 2);
    dest.Fill(RgbOf(50, 60, 70));
    // The 4x2 source shrinks to 2x1 at (1, 1): source columns 0-1 land in column 1, columns 2-3 in
    // column 2, and row 0 lies outside.
    DrawTransparentStretched(dest, source, 1, 1, 2, 1);
    EXPECT_EQ(dest.Pixel(1, 1), RgbOf(50, 60, 70));
    EXPECT_EQ(dest.Pixel(2, 1), RgbOf(0, 0, 200));
    EXPECT_EQ(dest.Pixel(1, 0), RgbOf(50, 60, 70));
}

}  // namespace
}  // namespace tk
