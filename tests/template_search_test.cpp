/*
 * Holds the template search to a plain pixel-by-pixel reference, from the innermost kernels out to
 * the window-level calls. Random cases go through the reference, through the kernels this machine
 * supports and through the public match functions, which must agree on both the answer and the
 * point. Hand-built pictures then pin down scan order, tolerance, the miss allowance and the way
 * shared planes follow a changing snapshot. Kernels report a placement's top-left corner while the
 * higher-level functions report its centre, so comparisons convert between the two.
 */
#include "imaging/template_search.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "app/context.h"
#include "imaging/capture.h"
#include "imaging/colour_planes.h"
#include "imaging/placement_search.h"
#include "platform/sim/sim_platform.h"
#include "tests/test_support.h"

namespace tk {
namespace {

// The search written the plain way, pixel by pixel: the reference the
// production search must agree with.
bool OracleMatch(const Bitmap& S, const Bitmap& T, int tol, int percent, bool approx, Point& pt) {
    // Equal sizes are not refused: they leave exactly one placement, because the offset loops
    // below include their upper bound.
    if (S.Empty() || T.Empty() || T.Width() > S.Width() || T.Height() > S.Height()) return false;
    // The product is taken in float and cut to an integer, which has to agree with
    // AllowedMismatches: 29 percent of 100 pixels gives 29 here, where double arithmetic would
    // give 28.
    int allowed = approx ? int((float(percent) / 100.0f) * float(T.Width() * T.Height())) : 0;
    auto near = [tol](int a, int b) { return std::abs(a - b) <= tol; };
    // Rows are the outer loop, so the first hit is the topmost placement and, within one row, the
    // leftmost. The production search must return this same one when several match.
    for (int oy = 0; oy <= S.Height() - T.Height(); ++oy)
        for (int ox = 0; ox <= S.Width() - T.Width(); ++ox) {
            int misses = 0;
            bool ok = true;
            for (int r = 0; r < T.Height() && ok; ++r)
                for (int c = 0; c < T.Width() && ok; ++c) {
                    ColorWord s = S.Pixel(ox + c, oy + r), t = T.Pixel(c, r);
                    // A pixel is one miss however many of its channels are out of tolerance. The
                    // first miss beyond the allowance clears ok, which ends both inner loops.
                    if (!(near(RedOf(s), RedOf(t)) && near(GreenOf(s), GreenOf(t)) &&
                          near(BlueOf(s), BlueOf(t))))
                        ok = ++misses <= allowed;
                }
            if (ok) {
                // Integer halves put the centre of an even side just past its middle: a template 4
                // wide at column 10 covers 10 to 13 and reports 12.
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

// A random case: a picture of few colours (near-matches are common) or of
// noise, and a template cut from it with a few damaged pixels, or random.
// Placements at the right and bottom borders are made often, and the
// picture is sometimes exactly the template's size.
struct Case {
    Bitmap S, T;
    int tol = 0, percent = 0;
};

Case RandomCase(std::mt19937& rng, int round) {
    std::uniform_int_distribution<int> pick(0, 1 << 20);
    Case c;
    // Wide templates and pictures cross the 16- and 32-placement batches;
    // large templates with large percentages count misses past one byte.
    const bool large = round % 5 == 0;
    int w = 1 + pick(rng) % (large ? 48 : round % 4 == 0 ? 40 : 7);
    int h = 1 + pick(rng) % (large ? 14 : 6);
    // Every 7th round adds no width and every 11th no height. Where both coincide, as in rounds 0
    // and 77, a single placement is left.
    int W = w + (round % 7 == 0 ? 0 : pick(rng) % 70), H = h + (round % 11 == 0 ? 0 : pick(rng) % 20);
    c.S = Bitmap(W, H);
    // With a palette of 3, red is 0, 37 or 74, green 0, 11 or 22 and blue 0, 5 or 10, so the
    // tolerance often decides. With 256 the products wrap at a byte and cover its whole range.
    int palette = round % 3 == 0 ? 256 : 3;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            c.S.SetPixel(x, y, RgbOf(uint8_t(pick(rng) % palette * 37), uint8_t(pick(rng) % palette * 11),
                                     uint8_t(pick(rng) % palette * 5)));
    if (round % 4 != 3) {
        // The offsets 0 to W - w all fit. The modulus is at least 1, because the picture is never
        // smaller than the template.
        int ox = pick(rng) % (W - w + 1), oy = pick(rng) % (H - h + 1);
        // Rounds 1, 5, 9 and so on touch the right border; every second one of them (1, 9, 17)
        // touches the bottom border too.
        if (round % 4 == 1) ox = W - w, oy = round % 8 == 1 ? H - h : oy;  // at the borders
        CopyBitmapArea(c.S, ox, oy, ox + w - 1, oy + h - 1, c.T);
        for (int k = pick(rng) % (large ? 60 : 4); k > 0; --k)  // damaged pixels
            c.T.SetPixel(pick(rng) % w, pick(rng) % h, RgbOf(uint8_t(pick(rng)), 3, 9));
    } else {
        c.T = test::RandomBitmap(w, h, rng);
    }
    // No two byte channels differ by more than 255, so every 13th round lets all pixels match.
    // Other rounds divisible by 4 demand equal pixels.
    c.tol = round % 13 == 0 ? 255 : round % 4 == 0 ? 0 : pick(rng) % 60;
    // A large template can have 48 by 14 = 672 pixels, where 99 percent allows 665 misses.
    c.percent = large ? pick(rng) % 100 : pick(rng) % 40;
    return c;
}

// SSE2 is taken for granted, while AVX2 joins only where KernelSupported reports it. On a machine
// without AVX2 these tests exercise the SSE2 kernel alone.
std::vector<SearchKernel> Kernels() {
    std::vector<SearchKernel> k{SearchKernel::kSse2};
    if (KernelSupported(SearchKernel::kAvx2)) k.push_back(SearchKernel::kAvx2);
    return k;
}

TEST(MatchTemplate, EveryKernelAgreesWithThePlainSearch) {
    // The fixed seed repeats the same cases on each run with the same standard library, so the
    // round printed on a failure leads back to its case.
    std::mt19937 rng(7);
    for (int round = 0; round < 1500; ++round) {
        Case c = RandomCase(rng, round);
        for (bool approx : {false, true}) {
            // No placement can report a negative point, so the comparison after the public calls
            // also proves that a miss leaves the caller's point alone.
            Point want{-5, -5};
            bool found = OracleMatch(c.S, c.T, c.tol, c.percent, approx, want);
            int allowed = approx ? AllowedMismatches(c.percent, c.T.Width(), c.T.Height()) : 0;
            // Planes of their own for each case: a load past the last
            // byte the search may read is an overread AddressSanitizer sees.
            const ColourPlanes planes(c.S);
            // PrepareTemplate takes the planes' pitch, so the steps belong to planes of that pitch
            // and are prepared anew for each picture.
            std::vector<TemplateStep> steps;
            ASSERT_TRUE(PrepareTemplate(c.T, c.tol, planes.Pitch(), steps));
            for (SearchKernel kernel : Kernels()) {
                Point corner{-5, -5};
                // The edges of a Rect are inclusive, hence the - 1 for the whole picture.
                bool got = SearchPlacements(planes, Rect{0, 0, c.S.Width() - 1, c.S.Height() - 1},
                                            c.T.Width(), c.T.Height(), steps, allowed, kernel, corner);
                ASSERT_EQ(found, got) << "round " << round << " approx " << approx << " kernel " << int(kernel);
                if (found) {
                    ASSERT_EQ(want, (Point{corner.x + c.T.Width() / 2, corner.y + c.T.Height() / 2}))
                        << "round " << round << " approx " << approx << " kernel " << int(kernel);
                }
            }
            Point got{-5, -5};
            ASSERT_EQ(found, approx ? MatchTemplateApprox(c.S, c.T, c.tol, c.percent, got)
                                    : MatchTemplate(c.S, c.T, c.tol, got));
            ASSERT_EQ(want, got) << "round " << round;
        }
    }
}

TEST(FindInPlanes, AnAreaOfSharedPlanesFindsWhatACopyOfTheAreaFinds) {
    std::mt19937 rng(11);
    for (int round = 0; round < 300; ++round) {
        Case c = RandomCase(rng, round);
        const ColourPlanes planes(c.S);
        std::uniform_int_distribution<int> pick(0, 1 << 20);
        int l = pick(rng) % c.S.Width(), t = pick(rng) % c.S.Height();
        // The inclusive right edge is at most l + (Width - l - 1) = Width - 1, so the area never
        // leaves the planes. It may be smaller than the template, in which case both searches must
        // find nothing.
        Rect area{l, t, l + pick(rng) % (c.S.Width() - l), t + pick(rng) % (c.S.Height() - t)};
        Bitmap cut;
        CopyBitmapArea(c.S, area.left, area.top, area.right, area.bottom, cut);
        int allowed = AllowedMismatches(c.percent, c.T.Width(), c.T.Height());
        Point want{-5, -5}, got{-5, -5};
        bool found = OracleMatch(cut, c.T, c.tol, c.percent, true, want);
        ASSERT_EQ(found, FindInPlanes(planes, area, c.T, c.tol, allowed, got)) << round;
        if (found) {
            // The cut has its own origin, while FindInPlanes answers in the coordinates of the
            // whole planes, so the area's corner is added.
            ASSERT_EQ((Point{want.x + l, want.y + t}), got) << round;
        }
    }
    Point none{-5, -5};
    const ColourPlanes planes(Solid(10, 10, 0));
    // Column 10 is one past the last of ten. The template would match inside the planes, yet the
    // search must refuse the area as a whole instead of clipping it.
    EXPECT_FALSE(FindInPlanes(planes, Rect{5, 5, 10, 9}, Solid(2, 2, 0), 0, 0, none))
        << "an area reaching out of the planes";
    EXPECT_EQ(none, (Point{-5, -5}));
}

TEST(MatchTemplate, EqualSizeHasOnePlacementAndOnePixelMatchesAtOrigin) {
    Point p;
    EXPECT_TRUE(MatchTemplate(Solid(1, 1, 5), Solid(1, 1, 5), 0, p));
    EXPECT_EQ(p, (Point{0, 0}));
    Point q{9, 9};
    // At tolerance 255 any pixel would match, so only the extra column of the template can cause
    // this miss.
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
    // The instances at (20, 10) and (5, 10) share a row, and the one at (1, 15) is further left
    // but lower. The corner (5, 10) wins, and adding 3 / 2 = 1 each way gives the centre.
    EXPECT_EQ(p, (Point{6, 11}));
}

TEST(MatchTemplate, ToleranceIsPerChannelAndInclusive) {
    Bitmap T = Solid(2, 2, RgbOf(100, 100, 100));
    Point p;
    // Differences of +10, -10 and +10 all pass at 10, while in the next call a green difference of
    // 11 alone is enough to refuse.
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
        // The first 20 misses fill row 0 and the 21st lands at (0, 5). The allowance is 10 percent
        // of 200 pixels, 20, so that one pixel decides.
        for (int i = 0; i < misses; ++i) S.SetPixel(i % 20, i / 20 * 5, 0);
        Point p;
        EXPECT_EQ(MatchTemplateApprox(S, T, 0, 10, p), misses == 20) << misses;
    }
}

TEST(MatchTemplateApprox, ARunOfMissesLongerThanAByteCountsInFull) {
    // 140 misses in a row (the white top), then 160 matching pixels.
    Bitmap T = Solid(20, 15, Rgb(0xFFFFFF)), S = Solid(20, 15, 0);
    for (int y = 7; y < 15; ++y)
        for (int x = 0; x < 20; ++x) {
            T.SetPixel(x, y, RgbOf(uint8_t(x * 9), uint8_t(y * 13), 7));
            S.SetPixel(x, y, RgbOf(uint8_t(x * 9), uint8_t(y * 13), 7));
        }
    // Of the 300 pixels, 47 percent allows 141 misses and 46 percent allows 138, so the 140 real
    // ones fall between. 140 is also more than a signed byte can hold.
    for (auto [percent, found] : {std::pair{67, true}, {47, true}, {46, false}}) {
        ASSERT_EQ(AllowedMismatches(percent, 20, 15) >= 140, found);
        for (SearchKernel kernel : Kernels()) {
            const ColourPlanes planes(S);
            std::vector<TemplateStep> steps;
            PrepareTemplate(T, 0, planes.Pitch(), steps);
            Point p{-1, -1};
            EXPECT_EQ(SearchPlacements(planes, Rect{0, 0, 19, 14}, 20, 15, steps,
                                       AllowedMismatches(percent, 20, 15), kernel, p),
                      found)
                << percent << "% kernel " << int(kernel);
        }
    }
}

TEST(FindTemplateInWindow, ReportsTheCentreInWindowCoordinatesAndOutlines) {
    // The same answers are required with shared planes and with none, since sharing may change
    // only how the pixels are reached.
    for (bool shared : {false, true}) {
        sim::SimPlatform platform(1, 1);
        Context ctx(platform);
        WindowId game = platform.AddWindow(Rect{0, 0, 400, 400});
        ctx.storedCapture = Solid(400, 400, 0);
        Bitmap T = Solid(5, 4, Rgb(0x10FF10));
        Paste(ctx.storedCapture, T, 110, 220);  // offset (10, 20) in an area taken at (100, 200)
        SnapshotPlanes planes;
        PixelSource source = ctx.Pixels();
        source.planes = shared ? &planes : nullptr;
        Point p;
        ASSERT_TRUE(FindTemplateInWindow(source, game, T, 0, p, 100, 200, 199, 299, true, true));
        EXPECT_EQ(p, (Point{112, 222}));
        ASSERT_EQ(platform.Outlines().size(), 2u);
        EXPECT_EQ(platform.Outlines()[0].rect, (Rect{100, 200, 199, 299}));
        // The rectangle reaches 5 / 2 = 2 columns and 4 / 2 = 2 rows each way from the centre
        // (112, 222).
        EXPECT_EQ(platform.Outlines()[1].rect, (Rect{110, 220, 114, 224}));
        EXPECT_EQ(platform.Outlines()[1].color, kFoundPen);
        // An area reaching past the snapshot's right edge reads black there;
        // the shared planes see the pixel written since they were built.
        Bitmap edge = Solid(2, 1, 0);
        edge.SetPixel(0, 0, Rgb(0xFFFFFF));
        ctx.storedCapture.SetPixel(399, 0, Rgb(0xFFFFFF));
        ASSERT_TRUE(FindTemplateInWindow(source, game, edge, 0, p, 390, 0, 405, 5, false, false));
        // White at column 399 matches the first template pixel and the black beyond the edge
        // matches the second. The corner is (399, 0), so the centre lies one column outside the
        // snapshot.
        EXPECT_EQ(p, (Point{400, 0}));
    }
}

// The shared planes follow the snapshot through every way it can change:
// a new picture of the same size assigned over it (its memory reused), a
// refresh in place, and a pixel written.
TEST(SnapshotPlanes, AreRebuiltWhenTheSnapshotChanges) {
    sim::SimPlatform platform(1, 1);
    Context ctx(platform);
    WindowId game = platform.AddWindow(Rect{0, 0, 60, 60});
    SnapshotPlanes planes;
    PixelSource source = ctx.Pixels();
    source.planes = &planes;
    const Bitmap T = Solid(3, 3, Rgb(0x2040F0));
    // The point is returned whether or not the search succeeds, so a miss shows up as (-1, -1).
    auto findAt = [&]() {
        Point p{-1, -1};
        FindTemplateInWindow(source, game, T, 0, p, 0, 0, 59, 59, false, false);
        return p;
    };
    ctx.storedCapture = Solid(60, 60, 0);
    Paste(ctx.storedCapture, T, 10, 10);
    EXPECT_EQ(findAt(), (Point{11, 11}));
    Bitmap moved = Solid(60, 60, 0);
    Paste(moved, T, 40, 20);
    ctx.storedCapture = moved;
    EXPECT_EQ(findAt(), (Point{41, 21}));
    // The size stays 60 by 60 here, so a change of dimensions cannot give the refresh away; stale
    // planes would still answer (41, 21).
    ctx.storedCapture.Reset(60, 60);
    EXPECT_EQ(findAt(), (Point{-1, -1}));
    Paste(ctx.storedCapture, T, 5, 50);
    EXPECT_EQ(findAt(), (Point{6, 51}));
}

// Searches of different areas share one snapshot's planes, which split
// only the rows an area covers; the rows no search has needed still hold
// the previous snapshot's. Every answer is the one a search of the
// snapshot's own pixels gives.
TEST(SnapshotPlanes, SplitOnlyTheRowsSearchedAndAnswerAsTheSnapshotItself) {
    std::mt19937 rng(31);
    sim::SimPlatform platform(1, 1);
    Context ctx(platform);
    WindowId game = platform.AddWindow(Rect{0, 0, 90, 70});
    SnapshotPlanes planes;
    PixelSource shared = ctx.Pixels();
    shared.planes = &planes;
    PixelSource own = ctx.Pixels();
    for (int round = 0; round < 40; ++round) {
        // Colours near one another, so that tolerances and allowances
        // decide.
        Bitmap snapshot = test::RandomBitmap(90, 70, rng);
        // The mask leaves each channel a value from 0 to 3, so the tolerances 0 to 2 drawn below
        // separate pixels that differ only slightly.
        for (int y = 0; y < 70; ++y)
            for (int x = 0; x < 90; ++x) snapshot.SetPixel(x, y, snapshot.Pixel(x, y) & 0x030303);
        const Bitmap T = Solid(4 + int(rng() % 4), 3 + int(rng() % 4), Rgb(0x020102));
        for (int k = 0; k < 3; ++k)
            Paste(snapshot, T, int(rng() % 90) - 2, int(rng() % 70) - 2);
        ctx.storedCapture = snapshot;
        // Several searches run on one snapshot, so that later ones meet rows already split by
        // earlier ones next to rows that are not.
        for (int search = 0; search < 4; ++search) {
            int top = int(rng() % 70), bottom = int(rng() % 70);
            if (top > bottom) std::swap(top, bottom);
            int left = int(rng() % 90), right = int(rng() % 90);
            if (left > right) std::swap(left, right);
            const int tolerance = int(rng() % 3), percent = int(rng() % 30);
            Point a{-1, -1}, b{-1, -1};
            const bool foundShared = FindTemplateInWindowApprox(shared, game, T, tolerance, a, left, top,
                                                                right, bottom, false, false, percent);
            const bool foundOwn = FindTemplateInWindowApprox(own, game, T, tolerance, b, left, top, right,
                                                             bottom, false, false, percent);
            ASSERT_EQ(foundShared, foundOwn) << round << "/" << search;
            EXPECT_EQ(a, b) << round << "/" << search;
        }
    }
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
    // The single damaged pixel must defeat the exact search, while 5 percent of this picture's
    // pixels is enough to absorb it.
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
