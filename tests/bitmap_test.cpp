#include "core/bitmap.h"

#include <gtest/gtest.h>

#include <vector>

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

// Reset and SetSize reuse the picture's memory; Reset clears it to black,
// SetSize keeps the row padding zero (pictures compare it).
TEST(Bitmap, ResetAndSetSizeReuseTheMemory) {
    Bitmap b(10, 10);
    b.Fill(Rgb(0xFFFFFF));
    const uint8_t* memory = b.Data();
    b.Reset(9, 10);
    EXPECT_EQ(b.Data(), memory);
    EXPECT_EQ(b, Bitmap(9, 10));
    b.Fill(Rgb(0xFFFFFF));
    b.SetSize(9, 9);  // 27 bytes of pixels in rows of 28: one byte of padding
    EXPECT_EQ(b.Data(), memory);
    for (int y = 0; y < 9; ++y) EXPECT_EQ(b.Row(y)[27], 0) << y;
    // Far smaller, but a small picture: it keeps its memory for the next
    // piece of a larger size, and the picture is whole.
    b.SetSize(2, 2);
    EXPECT_EQ(b.Width(), 2);
    EXPECT_EQ(b.DataSize(), size_t(16));
    EXPECT_EQ(b.Data(), memory);
    b.Reset(10, 10);
    EXPECT_EQ(b.Data(), memory);
    // A whole screen's memory is given back when the picture becomes the
    // size of a window, and kept for a picture of nearly its size.
    Bitmap screen(1281, 1025);
    screen.SetSize(1280, 1000);
    EXPECT_GE(screen.MemoryHeld(), size_t(3) * 1281 * 1025);
    screen.SetSize(849, 601);
    EXPECT_LT(screen.MemoryHeld(), size_t(2) * screen.DataSize());
    const long live = Bitmap::LiveCount();
    b.Reset(0, 3);
    EXPECT_TRUE(b.Empty());
    EXPECT_EQ(Bitmap::LiveCount(), live - 1);
}

// The stamp moves with everything that can change the pixels, and no two
// pictures share one, even one made where another was.
TEST(Bitmap, ContentStampChangesWithEveryPossibleWrite) {
    Bitmap a(4, 4);
    std::vector<Bitmap::Stamp> seen{a.ContentStamp()};
    auto changed = [&](const char* what) {
        const Bitmap::Stamp now = a.ContentStamp();
        for (const Bitmap::Stamp& s : seen) EXPECT_FALSE(s == now) << what;
        seen.push_back(now);
    };
    a.SetPixel(1, 1, Rgb(0x010203));
    changed("SetPixel");
    a.Row(2)[0] = 7;
    changed("Row");
    a.Data()[0] = 9;
    changed("Data");
    a.Fill(0);
    changed("Fill");
    a = Bitmap(4, 4);
    changed("move-assigned");
    const Bitmap other(4, 4);
    a = other;
    changed("copied");
    a.Reset(4, 4);
    changed("Reset");
    EXPECT_FALSE(other.ContentStamp() == a.ContentStamp());
    const Bitmap::Stamp still = a.ContentStamp();
    const Bitmap& view = a;
    (void)view.Row(0);
    (void)view.Pixel(1, 1);
    EXPECT_TRUE(still == a.ContentStamp());  // reading changes nothing
}

}  // namespace
}  // namespace tk
