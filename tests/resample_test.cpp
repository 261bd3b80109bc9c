#include "imaging/resample.h"

#include <gtest/gtest.h>

#include <vector>

namespace tk {
namespace {

// A picture from rows of 0xRRGGBB colours.
Bitmap Picture(const std::vector<std::vector<unsigned>>& rows) {
    Bitmap b(int(rows[0].size()), int(rows.size()));
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) b.SetPixel(x, y, Rgb(rows[size_t(y)][size_t(x)]));
    return b;
}

TEST(Resample, ExactResults) {
    struct Case {
        const char* what;
        std::vector<std::vector<unsigned>> source;
        int width, height;
        std::vector<std::vector<unsigned>> want;
    };
    const Case cases[] = {
        {"the same size is an exact copy",
         {{0x123456, 0xFEDCBA, 0x00FF7F}, {0x7F00FF, 0x010203, 0xFFFFFF}}, 3, 2,
         {{0x123456, 0xFEDCBA, 0x00FF7F}, {0x7F00FF, 0x010203, 0xFFFFFF}}},
        {"2:1 gives each 2 x 2 block's average, a quarter down and a half up",
         {{0x000000, 0xC80028, 0x0A141E, 0x0A141E}, {0xC80028, 0xC80128, 0x0A141E, 0x0C1620}},
         2, 1, {{0x96001E, 0x0B151F}}},
        {"growing 2 to 4 follows the Catmull-Rom cubic, held to 0..255 where it overshoots",
         {{0x000000, 0xFF6400}}, 4, 1, {{0x000000, 0x341400, 0xCB5000, 0xFF6B00}}},
        {"a one-pixel source fills the new size",
         {{0x336699}}, 3, 2, {{0x336699, 0x336699, 0x336699}, {0x336699, 0x336699, 0x336699}}},
        {"a one-pixel target is the average of the whole source",
         {{0x0007FF, 0x1E0700, 0x3C0700}, {0x5A0700, 0x780700, 0x960700}}, 1, 1, {{0x4B072B}}},
        {"one axis shrinks while the other grows",
         {{0x0A0000, 0x140000, 0x1E0000}}, 1, 2, {{0x140000}, {0x140000}}},
    };
    for (const Case& c : cases) {
        Bitmap out = Resample(Picture(c.source), c.width, c.height);
        EXPECT_EQ(out, Picture(c.want)) << c.what;
    }
}

TEST(Resample, AFlatColourStaysFlat) {
    // Shrinking, growing, both at once, and the 200 % skin shrunk to 150 %.
    struct Size {
        int fromW, fromH, toW, toH;
    };
    const Size sizes[] = {{7, 5, 3, 2}, {3, 2, 11, 9}, {5, 3, 2, 8}, {17, 13, 16, 14}, {454, 656, 341, 492}};
    for (unsigned colour : {0xFFFFFFu, 0x8C4A06u, 0x000000u})
        for (const Size& s : sizes) {
            Bitmap source(s.fromW, s.fromH);
            source.Fill(Rgb(colour));
            Bitmap want(s.toW, s.toH);
            want.Fill(Rgb(colour));
            EXPECT_EQ(Resample(source, s.toW, s.toH), want)
                << std::hex << colour << std::dec << " " << s.fromW << "x" << s.fromH << " to " << s.toW << "x"
                << s.toH;
        }
}

// Where a line of levels first reaches half way from black to white, in
// pixels from its start, reading each pixel's level at its centre.
double HalfWay(const std::vector<int>& levels) {
    for (size_t i = 1; i < levels.size(); ++i)
        if (levels[i] >= 128 && levels[i - 1] < 128)
            return double(i) - 0.5 + (127.5 - levels[i - 1]) / double(levels[i] - levels[i - 1]);
    return -1;
}

TEST(Resample, AStepKeepsItsPlaceAtAnyRatio) {
    // Black up to `edge`, white after it, along a row and down a column;
    // the step must stay where it was, scaled, within a few tenths of a
    // pixel (a sampling grid shifted by half a pixel misses by more).
    struct Case {
        int from, to, edge;
    };
    const Case cases[] = {{10, 15, 5}, {8, 21, 3}, {7, 17, 2}, {21, 8, 13}, {15, 10, 6}, {454, 341, 200}, {6, 5, 4}};
    for (const Case& c : cases)
        for (bool across : {true, false}) {
            Bitmap source(across ? c.from : 1, across ? 1 : c.from);
            for (int i = c.edge; i < c.from; ++i) source.SetPixel(across ? i : 0, across ? 0 : i, Rgb(0xFFFFFF));
            Bitmap out = Resample(source, across ? c.to : 1, across ? 1 : c.to);
            std::vector<int> levels;
            for (int i = 0; i < c.to; ++i) levels.push_back(RedOf(out.Pixel(across ? i : 0, across ? 0 : i)));
            EXPECT_NEAR(HalfWay(levels), double(c.edge) * c.to / c.from, 0.15)
                << c.from << " to " << c.to << (across ? " across" : " down");
        }
}

TEST(Resample, NoPictureOrNoSizeGivesAnEmptyPicture) {
    struct Case {
        Bitmap source;
        int width, height;
    };
    const Case cases[] = {{Bitmap(4, 4), 0, 5}, {Bitmap(4, 4), 5, 0}, {Bitmap(4, 4), -1, 5},
                          {Bitmap(4, 4), 5, -3}, {Bitmap(), 5, 5},  {Bitmap(1, 1), 0, 0}};
    for (const Case& c : cases) {
        Bitmap out = Resample(c.source, c.width, c.height);
        EXPECT_TRUE(out.Empty()) << c.width << "x" << c.height;
        EXPECT_EQ(out.Width(), 0);
    }
}

}  // namespace
}  // namespace tk
