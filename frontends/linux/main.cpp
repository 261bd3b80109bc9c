// ticketeer: the Linux (X11) edition. It monitors the game in a browser on
// the X display and, with --autoplay, plays it: the same program as on
// Windows, over the X11 adapter, with its status line and its per-game
// lines printed instead of shown. With --readings FILE it writes each
// fresh reading there, one JSON line stamped with the moment its screen
// copy was taken. After its summary line it prints what the run cost: the
// process's CPU time as a share of one core while it monitored and while
// it played, and the screen copies' count and mean wall time.
#include <chrono>
#include <ctime>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "app/headless_host.h"
#include "app/program.h"
#include "frontends/linux/linux_options.h"
#include "platform/x11/x11_platform.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

constexpr const char* kMonitoring = "Monitoring game...";

int64_t WallMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t MonotonicUs() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

int64_t ProcessCpuUs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return int64_t(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

// The X11 adapter that remembers when its last screen copy was taken, on
// the wall clock (milliseconds since 1970), for stamping the reading made
// from it: the game window's snapshot is the last copy before a reading.
// It also counts the copies and their wall time.
class StampedPlatform : public tk::x11::X11Platform {
public:
    using X11Platform::X11Platform;
    bool CopyScreen(int left, int top, int right, int bottom, tk::Bitmap& out) override {
        const int64_t before = WallMs(), started = MonotonicUs();
        const bool copied = X11Platform::CopyScreen(left, top, right, bottom, out);
        copyUs += MonotonicUs() - started;
        ++copies;
        lastCopyMs = (before + WallMs()) / 2;
        return copied;
    }
    int64_t lastCopyMs = 0;
    int64_t copies = 0;
    int64_t copyUs = 0;
};

// The process's CPU time over a stretch of wall time, as a share of one
// core.
class CpuShare {
public:
    void Begin() {
        if (running_) return;
        running_ = true;
        wall0_ = MonotonicUs();
        cpu0_ = ProcessCpuUs();
    }
    void End() {
        if (!running_) return;
        running_ = false;
        wallUs_ += MonotonicUs() - wall0_;
        cpuUs_ += ProcessCpuUs() - cpu0_;
    }
    // "P.PP%", or "-" when the stretch never began.
    std::string Text() const {
        if (wallUs_ <= 0) return "-";
        char text[32];
        std::snprintf(text, sizeof text, "%.2f%%", 100.0 * double(cpuUs_) / double(wallUs_));
        return text;
    }

private:
    bool running_ = false;
    int64_t wall0_ = 0, cpu0_ = 0, wallUs_ = 0, cpuUs_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    using namespace tk;
    linux_edition::Options options;
    std::string error;
    if (!linux_edition::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        std::fprintf(stderr, "ticketeer: %s (ticketeer --help shows the usage)\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::printf("%s\n", linux_edition::kUsage);
        return 0;
    }
    StampedPlatform platform(options.display);
    if (!platform.Connected()) {
        std::fprintf(stderr, "ticketeer: cannot open the X display '%s'\n",
                     options.display.empty() ? "$DISPLAY" : options.display.c_str());
        return 2;
    }
    std::FILE* readings = nullptr;
    if (!options.readings.empty() && !(readings = std::fopen(options.readings.c_str(), "w"))) {
        std::fprintf(stderr, "ticketeer: cannot write the readings to '%s'\n", options.readings.c_str());
        return 2;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    HeadlessHost host;
    Program program(platform, host);
    program.status.onChange = [](int slot, const std::string& text) {
        std::printf("status %d: %s\n", slot, text.c_str());
        std::fflush(stdout);
    };
    program.controller.counter.onCount = [](int32_t games) {
        std::printf("game %d counted\n", int(games));
        std::fflush(stdout);
    };
    // The scale the game was measured at and the zoom keys pressed.
    program.screen.onNote = [](const std::string& text) {
        std::printf("%s\n", text.c_str());
        std::fflush(stdout);
    };
    if (readings) {
        program.WatchReadings([&](const Reading& r) {
            const std::string line = ReadingJson(r, "\"t\":" + std::to_string(platform.lastCopyMs) + ",");
            std::fputs(line.c_str(), readings);
            std::fflush(readings);
        });
    }
    const WindowId mainWindow = platform.MakeHiddenWindow("Ticketeer");
    program.Start(mainWindow, options.ini);

    const uint32_t start = platform.TickCount();
    const uint64_t limitMs = options.minutes > 0 ? uint64_t(options.minutes * 60000.0) : 0;
    bool pressed = false;
    int code = 0;
    CpuShare monitoring, playingCost;
    for (;;) {
        platform.WaitForWork(100);
        platform.PumpMessages();
        if (g_stop) break;
        const bool playing = program.ctx.play.autoPlay;
        if (playing) {
            monitoring.End();
            playingCost.Begin();
        } else {
            playingCost.End();
            if (program.status.Text(0) == kMonitoring) monitoring.Begin();
            else monitoring.End();
        }
        // AutoPlay is pressed as a person would: once the program has found
        // the game, reset its zoom and sized its page, and monitors it.
        if (options.autoPlay && !pressed && program.status.Text(0) == kMonitoring) {
            std::printf("note: AutoPlay pressed\n");
            program.controller.OnAutoPlay();
            pressed = true;
            continue;
        }
        if (pressed && !playing) {
            std::printf("note: AutoPlay stopped by itself\n");
            break;
        }
        if (options.games > 0 && program.controller.counter.gamesPlayed >= options.games) break;
        if (limitMs > 0 && uint64_t(platform.TickCount() - start) >= limitMs) {
            // Asked to play, but the game was never there to be played.
            if (options.autoPlay && !pressed) code = 1;
            break;
        }
    }
    monitoring.End();
    playingCost.End();
    if (program.ctx.play.autoPlay) program.controller.StopAutoPlay();
    if (readings) std::fclose(readings);
    std::printf("summary: games=%d gameovers=- clicks=- stray=- outside=- misreads=- real=%.2fs\n",
                int(program.controller.counter.gamesPlayed), double(platform.TickCount() - start) / 1000.0);
    std::printf("resources: cpu_monitor=%s cpu_play=%s copies=%lld copy_us=%lld\n",
                monitoring.Text().c_str(), playingCost.Text().c_str(), (long long)platform.copies,
                (long long)(platform.copies > 0 ? platform.copyUs / platform.copies : 0));
    return code;
}
