// ticketeer: the Linux (X11) edition. It monitors the game in a browser on
// the X display and, with --autoplay, plays it: the same program as on
// Windows, over the X11 adapter, with its status line and its per-game
// lines printed instead of shown.
#include <csignal>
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
    x11::X11Platform platform(options.display);
    if (!platform.Connected()) {
        std::fprintf(stderr, "ticketeer: cannot open the X display '%s'\n",
                     options.display.empty() ? "$DISPLAY" : options.display.c_str());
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
    const WindowId mainWindow = platform.MakeHiddenWindow("Ticketeer");
    program.Start(mainWindow, options.ini);

    const uint32_t start = platform.TickCount();
    const uint64_t limitMs = options.minutes > 0 ? uint64_t(options.minutes * 60000.0) : 0;
    bool pressed = false;
    int code = 0;
    for (;;) {
        platform.WaitForWork(100);
        platform.PumpMessages();
        if (g_stop) break;
        const bool playing = program.ctx.play.autoPlay;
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
    if (program.ctx.play.autoPlay) program.controller.StopAutoPlay();
    std::printf("summary: games=%d gameovers=- clicks=- stray=- outside=- misreads=- real=%.2fs\n",
                int(program.controller.counter.gamesPlayed), double(platform.TickCount() - start) / 1000.0);
    return code;
}
