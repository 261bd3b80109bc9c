// ticketeer-game: the simulated game in a real window that looks to the
// program like Chrome showing the game, so that the real program can be run
// against it. The game's rules, pictures, zoom and clicks are the simulated
// desktop's; see game_host.h.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "frontends/game_window/frame_window.h"
#include "frontends/game_window/game_host.h"
#include "frontends/game_window/options.h"
#include "frontends/game_window/run_log.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    using namespace tk::gamewindow;
    std::vector<std::wstring> args;
    for (int i = 1; i < __argc; ++i) args.emplace_back(__wargv[i]);
    Options options;
    std::string error = ParseOptions(args, options);
    if (!error.empty()) {
        std::fprintf(stderr, "ticketeer-game: %s\n%s\n", error.c_str(), UsageText());
        return 2;
    }
    RunLog log(options.logPath);
    if (!log.Ok()) {
        std::fprintf(stderr, "ticketeer-game: cannot write the log file\n");
        return 2;
    }
    // Chrome draws at the screen's scale: so does this window.
    if (HDC screen = GetDC(nullptr)) {
        options.displayScale = MulDiv(GetDeviceCaps(screen, LOGPIXELSX), 100, 96);
        ReleaseDC(nullptr, screen);
    }
    GameHost host(options, log);
    if (!CreateFrameWindow(host, options)) {
        std::fprintf(stderr, "ticketeer-game: cannot open the window\n");
        return 1;
    }
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    log.Summary();
    return 0;
}
