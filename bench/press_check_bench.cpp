// What the check before each press costs, beside the step it belongs to:
// the game on a pick panel in a Chrome window of the simulated desktop,
// read once; then the check that the panel is still shown where a press
// would land (a fresh copy of the marker's area and of the element's,
// compared with the reading's snapshot) against a whole reading step
// (the window copied, discovery's check, the reading pass, the engine's
// choice). The check's copies are small: on Windows a 200 x 200 copy
// takes about 0.13 ms against 14 ms for the window.
#include <benchmark/benchmark.h>

#include <optional>

#include "app/headless_host.h"
#include "app/program.h"
#include "game/press_check.h"
#include "platform/sim/sim_platform.h"
#include "sim/desktop/browser.h"
#include "sim/desktop/game_in_browser.h"
#include "sim/game/lotto_scenes.h"

namespace tk {
namespace {

constexpr Rect kMainWindowRect{1020, 60, 1265, 470};

struct PanelDesk {
    explicit PanelDesk(const char* scene) : game(simgame::StageScene(*simgame::FindScene(scene), 7)) {
        browser.emplace(desk, simdesk::BrowserKind::kChrome,
                        simdesk::OuterRectForPage(simdesk::BrowserKind::kChrome, 10, 10, 848, 600));
        shown.emplace(desk, *browser, game, 1);
        desk.SetForegroundWindow(browser->Window());
        mainWindow = desk.NewWindow(sim::SimWindowSpec{"#32770", "Ticketeer", kMainWindowRect});
        program.Start(mainWindow);
        for (int i = 0; i < 10; ++i) Step();
    }
    // A step's reading and choice, without the press.
    void Step() {
        program.screen.Reader().ForgetReadings();
        const ScreenState& state = program.screen.BuildScreenState();
        benchmark::DoNotOptimize(program.engine.Decide(state));
    }
    // Where the press would land: the pick the engine chose, else the
    // middle of the game.
    Rect PressArea() {
        const Point o = program.screen.GetGameOrigin();
        Point t{program.ctx.play.targetX.load(), program.ctx.play.targetY.load()};
        if (t.x < 0) t = Point{o.x + 100, o.y + 100};
        return Rect{t.x - 3, t.y - 3, t.x + 3, t.y + 3};
    }

    sim::SimPlatform desk{1280, 1024};
    simgame::LottoGame game;
    std::optional<simdesk::SimBrowser> browser;
    std::optional<simdesk::GameInBrowser> shown;
    HeadlessHost host;
    Program program{desk, host};
    WindowId mainWindow = kNoWindow;
};

const char* const kScenes[] = {"tile-panel", "pyramid", "play"};

void BM_PressCheck(benchmark::State& state) {
    PanelDesk d(kScenes[state.range(0)]);
    state.SetLabel(kScenes[state.range(0)]);
    PressCheck check(d.desk);
    const Rect area = d.PressArea();
    bool shown = true;
    for (auto _ : state) shown = check.StillShown(d.program.screen.Locator(), area) && shown;
    if (!shown) state.SkipWithError("the screen read was not found still shown");
}
BENCHMARK(BM_PressCheck)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_ReadingStep(benchmark::State& state) {
    PanelDesk d(kScenes[state.range(0)]);
    state.SetLabel(kScenes[state.range(0)]);
    for (auto _ : state) d.Step();
}
BENCHMARK(BM_ReadingStep)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tk
