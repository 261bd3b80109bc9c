// Finding the game shown at another scale than 1:1: the markers resampled
// to each scale against the simulated game drawn at that scale by a
// simulated browser (display scaling times page zoom).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/browser_zoom.h"
#include "game/markers.h"
#include "game/scale_finder.h"
#include "imaging/scaled_pictures.h"
#include "imaging/capture.h"
#include "platform/sim/sim_platform.h"
#include "sim/desktop/browser.h"
#include "sim/desktop/game_in_browser.h"
#include "sim/game/lotto_game.h"

namespace tk {
namespace {

using simdesk::BrowserKind;
using simgame::LottoScreen;

// The game on a monitor scaled by display, in a Chrome window whose page
// holds the whole game at display x zoom.
struct ScaledDesk {
    sim::SimPlatform desktop{1920, 1280};
    simgame::LottoGame game{7};
    simdesk::SimBrowser browser;
    simdesk::GameInBrowser shown;

    ScaledDesk(LottoScreen screen, int display, double zoom)
        : browser(desktop, BrowserKind::kChrome,
                  simdesk::OuterRectForPage(BrowserKind::kChrome, 20, 10,
                                            int(std::ceil(848 * display / 100.0 * zoom)) + 1,
                                            int(std::ceil(600 * display / 100.0 * zoom)) + 1)),
          shown(desktop, browser, game, 7) {
        desktop.SetPrimaryScale(display);
        browser.SetZoomFactor(zoom);
        game.JumpTo(screen);
    }
    // The window as the locator's snapshot holds it.
    Bitmap Snapshot() {
        Bitmap shot;
        RefreshStoredCapture(desktop, browser.Window(), shot);
        return shot;
    }
};

Rect Whole(const Bitmap& b) { return Rect{0, 0, b.Width() - 2, b.Height() - 2}; }

// Each screen's marker is found at the scales a browser shows the page
// at, on the right side of 1:1 and near the scale (the pyramid's tiles,
// with the most detail, measure it to within a zoom level or so).
TEST(ScaleFinder, FindsEachScreenOnTheSideOfOneItIsShownAt) {
    struct Case {
        int display;
        double zoom;
    };
    const Case scales[] = {{150, 1.0}, {200, 1.0}, {100, 1.25}, {100, 0.9}, {100, 0.8}, {100, 0.5}};
    const LottoScreen screens[] = {LottoScreen::kIntro, LottoScreen::kStartDialog, LottoScreen::kPlay,
                                   LottoScreen::kPyramid};
    for (const Case& c : scales)
        for (LottoScreen screen : screens) {
            ScaledDesk d(screen, c.display, c.zoom);
            const Bitmap shot = d.Snapshot();
            PixelSource pixels{d.desktop, shot};
            const double scale = c.display / 100.0 * c.zoom;
            const std::vector<double> candidates = CandidateScales(ZoomStepsOf(ZoomFamily::kChromium), c.display / 100.0);
            ScaledSighting seen;
            ScaleFinder finder;
            finder.Start(candidates);
            bool found = false;
            while (!found && !finder.RoundDone()) found = finder.Step(pixels, d.browser.Window(), Whole(shot), seen);
            ASSERT_TRUE(found) << c.display << "% x " << c.zoom << " screen " << int(screen);
            EXPECT_EQ(seen.scale > 1, scale > 1) << c.display << "% x " << c.zoom << " screen " << int(screen);
            EXPECT_NEAR(std::log(seen.scale), std::log(scale), screen == LottoScreen::kPyramid ? 0.08 : 0.25)
                << c.display << "% x " << c.zoom << " screen " << int(screen);
        }
}

// Right after the zoom key that brings the page to 1:1 the scaled search
// may see the game before the search at 1:1 does, starting from the scale
// seen before the key. A marker at 1:1 passes the loose search at scales
// well off it, and the closer measurement reaches only so far (real
// Chromium, stepped up from 67 %, measured 94 % and got a key too many):
// the page at 1:1 is measured as 1:1 whichever scale is tried first.
TEST(ScaleFinder, MeasuresAPageAtOneToOneAsOneToOne) {
    const LottoScreen screens[] = {LottoScreen::kIntro, LottoScreen::kStartDialog, LottoScreen::kPlay};
    for (LottoScreen screen : screens)
        for (const double first : {0.8, 0.9, 1.1}) {
            ScaledDesk d(screen, 100, 1.0);
            const Bitmap shot = d.Snapshot();
            PixelSource pixels{d.desktop, shot};
            std::vector<double> candidates = CandidateScales(ZoomStepsOf(ZoomFamily::kChromium), 0);
            std::stable_sort(candidates.begin(), candidates.end(), [first](double a, double b) {
                return std::fabs(std::log(a / first)) < std::fabs(std::log(b / first));
            });
            candidates.insert(candidates.begin(), first);
            ScaledSighting seen;
            ScaleFinder finder;
            finder.Start(candidates);
            bool found = false;
            while (!found && !finder.RoundDone()) found = finder.Step(pixels, d.browser.Window(), Whole(shot), seen);
            ASSERT_TRUE(found) << "screen " << int(screen) << " first " << first;
            EXPECT_EQ(seen.scale, 1.0) << "screen " << int(screen) << " first " << first;
        }
}

// A call searches a band of the window's rows: the marker is found
// wherever it stands, a band's edge through it included. A plain page as
// large as a large window with the play screen's marker at 150 %, moved
// down a row at a time over the first edge between two bands.
TEST(ScaleFinder, FindsTheMarkerWhereverTheBandsEdgesFall) {
    const double scale = 1.5;
    const Marker& play = kMarkers[3];
    ASSERT_EQ(play.kind, ScreenKind::kPlay);
    const Bitmap& marker = ScaledResourcePicture(play.picture, scale);
    ASSERT_FALSE(marker.Empty());
    sim::SimPlatform desktop{1, 1};
    const WindowId window = desktop.AddWindow(Rect{0, 0, 1, 1});
    Bitmap page(1900, 1400);
    const Rect area{0, 0, page.Width() - 1, page.Height() - 1};
    const int bands = ScaleFinder::BandsOf(area);
    ASSERT_GT(bands, 1);
    const int edge = (page.Height() + bands - 1) / bands;  // the first band's rows end here
    for (int top = edge - marker.Height() - 1; top <= edge + 1; ++top) {
        page.Fill(RgbOf(236, 236, 236));
        for (int y = 0; y < marker.Height(); ++y)
            for (int x = 0; x < marker.Width(); ++x) page.SetPixel(700 + x, top + y, marker.Pixel(x, y));
        PixelSource pixels{desktop, page};
        ScaleFinder finder;
        finder.Start({scale});
        ScaledSighting seen;
        bool found = false;
        while (!found && !finder.RoundDone()) found = finder.Step(pixels, window, area, seen);
        ASSERT_TRUE(found) << "marker's top at row " << top;
        EXPECT_EQ(seen.kind, ScreenKind::kPlay);
        // The loose search takes the first placement that passes: it may
        // lie a row or two before the marker's own.
        EXPECT_NEAR(seen.at.y, top + marker.Height() / 2, 2) << "marker's top at row " << top;
        EXPECT_NEAR(seen.at.x, 700 + marker.Width() / 2, 2) << "marker's top at row " << top;
    }
}

// Nothing is seen where the game is not: the pages of the site between
// games, at every scale a 150 % display may show them at.
TEST(ScaleFinder, SeesNothingWithoutTheGame) {
    const std::vector<double> candidates = CandidateScales(ZoomStepsOf(ZoomFamily::kChromium), 1.5);
    for (LottoScreen screen : {LottoScreen::kSiteLoading, LottoScreen::kSiteInterstitial}) {
        ScaledDesk d(screen, 150, 1.0);
        const Bitmap shot = d.Snapshot();
        PixelSource pixels{d.desktop, shot};
        for (double s : candidates) {
            ScaledSighting seen;
            EXPECT_FALSE(ScaleFinder::FindAt(pixels, d.browser.Window(), Whole(shot), s, seen))
                << s << " screen " << int(screen);
        }
    }
}

// The candidates: every zoom level times the display's scale, 1/4 to 3,
// nearest to 1 first, 1 itself left out; every usual display scale when
// the display's is not known.
TEST(ScaleFinder, CandidatesFollowTheZoomLevelsAndTheDisplay) {
    const std::vector<double> known = CandidateScales(ZoomStepsOf(ZoomFamily::kChromium), 1.5);
    ASSERT_FALSE(known.empty());
    EXPECT_NEAR(known.front(), 1.5 * 0.75, 1e-9);  // the nearest to 1 but 1 itself (2/3)
    for (double s : known) {
        EXPECT_GE(s, 0.25 / 1.02);
        EXPECT_LE(s, 3 * 1.02);
        EXPECT_GE(std::fabs(std::log(s)), std::log(1.02));
    }
    for (size_t i = 1; i < known.size(); ++i)
        EXPECT_LE(std::fabs(std::log(known[i - 1])), std::fabs(std::log(known[i])));
    const std::vector<double> unknown = CandidateScales(ZoomStepsOf(ZoomFamily::kChromium), 0);
    for (double s : {1.25, 1.5, 1.75, 2.0, 0.8, 1.1, 1.375, 2.25 * 1.1})
        EXPECT_TRUE(std::any_of(unknown.begin(), unknown.end(), [s](double t) { return std::fabs(t / s - 1) < 0.02; }))
            << s;
}

}  // namespace
}  // namespace tk
