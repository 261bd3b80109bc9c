#include "imaging/template_search.h"

#include <gtest/gtest.h>

#include <random>

#include "app/context.h"
#include "imaging/capture.h"
#include "platform/sim/sim_platform.h"
#include "tests/test_support.h"

namespace tk {
namespace {

// The search written the plain way, pixel by pixel: the reference the
// production search must agree with.
bool OracleMatch(const Bitmap& S, const Bitmap& T, int tol, int percent, bool approx, Point& pt) {
    if (S.Empty() || T.Empty() || T.Width() > S.Width() || T.Height() > S.Height()) return false;
    int allowed = approx ? int((float(percent) / 100.0f) * float(T.Width() * T.Height())) : 0;
    auto near = [tol](int a, int b) { return std::abs(a - b) <= tol; };
    for (int oy = 0; oy <= S.Height() - T.Height(); ++oy)
        for (int ox = 0; ox <= S.Width() - T.Width(); ++ox) {
            int misses = 0;
            bool ok = true;
            for (int r = 0; r < T.Height() && ok; ++r)
                for (int c = 0; c < T.Width() && ok; ++c) {
                    ColorWord s = S.Pixel(ox + c, oy + r), t = T.Pixel(c, r);
                    if (!(near(RedOf(s), RedOf(t)) && near(GreenOf(s), GreenOf(t)) &&
                          near(BlueOf(s), BlueOf(t))))
                        ok = ++misses <= allowed;
                }
            if (ok) {
                pt = Point{ox + T.Width() / 2, oy + T.Height() / 2};
                return true;
            }
        }
    return false;
}

Bitmap Solid(int w, int h, ColorWord c) {
    Bitmap b(w, h);
    b.Fill(c);
    return b;
}

void Paste(Bitmap& dst, const Bitmap& src, int x0, int y0) {
    for (int y = 0; y < src.Height(); ++y)
        for (int x = 0; x < src.Width(); ++x) dst.SetPixel(x0 + x, y0 + y, src.Pixel(x, y));
}

TEST(MatchTemplate, AgreesWithThePlainSearchOnRandomAndStructuredPictures) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> pick(0, 1000);
    for (int round = 0; round < 600; ++round) {
        // Few colours make near-matches common; some rounds use noise.
        // Widths cross the 16-pixel chunks of the production search, and
        // matches near the top-right end of the pixel buffer are common.
        int W = 4 + pick(rng) % 60, H = 4 + pick(rng) % 20;
        int w = 1 + pick(rng) % (round % 4 == 0 ? 40 : 6), h = 1 + pick(rng) % 6;
        Bitmap S(W, H), T;
        int palette = round % 3 == 0 ? 256 : 3;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                S.SetPixel(x, y, RgbOf(uint8_t(pick(rng) % palette * 37), uint8_t(pick(rng) % palette * 11),
                                       uint8_t(pick(rng) % palette * 5)));
        if (w <= W && h <= H && round % 2 == 0) {
            int ox = pick(rng) % (W - w + 1), oy = pick(rng) % (H - h + 1);
            CopyBitmapArea(S, ox, oy, ox + w - 1, oy + h - 1, T);
            for (int k = pick(rng) % 4; k > 0; --k)  // a few damaged pixels
                T.SetPixel(pick(rng) % w, pick(rng) % h, RgbOf(uint8_t(pick(rng)), 3, 9));
        } else {
            T = test::RandomBitmap(w, h, rng);
        }
        int tol = pick(rng) % 4 == 0 ? 0 : pick(rng) % 60;
        int percent = pick(rng) % 40;
        for (bool approx : {false, true}) {
            Point want{-5, -5}, got{-5, -5};
            bool w1 = OracleMatch(S, T, tol, percent, approx, want);
            bool w2 = approx ? MatchTemplateApprox(S, T, tol, percent, got) : MatchTemplate(S, T, tol, got);
            ASSERT_EQ(w1, w2) << "round " << round << " approx " << approx;
            ASSERT_EQ(want, got) << "round " << round << " approx " << approx;
        }
    }
}

TEST(MatchTemplate, EqualSizeHasOnePlacementAndOnePixelMatchesAtOrigin) {
    Point p;
    EXPECT_TRUE(MatchTemplate(Solid(1, 1, 5), Solid(1, 1, 5), 0, p));
    EXPECT_EQ(p, (Point{0, 0}));
    Point q{9, 9};
    EXPECT_FALSE(MatchTemplate(Solid(3, 3, 5), Solid(4, 3, 5), 255, q));
    EXPECT_EQ(q, (Point{9, 9})) << "a miss leaves the point alone";
}

TEST(MatchTemplate, HigherInstanceWinsThenTheLeftOne) {
    Bitmap S = Solid(40, 30, 0), T = Solid(3, 3, Rgb(0xFFFFFF));
    Paste(S, T, 20, 10);
    Paste(S, T, 5, 10);
    Paste(S, T, 1, 15);
    Point p;
    ASSERT_TRUE(MatchTemplate(S, T, 0, p));
    EXPECT_EQ(p, (Point{6, 11}));
}

TEST(MatchTemplate, ToleranceIsPerChannelAndInclusive) {
    Bitmap T = Solid(2, 2, RgbOf(100, 100, 100));
    Point p;
    EXPECT_TRUE(MatchTemplate(Solid(2, 2, RgbOf(110, 90, 110)), T, 10, p));
    EXPECT_FALSE(MatchTemplate(Solid(2, 2, RgbOf(100, 111, 100)), T, 10, p));
    EXPECT_FALSE(MatchTemplate(T, T, -1, p)) << "a negative tolerance lets nothing pass";
}

TEST(MatchTemplateApprox, AllowanceIsComputedInSinglePrecision) {
    EXPECT_EQ(AllowedMismatches(10, 20, 10), 20);
    EXPECT_EQ(AllowedMismatches(0, 19, 19), 0);
    EXPECT_EQ(AllowedMismatches(10, 145, 8), 116);
    // 29 / 100 * 100 is 28.999999999999996 in double precision but rounds
    // to 29 in single precision.
    EXPECT_EQ(AllowedMismatches(29, 10, 10), 29);
}

TEST(MatchTemplateApprox, TwentyMissesOfTwoHundredPassAtTenPercentAndTwentyOneDoNot) {
    Bitmap T = Solid(20, 10, Rgb(0x808080));
    for (int misses : {20, 21}) {
        Bitmap S = T;
        for (int i = 0; i < misses; ++i) S.SetPixel(i % 20, i / 20 * 5, 0);
        Point p;
        EXPECT_EQ(MatchTemplateApprox(S, T, 0, 10, p), misses == 20) << misses;
    }
}

TEST(FindTemplateInWindow, ReportsTheCentreInWindowCoordinatesAndOutlines) {
    sim::SimPlatform platform(1, 1);
    Context ctx(platform);
    WindowId game = platform.AddWindow(Rect{0, 0, 400, 400});
    ctx.storedCapture = Solid(400, 400, 0);
    Bitmap T = Solid(5, 4, Rgb(0x10FF10));
    Paste(ctx.storedCapture, T, 110, 220);  // offset (10, 20) in an area taken at (100, 200)
    Point p;
    ASSERT_TRUE(FindTemplateInWindow(ctx.Pixels(), game, T, 0, p, 100, 200, 199, 299, true, true));
    EXPECT_EQ(p, (Point{112, 222}));
    ASSERT_EQ(platform.Outlines().size(), 2u);
    EXPECT_EQ(platform.Outlines()[0].rect, (Rect{100, 200, 199, 299}));
    EXPECT_EQ(platform.Outlines()[1].rect, (Rect{110, 220, 114, 224}));
    EXPECT_EQ(platform.Outlines()[1].color, kFoundPen);
}

TEST(FindImage, UsesTheEmbeddedPictureAndMissingOnesFindNothing) {
    sim::SimPlatform platform(1, 1);
    Context ctx(platform);
    WindowId game = platform.AddWindow(Rect{0, 0, 100, 100});
    Bitmap pic;
    ASSERT_TRUE(LoadResourceBitmap(4001, pic));
    ctx.storedCapture = Solid(100, 100, 0);
    Paste(ctx.storedCapture, pic, 30, 40);
    ctx.storedCapture.SetPixel(31, 41, 0);  // one damaged pixel
    Point p;
    EXPECT_FALSE(FindImage(ctx.Pixels(), game, 4001, 0, p, 0, 0, 99, 99, false, false));
    EXPECT_TRUE(FindImageApprox(ctx.Pixels(), game, 4001, 0, p, 0, 0, 99, 99, false, false, 5));
    EXPECT_EQ(p, (Point{32, 42}));
    Point none{-1, -1};
    EXPECT_FALSE(FindImage(ctx.Pixels(), game, 65000, 0, none, 0, 0, 99, 99, false, false));
    EXPECT_FALSE(FindImageInBitmap(ctx.storedCapture, 65000, 0, none));
    EXPECT_EQ(none, kNoPoint);
}

}  // namespace
}  // namespace tk
