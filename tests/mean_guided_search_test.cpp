// The loose search that looks only where the page's brightness under the
// picture is near the picture's: it finds what the loose search finds
// there, nothing where the brightness is too far off, and a picture
// wherever it stands against the rows it tests.
#include <gtest/gtest.h>

#include <algorithm>

#include "imaging/capture.h"
#include "imaging/mean_guided_search.h"
#include "imaging/template_search.h"
#include "platform/sim/sim_platform.h"

namespace tk {
namespace {

// A 20 x 20 picture of stripes, the kind of detail a marker has.
Bitmap Stripes() {
    Bitmap b(20, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) b.SetPixel(x, y, (x / 3) % 2 ? RgbOf(40, 90, 200) : RgbOf(250, 210, 30));
    return b;
}

void Paste(Bitmap& page, const Bitmap& picture, Point at, int brighter = 0) {
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const ColorWord c = picture.Pixel(x, y);
            const auto up = [brighter](int v) { return uint8_t(std::min(255, v + brighter)); };
            page.SetPixel(at.x + x, at.y + y, RgbOf(up(RedOf(c)), up(GreenOf(c)), up(BlueOf(c))));
        }
}

TEST(FindTemplateNearMean, FindsWhatTheLooseSearchFindsWhereTheBrightnessIsNear) {
    struct Case {
        int brighter;  // added to every channel of the pasted copy
        int most;      // the channels' average differences added
        bool found;
    };
    // Each channel up to 60 brighter (to 255 at most): within the loose
    // tolerance of 70, and on average 139 off on the channels added, more
    // than the test lets through for the rows between (76 for a picture
    // 20 high) when nothing more is allowed.
    const Case cases[] = {{0, 0, true}, {60, 150, true}, {60, 0, false}};
    sim::SimPlatform desktop{1, 1};
    const WindowId window = desktop.AddWindow(Rect{0, 0, 1, 1});
    const Bitmap picture = Stripes();
    for (const Case& c : cases) {
        Bitmap page(300, 200);
        page.Fill(RgbOf(230, 230, 230));
        Paste(page, picture, Point{123, 77}, c.brighter);
        const PixelSource pixels{desktop, page};
        const Rect area{0, 0, page.Width() - 1, page.Height() - 1};
        Point loose;
        ASSERT_TRUE(FindTemplateInWindowApprox(pixels, window, picture, 70, loose, area.left, area.top, area.right,
                                               area.bottom, false, false, 5));
        Point guided{-1, -1};
        EXPECT_EQ(FindTemplateNearMean(pixels, picture, 70, 5, c.most, area, guided), c.found) << c.brighter;
        if (c.found) {
            EXPECT_EQ(guided, loose) << c.brighter;
        }
    }
}

// The brightness is tested on some rows of placements only: the picture
// is found on every row, with the snapshot's shared planes and without.
TEST(FindTemplateNearMean, FindsThePictureOnEveryRow) {
    sim::SimPlatform desktop{1, 1};
    const Bitmap picture = Stripes();
    for (int top = 0; top <= 12; ++top)
        for (const bool shared : {false, true}) {
            Bitmap page(90, 40);
            page.Fill(RgbOf(230, 230, 230));
            Paste(page, picture, Point{31, top});
            SnapshotPlanes planes;
            const PixelSource pixels{desktop, page, shared ? &planes : nullptr};
            Point at;
            ASSERT_TRUE(FindTemplateNearMean(pixels, picture, 0, 0, 0, Rect{0, 0, 89, 39}, at)) << top;
            EXPECT_EQ(at, (Point{31 + 10, top + 10})) << top;
        }
}

}  // namespace
}  // namespace tk
