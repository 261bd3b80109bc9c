// The program's steady monitoring tick against the simulated game in a
// Chrome window: the whole of it (screen copy of the simulated desktop,
// discovery's check, the reading pass, the hint panel) as the monitor
// timer runs it, after a warm-up. Reported beside the time: the heap
// allocations and bytes per tick, which should both be 0 once warm, since
// the snapshot, its colour planes and every reader buffer are reused.
//
// The share of one core the program's own work takes, beside the screen
// copy (which on a real desktop is the system's work), is reported as
// own_pct_of_core: the tick's time less the time it spent in the
// simulated desktop's screen copies, per 500 ms tick.
//
// The areas a tick reads are answered from the reader's record of
// readings while their pixels stay the same, as they mostly do between
// moves. The play screen is also measured with every area read afresh, as
// on a tick after the whole picture changed.
//
// A last benchmark has no game at all: one browser over most of the
// screen shows another page, and discovery keeps looking for the game.
#include <benchmark/benchmark.h>

#include <ctime>
#include <optional>

#include "app/headless_host.h"
#include "app/program.h"
#include "bench/counting_allocator.h"
#include "platform/sim/sim_platform.h"
#include "sim/desktop/browser.h"
#include "sim/desktop/game_in_browser.h"
#include "sim/game/lotto_scenes.h"

namespace tk {
namespace {

constexpr Rect kMainWindowRect{1020, 60, 1265, 470};

double ThreadCpuMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

// The simulated desktop, keeping the time its screen copies take.
class TimedDesk : public sim::SimPlatform {
public:
    using SimPlatform::SimPlatform;
    bool CopyScreen(int left, int top, int right, int bottom, Bitmap& out) override {
        const double start = ThreadCpuMicros();
        const bool ok = SimPlatform::CopyScreen(left, top, right, bottom, out);
        copyMicros += ThreadCpuMicros() - start;
        return ok;
    }
    double copyMicros = 0;
};

struct Desk {
    explicit Desk(const char* scene, bool gamePresent) : game(Staged(scene)) {
        Rect outer = gamePresent ? simdesk::OuterRectForPage(simdesk::BrowserKind::kChrome, 10, 10, 848, 600)
                                 : Rect{0, 0, 1279, 1023};
        browser.emplace(desk, simdesk::BrowserKind::kChrome, outer);
        if (gamePresent) shown.emplace(desk, *browser, game, 1);
        else browser->SetPagePainter([](Bitmap& page) { page.Fill(Rgb(0xE8ECF4)); });
        desk.SetForegroundWindow(browser->Window());
        mainWindow = desk.NewWindow(sim::SimWindowSpec{"#32770", "Ticketeer", kMainWindowRect});
        program.Start(mainWindow);
    }
    static simgame::LottoGame Staged(const char* scene) {
        return simgame::StageScene(*simgame::FindScene(scene), 7);
    }
    // Runs the monitor timer's work directly, as the window would.
    void Tick() {
        if (readAfresh) program.screen.Reader().ForgetReadings();
        program.controller.OnTimer(kTimerMonitor);
    }

    TimedDesk desk{1280, 1024};
    simgame::LottoGame game;
    std::optional<simdesk::SimBrowser> browser;
    std::optional<simdesk::GameInBrowser> shown;
    HeadlessHost host;
    Program program{desk, host};
    WindowId mainWindow = kNoWindow;
    bool readAfresh = false;
};

// Mean thread CPU time of one call, in microseconds.
template <typename F>
double MeanCpuMicros(int times, F&& f) {
    const double start = ThreadCpuMicros();
    for (int i = 0; i < times; ++i) f();
    return (ThreadCpuMicros() - start) / times;
}

void RunTicks(benchmark::State& state, Desk& d) {
    for (int i = 0; i < 40; ++i) d.Tick();  // warm-up: every buffer reaches its size
    bench::AllocationCount before = bench::Allocations();
    uint64_t ticks = 0;
    for (auto _ : state) {
        d.Tick();
        ++ticks;
    }
    bench::AllocationCount after = bench::Allocations();
    state.counters["allocs_per_tick"] = double(after.calls - before.calls) / double(ticks);
    state.counters["bytes_per_tick"] = double(after.bytes - before.bytes) / double(ticks);

    constexpr int kTimes = 200;
    d.desk.copyMicros = 0;
    const double tick = MeanCpuMicros(kTimes, [&] { d.Tick(); });
    const double own = tick - d.desk.copyMicros / kTimes;
    state.counters["copy_us"] = d.desk.copyMicros / kTimes;
    state.counters["own_us"] = own;
    state.counters["own_pct_of_core"] = own / (double(kMonitorIntervalMs) * 1000.0) * 100.0;
}

void BM_MonitorTickGamePresent(benchmark::State& state) {
    static const char* const kScenes[] = {"intro", "play", "pyramid"};
    Desk d(kScenes[state.range(0)], true);
    state.SetLabel(kScenes[state.range(0)]);
    RunTicks(state, d);
}
BENCHMARK(BM_MonitorTickGamePresent)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_MonitorTickPlayReadAfresh(benchmark::State& state) {
    Desk d("play", true);
    d.readAfresh = true;
    RunTicks(state, d);
}
BENCHMARK(BM_MonitorTickPlayReadAfresh)->Unit(benchmark::kMicrosecond);

void BM_MonitorTickGameAbsent(benchmark::State& state) {
    Desk d("intro", false);
    RunTicks(state, d);
}
BENCHMARK(BM_MonitorTickGameAbsent)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tk
