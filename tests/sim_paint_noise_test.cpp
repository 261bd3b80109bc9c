// The colour noise the simulated game's frames carry: small, clamped at
// the ends of the byte range, the same for the same seed.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/random.h"
#include "sim/game/paint_tools.h"

namespace tk::simgame {
namespace {

// Widths whose rows are not a whole number of 16-byte blocks are
// included, so that the rows' tails are covered too.
TEST(AddNoise, ChangesEachByteByAtMostTheAmountAndClampsAtTheEnds) {
    for (int width : {1, 5, 16, 33, 848}) {
        for (ColorWord ground : {Rgb(0x000000), Rgb(0xFFFFFF), Rgb(0x807F01)}) {
            for (int amount : {1, 3, 40}) {
                Bitmap page(width, 9);
                page.Fill(ground);
                const Bitmap before = page;
                Random rng(11);
                AddNoise(page, amount, rng);
                bool changed = false;
                for (int y = 0; y < page.Height(); ++y)
                    for (int i = 0; i < 3 * width; ++i) {
                        const int was = before.Row(y)[i], now = page.Row(y)[i];
                        // A byte that wrapped round at 0 or 255 lands far away.
                        ASSERT_LE(std::abs(now - was), amount) << width << " " << amount;
                        changed = changed || now != was;
                    }
                EXPECT_TRUE(changed) << width << " " << amount;
                // The row padding stays as it was.
                EXPECT_EQ(std::vector<uint8_t>(page.Row(0) + 3 * width, page.Row(0) + page.Stride()),
                          std::vector<uint8_t>(before.Row(0) + 3 * width, before.Row(0) + before.Stride()));
            }
        }
    }
}

TEST(AddNoise, SpreadsBothWaysAndRepeatsForTheSameSeed) {
    Bitmap a(300, 40), b(300, 40), c(300, 40);
    for (Bitmap* p : {&a, &b, &c}) p->Fill(Rgb(0x808080));
    Random r1(5), r2(5), r3(6);
    AddNoise(a, 3, r1);
    AddNoise(b, 3, r2);
    AddNoise(c, 3, r3);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    int lowest = 255, highest = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int i = 0; i < 900; ++i) {
            lowest = std::min<int>(lowest, a.Row(y)[i]);
            highest = std::max<int>(highest, a.Row(y)[i]);
        }
    EXPECT_EQ(lowest, 0x80 - 3);
    EXPECT_EQ(highest, 0x80 + 3);
}

// Nothing for no noise, and a picture wider than the noise's own table
// is left alone rather than read past it.
TEST(AddNoise, LeavesThePictureAloneWhenThereIsNothingToAdd) {
    Bitmap page(20, 3);
    page.Fill(Rgb(0x123456));
    const Bitmap before = page;
    Random rng(1);
    AddNoise(page, 0, rng);
    EXPECT_EQ(page, before);
    Bitmap wide(400000, 1);
    const Bitmap wideBefore = wide;
    AddNoise(wide, 3, rng);
    EXPECT_EQ(wide, wideBefore);
}

}  // namespace
}  // namespace tk::simgame
