// The closed loop that brings a game shown at another scale to 1:1 with
// the browser's zoom keys, against a simulated browser on a scaled
// display: measured, one step pressed, measured again after the browser
// settled, until the game is at 1:1 or no level fits.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/context.h"
#include "core/browser_zoom.h"
#include "game/zoom_corrector.h"
#include "imaging/capture.h"
#include "platform/platform_codes.h"
#include "platform/sim/sim_platform.h"
#include "sim/desktop/browser.h"
#include "sim/desktop/game_in_browser.h"
#include "sim/game/lotto_game.h"

namespace tk {
namespace {

using simdesk::BrowserKind;

// A window whose page holds the game at this scale, and no more: the
// search looks through the whole window.
Rect PageFor(BrowserKind kind, double scale) {
    return simdesk::OuterRectForPage(kind, 20, 10, int(std::ceil(848 * scale)) + 1, int(std::ceil(600 * scale)) + 1);
}

struct Loop {
    sim::SimPlatform desk{1920, 1280};
    simgame::LottoGame game{7};
    simdesk::SimBrowser browser;
    simdesk::GameInBrowser shown;
    ZoomCorrector zoom{desk};
    std::vector<std::string> notes;
    int calls = 0;

    // The game's pyramid in a browser of this kind whose page is zoomed,
    // on a display at this scale that the platform tells or not.
    Loop(BrowserKind kind, int display, double pageZoom, bool displayKnown)
        : browser(desk, kind, PageFor(kind, display / 100.0 * pageZoom)), shown(desk, browser, game, 7) {
        desk.SetPrimaryScale(display);
        browser.SetZoomFactor(pageZoom);
        game.JumpTo(simgame::LottoScreen::kPyramid);
        desk.SetForegroundWindow(browser.Window());
        zoom.SetOnNote([this](const std::string& line) { notes.push_back(line); });
        zoom.Adopt(ZoomStepsOf(simdesk::ZoomFamilyOf(kind)), displayKnown ? display / 100.0 : 0);
        zoom.ZoomChanged();
    }

    // A call every half second, as the monitoring tick makes them, until
    // the page is at 1:1 (the search at 1:1 would find it) or the
    // corrector gives advice, at most two minutes.
    void Run() {
        for (calls = 0; calls < 240; ++calls) {
            desk.RunFor(500);
            if (std::fabs(browser.Scale() - 1) < 1e-6) {
                zoom.FoundAtOne();
                return;
            }
            Bitmap shot;
            RefreshStoredCapture(desk, browser.Window(), shot);
            const PixelSource pixels{desk, shot};
            zoom.Search(pixels, browser.Window(), Rect{0, 0, shot.Width() - 2, shot.Height() - 2});
            zoom.Correct(true);
            if (!zoom.Advice().empty()) return;
        }
    }
};

TEST(ZoomCorrector, StepsTheZoomToOneToOneOrSaysWhatToSet) {
    struct Case {
        BrowserKind kind;
        int display;
        double zoom;
        bool displayKnown;
        double endZoom;      // the page's zoom at the end
        const char* advice;  // "" when it reaches 1:1
    };
    const Case cases[] = {
        {BrowserKind::kChrome, 150, 1.0, true, 2.0 / 3, ""},
        {BrowserKind::kChrome, 125, 1.25, true, 0.8, ""},
        {BrowserKind::kChrome, 100, 0.5, true, 1.0, ""},
        // X11: the display's scale unknown, a step at a time all the same.
        {BrowserKind::kChromiumApp, 200, 1.1, false, 0.5, ""},
        {BrowserKind::kFirefox, 125, 1.0, true, 0.8, ""},
        // No level fits: Chrome's at 175 %, Firefox's 67 % at 150 %.
        {BrowserKind::kChrome, 175, 1.0, true, 1.0, "Display scaling 175%: use 100%, 125%, 150%, 200% or 300%"},
        {BrowserKind::kFirefox, 150, 1.0, true, 1.0, "Display scaling 150%: use 100%, 125% or 200%"},
    };
    for (const Case& c : cases) {
        Loop loop(c.kind, c.display, c.zoom, c.displayKnown);
        loop.Run();
        const std::string what = std::string(simdesk::BrowserClassName(c.kind)) + " at " +
                                 std::to_string(c.display) + "% x " + std::to_string(c.zoom);
        EXPECT_EQ(loop.zoom.Advice(), c.advice) << what;
        EXPECT_NEAR(loop.browser.ZoomFactor(), c.endZoom, 0.005) << what;
        EXPECT_LT(loop.calls, 240) << what;
    }
}

// A busy browser that zooms only seconds after the key: the scale seen
// after the settling time is still the one before the press. Pressing
// again then would go one level too far (67 % stepped to 110 % instead of
// 100 %); the corrector looks again first. Both a Chromium whose display
// the platform cannot tell and a Chrome on a scaled display.
TEST(ZoomCorrector, WaitsForASlowBrowserBeforePressingAgain) {
    struct Case {
        BrowserKind kind;
        int display;
        double zoom;
        bool displayKnown;
        double endZoom;
        int steps;
    };
    const Case cases[] = {
        {BrowserKind::kChromiumApp, 100, 2.0 / 3, false, 1.0, 4},
        {BrowserKind::kChrome, 150, 1.0, true, 2.0 / 3, 4},
    };
    for (const Case& c : cases) {
        Loop loop(c.kind, c.display, c.zoom, c.displayKnown);
        loop.browser.SetZoomLag(4000);
        loop.Run();
        loop.desk.RunFor(10000);  // any press still on its way arrives
        const std::string what = std::string(simdesk::BrowserClassName(c.kind)) + " at " +
                                 std::to_string(c.display) + "% x " + std::to_string(c.zoom);
        EXPECT_EQ(loop.zoom.Advice(), "") << what;
        EXPECT_NEAR(loop.browser.ZoomFactor(), c.endZoom, 0.005) << what;
        EXPECT_EQ(loop.browser.ZoomSteps(), c.steps) << what;
    }
}

// The whole locator with a Chromium whose display X11 does not tell and
// the user's own default zoom: Ctrl+0 goes there, the fewest steps bring
// the page to 100 %, the search at 1:1 finds it and nothing more is
// pressed.
TEST(ZoomCorrector, TheWholeLocatorStepsFromTheDefaultZoomToOneToOneAndStops) {
    for (const double defaultZoom : {2.0 / 3, 0.8, 1.25}) {
        sim::SimPlatform desk{1920, 1280};
        desk.SetReportsDpi(false);
        simgame::LottoGame game{7};
        simdesk::SimBrowser browser{desk, BrowserKind::kChromiumApp, PageFor(BrowserKind::kChromiumApp, 1.25)};
        simdesk::GameInBrowser shown{desk, browser, game, 7};
        Context ctx{desk};
        GameScreen screen{ctx.ScreenDeps()};
        browser.SetDefaultZoom(defaultZoom);
        browser.SetZoomFactor(1.1);
        game.JumpTo(simgame::LottoScreen::kPyramid);
        desk.SetForegroundWindow(browser.Window());
        bool found = false;
        for (int t = 0; t < 120000 && !found; t += 500) {
            desk.RunFor(500);
            found = screen.FindGame();
        }
        for (int t = 0; t < 10000; t += 500) {  // and it stays so
            desk.RunFor(500);
            found = screen.FindGame();
        }
        EXPECT_TRUE(found) << defaultZoom;
        EXPECT_NEAR(browser.ZoomFactor(), 1.0, 0.005) << defaultZoom;
        EXPECT_EQ(browser.ZoomResets(), 1) << defaultZoom;
        EXPECT_EQ(browser.ZoomSteps(), std::abs(ExactZoomStep(ZoomStepsOf(ZoomFamily::kChromium), defaultZoom) -
                                                ExactZoomStep(ZoomStepsOf(ZoomFamily::kChromium), 1.0)))
            << defaultZoom;
    }
}

// Past 1:1 after a press: no level fits, said once, and nothing more is
// pressed while the scale stays (a browser whose steps skip the one that
// fits: Chrome's 67 % taken out of reach by a display at 140 %).
TEST(ZoomCorrector, PressesNothingMoreOnceNoLevelFits) {
    Loop loop(BrowserKind::kChromiumApp, 140, 1.0, false);
    loop.Run();
    ASSERT_FALSE(loop.zoom.Advice().empty());
    const int steps = loop.browser.ZoomSteps();
    const double zoom = loop.browser.ZoomFactor();
    for (int i = 0; i < 20; ++i) {
        loop.desk.RunFor(500);
        Bitmap shot;
        RefreshStoredCapture(loop.desk, loop.browser.Window(), shot);
        const PixelSource pixels{loop.desk, shot};
        loop.zoom.Search(pixels, loop.browser.Window(), Rect{0, 0, shot.Width() - 2, shot.Height() - 2});
        EXPECT_FALSE(loop.zoom.Correct(true));
    }
    EXPECT_EQ(loop.browser.ZoomSteps(), steps);
    EXPECT_EQ(loop.browser.ZoomFactor(), zoom);
}

// The whole locator: a Chrome window on a 150 % display whose zoom it
// stepped to 2/3 is left for another browser window and adopted again (as
// when it was minimised and the other came to the front). It gets no
// Ctrl+0, which would undo the steps (it goes to the default zoom), so the
// game is found at once, however soon AutoPlay is pressed.
TEST(ZoomCorrector, AWindowWhoseZoomWasSteppedIsNotResetWhenAdoptedAgain) {
    sim::SimPlatform desk{1920, 1280};
    simgame::LottoGame game{7};
    simdesk::SimBrowser browser{desk, BrowserKind::kChrome, PageFor(BrowserKind::kChrome, 1.5)};
    simdesk::GameInBrowser shown{desk, browser, game, 7};
    Context ctx{desk};
    GameScreen screen{ctx.ScreenDeps()};
    desk.SetPrimaryScale(150);
    game.JumpTo(simgame::LottoScreen::kPyramid);
    desk.SetForegroundWindow(browser.Window());
    const auto findFor = [&](int ms) {
        bool found = false;
        for (int t = 0; t < ms; t += 500) {
            desk.RunFor(500);
            found = screen.FindGame();
        }
        return found;
    };
    ASSERT_TRUE(findFor(90000));
    ASSERT_NEAR(browser.ZoomFactor(), 2.0 / 3, 0.005);
    const int resets = browser.ZoomResets();

    simdesk::SimBrowser other{desk, BrowserKind::kInternetExplorer, Rect{100, 100, 1000, 800}};
    desk.ShowWindow(browser.Window(), kShowMinimize);
    desk.SetForegroundWindow(other.Window());
    findFor(4000);
    ASSERT_EQ(screen.Locator().GameWindow(), other.Window());
    desk.ShowWindow(browser.Window(), kShowRestore);
    desk.SetForegroundWindow(browser.Window());
    EXPECT_TRUE(findFor(6000));
    EXPECT_EQ(screen.Locator().GameWindow(), browser.Window());
    EXPECT_EQ(browser.ZoomResets(), resets);
    EXPECT_NEAR(browser.ZoomFactor(), 2.0 / 3, 0.005);
}

}  // namespace
}  // namespace tk
