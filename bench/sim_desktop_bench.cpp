// What the simulated desktop costs the long virtual runs: one snapshot of
// a browser window (the game's page included), and one 2000 ms wait of
// the program's kind (pump, sleep 1 ms, again) with its timers armed.
#include <benchmark/benchmark.h>

#include "platform/sim/sim_platform.h"
#include "sim/desktop/browser.h"

namespace tk::sim {
namespace {

// A page painter that touches every pixel, as a game's canvas would.
void PaintStripes(Bitmap& page) {
    for (int y = 0; y < page.Height(); ++y)
        page.FillRect(Rect{0, y, page.Width() - 1, y}, RgbOf(0, uint8_t(y), 90));
}

void BM_SnapshotOfBrowserWindow(benchmark::State& state) {
    SimPlatform d(1280, 1024);
    simdesk::SimBrowser b(d, simdesk::BrowserKind::kChrome,
                          simdesk::OuterRectForPage(simdesk::BrowserKind::kChrome, 20, 20, 848, 600));
    b.SetPagePainter(PaintStripes);
    b.SetZoom(int(state.range(0)));
    Rect r{};
    d.GetWindowRect(b.Window(), r);
    Bitmap shot;
    for (auto _ : state) {
        d.CopyScreen(r.left, r.top, r.right, r.bottom, shot);
        benchmark::DoNotOptimize(shot.Data());
    }
}
BENCHMARK(BM_SnapshotOfBrowserWindow)->Arg(100)->Arg(125)->Unit(benchmark::kMillisecond);

void BM_WaitPumping2000ms(benchmark::State& state) {
    SimPlatform d(1280, 1024);
    WindowId dialog = d.AddWindow(Rect{0, 0, 240, 340});
    int fired = 0;
    d.SetTimerHandler(dialog, [&](uint32_t) { ++fired; });
    for (uint32_t id : {104u, 107u, 109u}) d.SetTimer(dialog, id, id == 107 ? 1000 : 500);
    for (auto _ : state) {
        for (uint32_t start = d.TickCount(); d.TickCount() - start < 2000;) {
            d.PumpMessages();
            d.Sleep(1);
        }
    }
    benchmark::DoNotOptimize(fired);
}
BENCHMARK(BM_WaitPumping2000ms)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tk::sim
