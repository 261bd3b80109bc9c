// Frames of the simulated game: repeatable from the seed, noisy only
// within the tolerances, and without any marker at another zoom.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "imaging/capture.h"
#include "sim/game/lotto_game.h"
#include "sim/game/lotto_layout.h"
#include "sim/game/lotto_painter.h"
#include "sim/game/lotto_scenes.h"
#include "tests/sim_game_frames.h"

namespace tk::test {
namespace {

TEST(SimGameFrames, TheSameSeedGivesTheSameFrame) {
    // Each call stages, paints and shoots afresh, so equal captures mean that nothing but the seed
    // decides the pixels. The seed goes both to the staged game and to the noise.
    for (const char* scene : {"play-midgame", "tile-panel", "site-interstitial"}) {
        EXPECT_EQ(ShootScene(scene, 7).shot.capture, ShootScene(scene, 7).shot.capture) << scene;
        EXPECT_FALSE(ShootScene(scene, 7).shot.capture == ShootScene(scene, 8).shot.capture) << scene;
    }
}

// A frame painted into a picture that held something else (of the same
// size or another) is the frame painted into a new one, on every screen.
TEST(SimGameFrames, AFrameDoesNotDependOnWhatItsPictureHeld) {
    simgame::LottoPainter painter;
    for (const simgame::Scene& scene : simgame::Scenes()) {
        const simgame::LottoGame game = simgame::StageScene(scene, 7);
        const Bitmap fresh = painter.Paint(game, 3);
        // The first width leaves the old picture at the page's size, the second forces PaintInto
        // to bring it to that size. The fill colour stands for old content: a pixel that the
        // painter skips would keep it and differ from the fresh frame.
        for (int width : {simgame::kPageWidth, 300}) {
            Bitmap reused(width, simgame::kPageHeight);
            reused.Fill(Rgb(0x5A1FC3));
            painter.PaintInto(reused, game, 3);
            EXPECT_TRUE(reused == fresh) << scene.name << " over a picture " << width << " wide";
        }
    }
}

TEST(SimGameFrames, PicturesArePastedWithNoiseInsideTheTolerances) {
    // The first four pictures are screen markers. A search reports a match by its centre and that
    // centre is the screen's origin, so their top left corner lies 9 pixels left of and above it.
    struct Case {
        const char* scene;
        int picture;
        Point topLeft;  // page coordinates
    } cases[] = {
        {"play", 157, {simgame::kPlayOrigin.x - 9, simgame::kPlayOrigin.y - 9}},
        {"start", 195, {simgame::kDialogOrigin.x - 9, simgame::kDialogOrigin.y - 9}},
        {"pyramid", 210, {simgame::kPyramidOrigin.x - 9, simgame::kPyramidOrigin.y - 9}},
        {"intro", 218, {simgame::kIntroOrigin.x - 9, simgame::kIntroOrigin.y - 9}},
        {"play", 189, {simgame::kPlayOrigin.x + 546, simgame::kPlayOrigin.y + 80}},
        {"site-loading", 988, {simgame::kHomeIconCentre.x - 11, simgame::kHomeIconCentre.y - 11}},
    };
    for (const auto& c : cases) {
        GameFrame f = ShootScene(c.scene, 3);
        Bitmap picture;
        ASSERT_TRUE(LoadResourceBitmap(c.picture, picture));
        int largest = 0;
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x) {
                ColorWord want = picture.Pixel(x, y);
                // The capture starts at the window's corner, so the page origin has to be added to
                // reach the pasted pixel.
                ColorWord got = f.shot.capture.Pixel(f.shot.pageOrigin.x + c.topLeft.x + x,
                                                     f.shot.pageOrigin.y + c.topLeft.y + y);
                // Keeps the worst deviation of any single channel over the whole picture: red 200
                // wanted and 203 got gives 3, even if green and blue agree.
                largest = std::max({largest, std::abs(RedOf(want) - RedOf(got)),
                                    std::abs(GreenOf(want) - GreenOf(got)), std::abs(BlueOf(want) - BlueOf(got))});
            }
        // Both bounds matter. Zero would mean that the picture was pasted without noise, and more
        // than kColourNoise would break the limit that the detectors' tolerances rely on.
        EXPECT_GT(largest, 0) << c.picture << ": no noise at all";
        EXPECT_LE(largest, simgame::kColourNoise) << c.picture;
    }
}

TEST(SimGameFrames, AnotherZoomHidesEveryMarker) {
    // These are the markers of the layout test with the same tolerances and allowances, so a
    // change there belongs here too.
    const Search markers[] = {{218, 35, -1}, {210, 35, -1}, {195, 15, -1}, {157, 35, 10}};
    for (const char* scene : {"play", "start", "pyramid", "intro"})
        for (int zoom : {90, 125}) {
            GameFrame f = ShootGame(simgame::StageScene(*simgame::FindScene(scene), 2), 2, zoom);
            const Bitmap& shot = f.shot.capture;
            for (const Search& s : markers) {
                Point at;
                // The area is the whole capture, with the last column and row included, hence the
                // minus one. A marker found anywhere at all fails the test.
                EXPECT_FALSE(FindIn(shot, s, Rect{0, 0, shot.Width() - 1, shot.Height() - 1}, at))
                    << scene << " at " << zoom << " %: marker " << s.picture;
            }
            // the home icon, scaled and moved, is not where the program looks for it
            Point icon;
            int W = shot.Width() - 1;
            // The strip hangs on the right edge of the capture: with W at 900 it runs from 840 to
            // 900 across and from 70 to 375 down.
            EXPECT_FALSE(FindIn(shot, Search{988, 45, 15}, Rect{W - 60, 70, W, 375}, icon)) << scene << zoom;
            // The truth has to agree with the failed searches: no screen kind, and a dot at each
            // position of the state.
            EXPECT_EQ(f.truth.kind, 0);
            EXPECT_EQ(f.truth.state, std::string(kScreenStateLength, '.'));
        }
}

TEST(SimGameFrames, SiteScreensAreLocatedOnlyInChrome) {
    for (auto browser : {simdesk::BrowserKind::kFirefox, simdesk::BrowserKind::kInternetExplorer})
        for (const char* scene : {"site-loading", "site-interstitial"}) {
            GameFrame f = ShootScene(scene, 1, browser);
            EXPECT_EQ(f.truth.kind, 0) << scene;
            EXPECT_EQ(f.truth.origin, (Point{0, 0})) << scene;
        }
    // The counter-checks. The interstitial is located once the browser is Chrome, and the play
    // screen, which has a marker of its own, is located in Firefox as well.
    EXPECT_EQ(ShootScene("site-interstitial", 1).truth.kind, 9);
    EXPECT_EQ(ShootScene("play", 1, simdesk::BrowserKind::kFirefox).truth.kind, 5);
}

TEST(SimGameFrames, TheCaptureIsOnePixelLargerThanTheWindow) {
    GameFrame f = ShootScene("play", 1);
    Point o = f.shot.pageOrigin;
    // page 848 x 600 plus the frame on each side, plus the extra row and column
    EXPECT_GT(f.shot.capture.Width(), o.x + simgame::kPageWidth);
    EXPECT_GT(f.shot.capture.Height(), o.y + simgame::kPageHeight);
    // The last column and the last row lie outside the window, so both samples must show the same
    // desktop colour. One column further in, the window's own edge must differ from it.
    ColorWord desktop = f.shot.capture.Pixel(f.shot.capture.Width() - 1, 5);
    EXPECT_EQ(desktop, f.shot.capture.Pixel(5, f.shot.capture.Height() - 1));
    EXPECT_NE(desktop, f.shot.capture.Pixel(f.shot.capture.Width() - 2, 5));
}

}  // namespace
}  // namespace tk::test
