// autoplay: the program's main job without a screen. The simulated game
// runs in a simulated browser on a simulated desktop; the program starts,
// monitors, and plays it by AutoPlay in virtual time. Prints each status
// change, a line per game and one summary line; exit 0 only when every
// game-over screen reached was counted and no click left the game.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "imaging/image_files.h"
#include "platform/files.h"
#include "frontends/headless/autoplay_session.h"
#include "frontends/tool/commands.h"
#include "frontends/tool/tool.h"

namespace tk::tool {
namespace {

double ParseHours(const std::string& text) {
    char* end = nullptr;
    double h = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(h) || h <= 0 || h > 1000)
        throw Failure("--hours: '" + text + "' is not a number of hours above 0 and at most 1000");
    return h;
}

double ParseFaultEvery(const std::string& text) {
    char* end = nullptr;
    double m = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(m) || m <= 0 || m > 1000)
        throw Failure("--fault-every: '" + text + "' is not a number of minutes above 0 and at most 1000");
    return m;
}

// Bytes the allocator has handed out and not yet taken back; -1 where the
// C library cannot tell.
long long HeapInUse() {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    return (long long)mallinfo2().uordblks;
#else
    return -1;
#endif
}

void WritePng(const std::string& path, const Bitmap& picture) {
    if (!files::Write(path, EncodePng(picture))) throw Failure("cannot write " + path);
}

}  // namespace

int CmdAutoplay(const Words& words) {
    Args args(words, {"games", "hours", "seed", "speed", "ini", "browser", "frames", "every", "fault-every", "scale",
                      "default-zoom", "rescale"},
              {"quiet", "faults", "bars", "race", "no-press-check"});
    args.ExpectPositional(0);
    headless::AutoPlayOptions o;
    const bool hours = args.Has("hours");
    o.games = args.Int("games", hours ? 0 : 3, hours ? 0 : 1, 1000000);
    // A limit of 0 ms means none, so the smallest limit is one millisecond.
    if (hours)
        o.limitMs = std::max<uint64_t>(
            1, uint64_t(std::llround(ParseHours(args.Value("hours")) * 3600000.0)));
    o.seed = uint32_t(args.Int("seed", 1, 0, 0x7FFFFFFF));
    o.speed = args.Int("speed", 0, 1, 10);
    // Besides the Windows browsers, Chromium on X11: an app window, or a
    // normal one.
    const std::string browser = args.Has("browser") ? args.Value("browser") : "chrome";
    o.browser = browser == "chromium"          ? simdesk::BrowserKind::kChromiumApp
                : browser == "chromium-window" ? simdesk::BrowserKind::kChromiumWindow
                                               : ParseBrowser(browser);
    if (args.Has("ini")) {
        o.iniPath = args.Value("ini");
        o.iniText = ReadInputFile(o.iniPath, kMostSettingsBytes);
    }
    o.displayScale = args.Int("scale", 100, 100, 300);
    o.defaultZoomPercent = args.Int("default-zoom", 100, 25, 500);
    o.bars = args.Flag("bars");
    o.rescaleTo = args.Int("rescale", 0, 100, 300);
    o.race = args.Flag("race");
    o.pressCheck = !args.Flag("no-press-check");
    o.faults = args.Flag("faults");
    if (args.Has("fault-every")) {
        if (!o.faults) throw Failure("--fault-every: only with --faults");
        o.faultEveryMs = std::max<uint64_t>(1, uint64_t(std::llround(ParseFaultEvery(args.Value("fault-every")) * 60000.0)));
    }
    const int every = args.Int("every", 25, 1, 1000000);
    std::string frames = args.Has("frames") ? args.Value("frames") : "";
    if (!frames.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(frames, ec);
        if (ec || !std::filesystem::is_directory(frames)) throw Failure("cannot make the folder " + frames);
    }
    const bool quiet = args.Flag("quiet");
#if defined(__GLIBC__)
    // The simulated desktop paints screen-sized pictures many times a
    // second; keeping freed memory in the process instead of handing it
    // back to the system each time saves most of the run's time.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif

    headless::AutoPlaySession session(o);
    if (!quiet) {
        session.onStatus = [](uint64_t ms, int slot, const std::string& text) {
            std::printf("%s status %d: %s\n", headless::VirtualClock(ms).c_str(), slot, text.c_str());
        };
    }
    session.onGame = [](const headless::GameProgress& g) {
        std::printf("%s game %d counted: gameovers=%d clicks=%llu stray=%llu misreads=%llu\n",
                    headless::VirtualClock(g.virtualMs).c_str(), g.games, g.gameOvers, (unsigned long long)g.clicks,
                    (unsigned long long)g.stray, (unsigned long long)g.misreads);
        std::fflush(stdout);
    };
    session.onHour = [](uint64_t ms) {
        std::printf("%s memory: bitmaps=%ld heap=%lld\n", headless::VirtualClock(ms).c_str(), Bitmap::LiveCount(), HeapInUse());
        std::fflush(stdout);
    };
    int framesWritten = 0;
    if (!frames.empty()) {
        session.frameEvery = every;
        session.onFrame = [&](uint64_t step, const Bitmap& screen, const Bitmap& panel) {
            char name[48];
            std::snprintf(name, sizeof name, "step-%06llu", (unsigned long long)step);
            WritePng(frames + "/" + name + "-screen.png", screen);
            WritePng(frames + "/" + name + "-panel.png", panel);
            ++framesWritten;
        };
    }

    auto began = std::chrono::steady_clock::now();
    headless::AutoPlayReport r = session.Run();
    double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

    std::printf("browser: %s\n", r.zoomAndPage.c_str());
    if (!r.started) std::printf("AutoPlay did not start: the game was not found\n");
    if (r.stoppedByItself) std::printf("AutoPlay stopped by itself at %s\n", headless::VirtualClock(r.virtualMs).c_str());
    if (r.stuck) std::printf("stuck: the game made no progress for %s\n", headless::VirtualClock(o.stuckMs).c_str());
    if (!r.firstMisread.empty()) std::printf("first misread: %s\n", r.firstMisread.c_str());
    std::printf("details: steps=%llu readings=%llu searching=%llu stray-aimed=%llu stray-blind=%llu\n",
                (unsigned long long)r.steps, (unsigned long long)r.readings, (unsigned long long)r.searching,
                (unsigned long long)r.strayAimed, (unsigned long long)(r.stray - r.strayAimed));
    if (o.faults)
        std::printf("faults: %s faulted-readings=%llu restarts=%llu\n", r.faultKinds.c_str(),
                    (unsigned long long)r.faulted, (unsigned long long)r.restarts);
    if (o.rescaleTo != 0)
        std::printf("rescaled: display %d%% -> %d%%, readings until the page was at 1:1 again=%llu\n", o.displayScale,
                    o.rescaleTo, (unsigned long long)r.faulted);
    if (framesWritten > 0)
        std::printf("frames: %d screen and panel pictures in %s\n", framesWritten, frames.c_str());
    std::string faults = o.faults ? " faults=" + std::to_string(r.faults) : "";
    std::printf("summary: games=%d gameovers=%d clicks=%llu stray=%llu outside=%llu misreads=%llu dropped=%llu%s virtual=%s "
                "real=%.2fs\n",
                r.games, r.gameOvers, (unsigned long long)r.clicks, (unsigned long long)r.stray,
                (unsigned long long)r.outside, (unsigned long long)r.misreads, (unsigned long long)r.dropped, faults.c_str(),
                headless::VirtualClock(r.virtualMs).c_str(), real);
    // With the user in the way, a reading that went wrong outside the
    // faults fails the run too.
    const bool good = r.started && !r.stuck && r.games == r.gameOvers && r.outside == 0 &&
                      (!o.faults || r.misreads == 0);
    return good ? 0 : 1;
}

}  // namespace tk::tool
