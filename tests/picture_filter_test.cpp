/*
 * Tests a filter that narrows an area down to the parts in which a picture may still be found,
 * ahead of the slower tolerant search. It may keep too much but must not lose a placement the
 * search would accept. The tests paste a picture, clean or damaged, into an area, ask for the
 * parts, and require one of them to hold the whole placement.
 */
#include "imaging/picture_filter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "imaging/capture.h"
#include "imaging/template_search.h"
#include "tests/test_support.h"

namespace tk {
namespace {

constexpr ColorWord kCream = Rgb(0xFFF3D6);

Bitmap Picture(int id) {
    Bitmap b;
    EXPECT_TRUE(LoadResourceBitmap(id, b));
    return b;
}

void PasteInto(Bitmap& area, const Bitmap& p, int left, int top) {
    for (int y = 0; y < p.Height(); ++y)
        for (int x = 0; x < p.Width(); ++x) area.SetPixel(left + x, top + y, p.Pixel(x, y));
}

// One of the parts holds the whole placement at (left, top).
bool Covers(const std::vector<Rect>& parts, int left, int top, const Bitmap& p) {
    // Both inclusive corners must lie in the same part; a placement split between two parts does
    // not count.
    for (const Rect& r : parts)
        if (r.Contains(left, top) && r.Contains(left + p.Width() - 1, top + p.Height() - 1))
            return true;
    return false;
}

TEST(PictureFilter, RulesOutPlainGroundAndKeepsThePicture) {
    for (int id : {212, 213}) {
        const Bitmap leaf = Picture(id);
        const int allowed = AllowedMismatches(10, leaf.Width(), leaf.Height());
        Bitmap area(97, 247);
        area.Fill(kCream);
        EXPECT_TRUE(PlacesThatMayHold(area, leaf, 25, allowed).empty()) << id;
        // For the 17 x 17 picture this is (59, 199), away from the area's edges.
        const int left = 96 - leaf.Width() - 20, top = 246 - leaf.Height() - 30;
        PasteInto(area, leaf, left, top);
        const std::vector<Rect> parts = PlacesThatMayHold(area, leaf, 25, allowed);
        ASSERT_EQ(parts.size(), 1u) << id;
        EXPECT_TRUE(Covers(parts, left, top, leaf)) << id;
        // Four times 17 x 17 is 1156 pixels out of 23,959, so returning the whole area would fail.
        EXPECT_LT(parts[0].Width() * parts[0].Height(), 4 * leaf.Width() * leaf.Height()) << id;
    }
}

// Never leaves out a placement the loose search finds: the picture with
// colour noise up to the tolerance and some pixels replaced, on cream and
// on random ground.
TEST(PictureFilter, NeverRulesOutWhatTheSearchFinds) {
    // The fixed seed gives the same samples on each run.
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> coin(0, 99), byte(0, 255);
    int found = 0;
    for (int i = 0; i < 400; ++i) {
        const Bitmap p = Picture(i % 2 ? 212 : 213);
        const int tolerance = 25, percent = 10;
        Bitmap area = i % 4 < 2 ? test::RandomBitmap(30, 30, rng) : Bitmap(30, 30);
        if (i % 4 >= 2) area.Fill(kCream);
        Bitmap damaged = p;
        // Replaces 0 to 19 percent of the pixels, on both sides of the 10 percent the search
        // forgives.
        const int rate = coin(rng) % 20;
        for (int y = 0; y < p.Height(); ++y)
            for (int x = 0; x < p.Width(); ++x)
                if (coin(rng) < rate) {
                    damaged.SetPixel(x, y, RgbOf(uint8_t(byte(rng)), uint8_t(byte(rng)),
                                                 uint8_t(byte(rng))));
                } else {  // colour noise up to the tolerance
                    uint8_t* px = damaged.Row(y) + 3 * x;
                    for (int c = 0; c < 3; ++c)
                        px[c] = uint8_t(std::clamp(px[c] + byte(rng) % 51 - 25, 0, 255));
                }
        // Offsets 0 to 13 keep a picture of 17 pixels inside the 30.
        PasteInto(area, damaged, coin(rng) % 14, coin(rng) % 14);
        Point hit;
        if (MatchTemplateApprox(area, p, tolerance, percent, hit)) {
            ++found;
            const auto parts = PlacesThatMayHold(area, p, tolerance,
                                                 AllowedMismatches(percent, p.Width(), p.Height()));
            // The search reports the centre, so half the size is taken off to get the corner.
            EXPECT_TRUE(Covers(parts, hit.x - p.Width() / 2, hit.y - p.Height() / 2, p))
                << "sample " << i;
        }
    }
    EXPECT_GT(found, 100);  // the damage left enough samples findable
}

}  // namespace
}  // namespace tk
