// The program's parts as its main window owns them, over one platform:
// the run's context, the game screen, the engine, the hint panel, the
// status line and the play controller that drives them. The Windows
// dialog holds one; the headless runs and the tests make their own.
#pragma once

#include <string>

#include "app/controller_host.h"
#include "app/play_controller.h"
#include "app/program_start.h"
#include "app/status_line.h"
#include "app/context.h"
#include "engine/engine.h"
#include "game/game_screen.h"
#include "ui/norvane_display.h"

namespace tk {

struct Program {
    // host must outlive the program.
    Program(Platform& platform, ControllerHost& host) : ctx(platform), host(host) {}
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The start-up once the main window exists.
    void Start(WindowId mainWindow, const std::string& iniPath = "") {
        StartProgram(ctx, controller, host, display, mainWindow, iniPath);
    }

    // Made in this order and taken down the other way round: the panel
    // first, then the game screen, then the engine.
    Context ctx;
    ControllerHost& host;
    Engine engine{ctx.platform, ctx.play, ctx.reader, ctx.settings, ctx.random};
    GameScreen screen{ctx.ScreenDeps()};
    NorvaneDisplay display{ctx.pictures, ctx.play, ctx.settings};
    StatusLine status;
    PlayController controller{ctx, screen, engine, display, status, host};
};

}  // namespace tk
