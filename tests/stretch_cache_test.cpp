#include "ui/stretch_cache.h"

#include <gtest/gtest.h>

#include <random>

#include "imaging/area_average.h"
#include "tests/test_support.h"

namespace tk {
namespace {

// Whatever came before, the cache answers what resizing the picture now
// gives: a change of one pixel, of the size asked for or of the picture's
// own size is never answered from the previous call.
TEST(StretchCacheTest, AnswersWhatResizingTheGivenPictureGives) {
    std::mt19937 rng(7);
    const Bitmap a = test::RandomBitmap(60, 40, rng);
    Bitmap onePixel = a;
    onePixel.SetPixel(59, 39, RgbOf(1, 2, 3));
    const Bitmap wider = test::RandomBitmap(61, 40, rng);
    struct Call {
        const Bitmap* source;
        int width, height;
    };
    const Call calls[] = {{&a, 30, 20},        {&a, 30, 20},      {&onePixel, 30, 20},
                          {&a, 30, 20},        {&a, 31, 20},      {&a, 30, 21},
                          {&wider, 30, 20},    {&a, 30, 20},      {&a, 30, 20}};
    StretchCache cache;
    for (const Call& c : calls) {
        SCOPED_TRACE(testing::Message() << c.source->Width() << " to " << c.width << "x" << c.height);
        EXPECT_EQ(cache.Stretched(*c.source, c.width, c.height),
                  StretchAreaAverage(*c.source, c.width, c.height));
    }
}

TEST(StretchCacheTest, APictureChangedInPlaceOrCopiedAnewIsComparedAgain) {
    std::mt19937 rng(9);
    Bitmap picture = test::RandomBitmap(60, 40, rng);
    StretchCache cache;
    cache.Stretched(picture, 30, 20);
    EXPECT_TRUE(cache.Holds(picture, 30, 20));
    // Written through its pixels after it was found equal.
    picture.SetPixel(0, 0, RgbOf(9, 9, 9));
    EXPECT_FALSE(cache.Holds(picture, 30, 20));
    EXPECT_EQ(cache.Stretched(picture, 30, 20), StretchAreaAverage(picture, 30, 20));
    // A new copy of the same pixels, as each screen reading makes.
    const Bitmap copy = picture;
    EXPECT_TRUE(cache.Holds(copy, 30, 20));
    Bitmap other = copy;
    other.SetPixel(59, 39, RgbOf(1, 2, 3));
    EXPECT_FALSE(cache.Holds(other, 30, 20));
    EXPECT_TRUE(cache.Holds(copy, 30, 20));
}

TEST(StretchCacheTest, AnEmptyPictureGivesWhatResizingItGives) {
    StretchCache cache;
    std::mt19937 rng(3);
    const Bitmap some = test::RandomBitmap(10, 10, rng);
    EXPECT_EQ(cache.Stretched(some, 5, 5), StretchAreaAverage(some, 5, 5));
    EXPECT_EQ(cache.Stretched(Bitmap(), 5, 5), StretchAreaAverage(Bitmap(), 5, 5));
}

}  // namespace
}  // namespace tk
