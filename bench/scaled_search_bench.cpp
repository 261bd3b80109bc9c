// What looking for the game at other scales costs a monitoring tick: the
// markers searched for at one scale over the whole window, and one call of
// the scaled search as the locator makes it (a band of the window), on a
// 150 % display
// whose browser shows the site's page between games (nothing found: the
// most a tick pays while the game is away) and the game's play screen.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "app/context.h"
#include "app/play_controller.h"
#include "core/browser_zoom.h"
#include "game/scale_finder.h"
#include "game/zoom_corrector.h"
#include "imaging/capture.h"
#include "platform/sim/sim_platform.h"
#include "sim/desktop/browser.h"
#include "sim/desktop/game_in_browser.h"
#include "sim/game/lotto_game.h"

namespace tk {
namespace {

using simdesk::BrowserKind;
using simgame::LottoScreen;

constexpr int kDisplay = 150;

// The game's window on a 150 % display at zoom 100 %, as a snapshot.
struct ScaledWindow {
    sim::SimPlatform desktop{1920, 1280};
    simgame::LottoGame game{7};
    simdesk::SimBrowser browser{desktop, BrowserKind::kChrome,
                                simdesk::OuterRectForPage(BrowserKind::kChrome, 20, 10, 1273, 901)};
    simdesk::GameInBrowser shown{desktop, browser, game, 7};
    Bitmap shot;

    explicit ScaledWindow(LottoScreen screen) {
        desktop.SetPrimaryScale(kDisplay);
        game.JumpTo(screen);
        RefreshStoredCapture(desktop, browser.Window(), shot);
    }
    Rect Whole() const { return Rect{0, 0, shot.Width() - 2, shot.Height() - 2}; }
};

void BM_MarkersAtOneScale(benchmark::State& state) {
    ScaledWindow w(LottoScreen(state.range(0)));
    SnapshotPlanes planes;  // shared by the searches of one snapshot, as in the locator
    PixelSource pixels{w.desktop, w.shot, &planes};
    for (auto _ : state) {
        ScaledSighting seen;
        benchmark::DoNotOptimize(ScaleFinder::FindAt(pixels, w.browser.Window(), w.Whole(), 1.0, seen));
    }
}

// One tick's share, going round the candidates: a band of the window at
// one scale a call.
void BM_ScaledSearchCall(benchmark::State& state) {
    ScaledWindow w(LottoScreen(state.range(0)));
    SnapshotPlanes planes;  // shared by the searches of one snapshot, as in the locator
    PixelSource pixels{w.desktop, w.shot, &planes};
    const std::vector<double> scales = CandidateScales(ZoomStepsOf(ZoomFamily::kChromium), kDisplay / 100.0);
    ScaleFinder finder;
    finder.Start(scales);
    double worst = 0;
    for (auto _ : state) {
        ScaledSighting seen;
        const auto from = std::chrono::steady_clock::now();
        const bool seenOrDone = finder.Step(pixels, w.browser.Window(), w.Whole(), seen) || finder.RoundDone();
        worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count());
        if (seenOrDone) finder.Start(scales);
    }
    state.counters["scales"] = double(scales.size());
    state.counters["bands"] = double(ScaleFinder::BandsOf(w.Whole()));
    // The dearest call (wall time), a sighting's closer measurement included.
    state.counters["worst_ms"] = worst;
}

// What a monitoring tick pays for finding the game while it is away (the
// site's page between games in a Chrome window at 1:1): the search at 1:1
// every tick, and after six misses the scaled search, a band of the window
// at one scale a tick until every scale was tried over the whole window,
// then a rest of ten seconds. A tick every
// 500 ms of virtual time; the mean over enough ticks for several rounds.
void BM_FindGameTickWhileAway(benchmark::State& state) {
    sim::SimPlatform desktop{1920, 1280};
    simgame::LottoGame game{7};
    simdesk::SimBrowser browser{desktop, BrowserKind::kChrome,
                                simdesk::OuterRectForPage(BrowserKind::kChrome, 20, 10, 1273, 901)};
    simdesk::GameInBrowser shown{desktop, browser, game, 7};
    desktop.SetPrimaryScale(state.range(0));
    game.JumpTo(LottoScreen::kSiteInterstitial);
    desktop.SetForegroundWindow(browser.Window());
    Context ctx{desktop};
    GameScreen screen{ctx.ScreenDeps()};
    for (auto _ : state) {
        state.PauseTiming();
        desktop.RunFor(kMonitorIntervalMs);
        state.ResumeTiming();
        benchmark::DoNotOptimize(screen.FindGame());
    }
}

BENCHMARK(BM_MarkersAtOneScale)
    ->Arg(int(LottoScreen::kSiteInterstitial))
    ->Arg(int(LottoScreen::kPlay))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScaledSearchCall)
    ->Arg(int(LottoScreen::kSiteInterstitial))
    ->Arg(int(LottoScreen::kPlay))
    ->Unit(benchmark::kMillisecond);
// The display's scale (the window's, which the platform tells).
BENCHMARK(BM_FindGameTickWhileAway)->Arg(100)->Arg(150)->Iterations(320)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tk
