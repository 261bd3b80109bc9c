// A screen copy of the game's size through the X11 adapter (MIT-SHM when
// the server offers it), beside the simulated desktop's copy of a browser
// window in sim_desktop_bench.cpp. Needs an X display:
//   scripts/with-x-display.sh build/bench/ticketeer_bench --benchmark_filter=X11
#include <benchmark/benchmark.h>

#include "platform/x11/x11_platform.h"

namespace tk {
namespace {

void BM_X11CopyScreen849x601(benchmark::State& state) {
    x11::X11Platform x;
    if (!x.Connected()) {
        state.SkipWithError("no X display");
        return;
    }
    Bitmap shot;
    for (auto _ : state) {
        if (!x.CopyScreen(0, 0, 848, 600, shot)) {
            state.SkipWithError("the screen copy failed");
            return;
        }
        benchmark::DoNotOptimize(shot.Data());
    }
}
BENCHMARK(BM_X11CopyScreen849x601)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tk
