#include "core/bitmap.h"

#include <gtest/gtest.h>

#include "core/types.h"

namespace tk {
namespace {

TEST(Colour, ReadsRrggbbIntoThePlatformWord) {
    EXPECT_EQ(Rgb(0xEA211F), 0x1F21EAu);
    EXPECT_EQ(RedOf(Rgb(0xEA211F)), 0xEA);
    EXPECT_EQ(BlueOf(Rgb(0xEA211F)), 0x1F);
    EXPECT_EQ(ToRrggbb(Rgb(0x123456)), 0x123456u);
}

TEST(Rect, IsInclusive) {
    Rect r{10, 20, 19, 29};
    EXPECT_EQ(r.Width(), 10);
    EXPECT_EQ(r.Height(), 10);
}

TEST(Bitmap, RowsAreBottomUpAndPaddedToFourBytes) {
    Bitmap b(5, 3);
    EXPECT_EQ(b.Stride(), 16);  // 15 bytes of pixels, 1 of padding
    EXPECT_EQ(b.DataSize(), 48u);
    b.SetPixel(1, 0, Rgb(0x112233));  // top row
    // The top row is the last in memory; pixel 1 starts 3 bytes in.
    const uint8_t* p = b.Data() + 2 * 16 + 3;
    EXPECT_EQ(p[0], 0x33);  // blue first
    EXPECT_EQ(p[1], 0x22);
    EXPECT_EQ(p[2], 0x11);
    EXPECT_EQ(b.Pixel(1, 0), Rgb(0x112233));
}

TEST(Bitmap, OutsideReadsBlackAndWritesAreIgnored) {
    Bitmap b(2, 2);
    b.Fill(Rgb(0xFFFFFF));
    b.SetPixel(-1, 0, Rgb(0x123456));
    b.SetPixel(2, 1, Rgb(0x123456));
    EXPECT_EQ(b.Pixel(5, 5), 0u);
    EXPECT_EQ(b.Pixel(1, 1), Rgb(0xFFFFFF));
}

TEST(Bitmap, LiveCountFollowsCopiesMovesAndDestruction) {
    long before = Bitmap::LiveCount();
    {
        Bitmap a(3, 3);
        Bitmap b = a;
        Bitmap c = std::move(a);
        EXPECT_EQ(Bitmap::LiveCount(), before + 2);
        b = Bitmap();
        EXPECT_EQ(Bitmap::LiveCount(), before + 1);
        Bitmap empty(0, 7);
        EXPECT_TRUE(empty.Empty());
        EXPECT_EQ(Bitmap::LiveCount(), before + 1);
    }
    EXPECT_EQ(Bitmap::LiveCount(), before);
}

}  // namespace
}  // namespace tk
