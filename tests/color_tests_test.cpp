#include "imaging/color_tests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>

#include "app/context.h"
#include "platform/sim/sim_platform.h"

namespace tk {
namespace {

TEST(CountColorInBitmap, CountsPerChannelWithinTolerance) {
    Bitmap b(4, 2);
    b.Fill(Rgb(0x102030));
    b.SetPixel(0, 0, Rgb(0x112030));
    b.SetPixel(1, 0, Rgb(0x10202F));
    b.SetPixel(2, 0, Rgb(0x20102F));
    EXPECT_EQ(CountColorInBitmap(b, Rgb(0x102030), 0), 5);
    EXPECT_EQ(CountColorInBitmap(b, Rgb(0x102030), 1), 7);
    EXPECT_EQ(CountColorInBitmap(b, Rgb(0x102030), 16), 8);
    EXPECT_EQ(CountColorInBitmap(b, Rgb(0x102030), -1), 0);
    EXPECT_EQ(CountColorInBitmap(Bitmap(), Rgb(0x102030), 5), 0);
}

TEST(CountColor, CountsInsideTheStoredSnapshotRectangle) {
    sim::SimPlatform platform(1, 1);
    Context ctx(platform);
    WindowId game = platform.AddWindow(Rect{0, 0, 10, 10});
    ctx.storedCapture = Bitmap(10, 10);
    ctx.storedCapture.FillRect(Rect{2, 2, 5, 5}, Rgb(0xEA211F));
    EXPECT_EQ(CountColor(ctx.Pixels(), game, Rgb(0xEA211F), 0, 0, 3, 3, 0), 4);
}

// The count is taken in the snapshot itself, without a copy of the area;
// the part of an area beyond the snapshot reads black, as a copy of it
// would.
TEST(CountColor, AnAreaPastTheSnapshotCountsItsOutsideAsBlack) {
    sim::SimPlatform platform(1, 1);
    Context ctx(platform);
    WindowId game = platform.AddWindow(Rect{0, 0, 10, 10});
    ctx.storedCapture = Bitmap(10, 10);
    ctx.storedCapture.Fill(Rgb(0x0A0A0A));
    ctx.storedCapture.FillRect(Rect{8, 8, 9, 9}, Rgb(0xEA211F));
    struct Case { Rect area; ColorWord colour; int tolerance, want; } cases[] = {
        {{8, 8, 12, 12}, Rgb(0xEA211F), 0, 4},     // 25 pixels, 21 outside
        {{8, 8, 12, 12}, Rgb(0x000000), 0, 21},    // the outside is black
        {{8, 8, 12, 12}, Rgb(0x000000), 10, 21},   // the red inside is far from black
        {{-2, -2, 1, 1}, Rgb(0x0A0A0A), 0, 4},
        {{-2, -2, 1, 1}, Rgb(0x050505), 5, 16},    // both black and 0x0A within 5
        {{20, 20, 22, 22}, Rgb(0x000000), 0, 9},   // wholly outside
        {{5, 5, 4, 4}, Rgb(0x0A0A0A), 0, 0},       // an empty area
        {{0, 0, 9, 9}, Rgb(0x0A0A0A), -1, 0},      // a negative tolerance matches nothing
    };
    for (const auto& c : cases)
        EXPECT_EQ(CountColor(ctx.Pixels(), game, c.colour, c.area.left, c.area.top, c.area.right,
                             c.area.bottom, c.tolerance),
                  c.want)
            << c.area.left << "," << c.area.top << " " << c.tolerance;
}

class FindColorPixelTest : public ::testing::Test {
protected:
    // Ink at (5,1), (2,3), (7,3) and (2,6) of a 10 x 8 picture.
    FindColorPixelTest() : b(10, 8) {
        for (Point p : {Point{5, 1}, Point{2, 3}, Point{7, 3}, Point{2, 6}}) b.SetPixel(p.x, p.y, ink);
    }
    Point Find(int l, int t, int r, int btm, int mode, int dir, bool incl) {
        Point p{42, 42};
        FindColorPixel(b, ink, 0, p, l, t, r, btm, mode, dir, incl);
        return p;
    }
    Bitmap b;
    const ColorWord ink = Rgb(0xFFFFFF);
};

TEST_F(FindColorPixelTest, ModesAndDirections) {
    struct Case { int mode, dir; Point want; } cases[] = {
        {0, 0, {2, 3}},    // smallest x, topmost among equals
        {0, 1, {7, 3}},    // largest x
        {1, 0, {5, 1}},    // first row that has ink
        {1, 1, {2, 6}},    // last row that has ink
        {2, 0, {-1, -1}},  // unknown mode: no search
        {1, 2, {-1, -1}},
    };
    for (const auto& c : cases) EXPECT_EQ(Find(0, 0, 9, 7, c.mode, c.dir, true), c.want) << c.mode << c.dir;
}

TEST_F(FindColorPixelTest, ExclusiveRangeNeverLooksAtTheLastRowOrColumn) {
    EXPECT_EQ(Find(0, 0, 9, 6, 1, 1, false), (Point{2, 3}));
    EXPECT_EQ(Find(0, 0, 9, 6, 1, 1, true), (Point{2, 6}));
    EXPECT_EQ(Find(0, 0, 7, 3, 0, 1, false), (Point{5, 1}));
}

TEST_F(FindColorPixelTest, ClampsToThePictureAndRefusesStartsBeyondIt) {
    EXPECT_EQ(Find(0, 0, 500, 500, 1, 1, true), (Point{2, 6}));
    EXPECT_EQ(Find(10, 0, 20, 7, 1, 0, true), kNoPoint);
    EXPECT_EQ(Find(0, 8, 9, 20, 1, 0, true), kNoPoint);
}

TEST(IsolateColor, LeavesExactlyTwoColoursAndReportsWhetherAnyInkWasFound) {
    Bitmap src(3, 1);
    src.SetPixel(0, 0, Rgb(0xF0F0F0));
    src.SetPixel(1, 0, Rgb(0x808080));
    src.SetPixel(2, 0, Rgb(0xFFFFFF));
    Bitmap out;
    ASSERT_TRUE(IsolateColor(src, Rgb(0xFFFFFF), Rgb(0x000000), out, 15));
    EXPECT_EQ(out.Pixel(0, 0), Rgb(0xFFFFFF));
    EXPECT_EQ(out.Pixel(1, 0), Rgb(0x000000));
    EXPECT_EQ(out.Pixel(2, 0), Rgb(0xFFFFFF));
    // In place, and with nothing near the ink colour.
    EXPECT_FALSE(IsolateColor(src, Rgb(0x00FF00), Rgb(0x0000FF), src, 10));
    EXPECT_EQ(CountColorInBitmap(src, Rgb(0x0000FF), 0), 3);
}

// Counting and isolating take many pixels at a time where a row allows
// it; every answer is the one a pixel-by-pixel test gives, for widths
// that leave every possible tail, colours at the channels' ends and areas
// anywhere (past the picture too), and the rows' padding stays zero.
TEST(ColourTests, AgreeWithAPixelByPixelTestOnRandomPictures) {
    std::mt19937 rng(17);
    auto near = [&](uint8_t base) { return uint8_t(std::clamp(int(base) + int(rng() % 21) - 10, 0, 255)); };
    for (int round = 0; round < 300; ++round) {
        const int w = 1 + int(rng() % 40), h = 1 + int(rng() % 5);
        const uint8_t bases[3] = {uint8_t(rng() % 3 == 0 ? 0 : rng()), uint8_t(rng() % 3 == 0 ? 255 : rng()),
                                  uint8_t(rng())};
        Bitmap picture(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                picture.SetPixel(x, y, RgbOf(near(bases[2]), near(bases[1]), near(bases[0])));
        const ColorWord colour = RgbOf(bases[2], bases[1], bases[0]);
        const int tolerance = int(rng() % 12) - 1;
        auto within = [&](int x, int y) {
            if (tolerance < 0) return false;
            const ColorWord p = picture.Pixel(x, y);  // black outside the picture
            return std::abs(int(RedOf(p)) - int(RedOf(colour))) <= tolerance &&
                   std::abs(int(GreenOf(p)) - int(GreenOf(colour))) <= tolerance &&
                   std::abs(int(BlueOf(p)) - int(BlueOf(colour))) <= tolerance;
        };
        const ColorWord paper = RgbOf(3, 4, 200);
        Bitmap isolated;
        int inkCount = 0;
        const bool any = IsolateColor(picture, colour, paper, isolated, tolerance);
        ASSERT_EQ(isolated.Width(), w);
        ASSERT_EQ(isolated.Height(), h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                inkCount += within(x, y);
                ASSERT_EQ(isolated.Pixel(x, y), within(x, y) ? colour : paper) << round << " " << x << "," << y;
            }
            for (int b = 3 * w; b < isolated.Stride(); ++b) ASSERT_EQ(isolated.Row(y)[b], 0) << "padding";
        }
        EXPECT_EQ(any, inkCount > 0) << round;

        Rect area{int(rng() % (w + 4)) - 2, int(rng() % (h + 2)) - 1, 0, 0};
        area.right = area.left + int(rng() % (w + 2));
        area.bottom = area.top + int(rng() % (h + 1));
        int expected = 0;
        for (int y = area.top; y <= area.bottom; ++y)
            for (int x = area.left; x <= area.right; ++x) expected += within(x, y);
        sim::SimPlatform platform(1, 1);
        Context ctx(platform);
        WindowId game = platform.AddWindow(Rect{0, 0, 100, 100});
        ctx.storedCapture = picture;
        EXPECT_EQ(CountColor(ctx.Pixels(), game, colour, area.left, area.top, area.right, area.bottom, tolerance),
                  expected)
            << round;
        EXPECT_EQ(CountColorInBitmap(picture, colour, tolerance), inkCount) << round;
    }
}

TEST(BitmapHash, KnownValues) {
    Bitmap black(1, 1), white(1, 1);
    white.Fill(Rgb(0xFFFFFF));
    uint32_t v = 0;
    ASSERT_TRUE(BitmapHash(black, v));
    EXPECT_EQ(v, 0x6C9A2460u);
    ASSERT_TRUE(BitmapHash(white, v));
    EXPECT_EQ(v, 0x6C240272u);
    const uint8_t abc[] = {'a', 'b', 'c'};
    EXPECT_EQ(HashBytes(0xFFFFFFFFu, abc, 3), 0xA6FFBCB0u);
    EXPECT_FALSE(BitmapHash(Bitmap(), v));
    EXPECT_EQ(v, 0xFFFFFFFFu);
}

TEST(BitmapHash, FeedsRowsFromTheTopAndSkipsPadding) {
    // Two pictures with the same pixels in different row orders differ;
    // padding bytes never count.
    Bitmap a(1, 2), b(1, 2);
    a.SetPixel(0, 0, Rgb(0x010203));
    b.SetPixel(0, 1, Rgb(0x010203));
    uint32_t ha = 0, hb = 0;
    BitmapHash(a, ha);
    BitmapHash(b, hb);
    EXPECT_NE(ha, hb);
    const uint8_t topFirst[] = {0x03, 0x02, 0x01, 0, 0, 0};
    EXPECT_EQ(ha, HashBytes(0xFFFFFFFFu, topFirst, 6));
    a.Data()[3] = 0x77;  // padding of the bottom row
    BitmapHash(a, hb);
    EXPECT_EQ(ha, hb);
}

}  // namespace
}  // namespace tk
