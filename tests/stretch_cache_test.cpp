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

TEST(StretchCacheTest, AnEmptyPictureGivesWhatResizingItGives) {
    StretchCache cache;
    std::mt19937 rng(3);
    const Bitmap some = test::RandomBitmap(10, 10, rng);
    EXPECT_EQ(cache.Stretched(some, 5, 5), StretchAreaAverage(some, 5, 5));
    EXPECT_EQ(cache.Stretched(Bitmap(), 5, 5), StretchAreaAverage(Bitmap(), 5, 5));
}

}  // namespace
}  // namespace tk
