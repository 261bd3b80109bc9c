// The program's parts as its main window owns them, over one platform:
// the run's context, the game screen, the engine, the hint panel, the
// status line and the play controller that drives them. The Windows
// dialog holds one; the headless runs and the tests make their own.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "app/controller_host.h"
#include "app/play_controller.h"
#include "app/program_start.h"
#include "app/status_line.h"
#include "app/context.h"
#include "core/reading_json.h"
#include "engine/engine.h"
#include "game/game_screen.h"
#include "ui/norvane_display.h"

namespace tk {

// A fresh reading of the screen as the game screen and the reader's lists
// stand right after it: where the game was located (kind 0 and origin 0,0
// when it was not) and what the pass read.
inline Reading ReadingOf(const GameScreen& screen, const ReaderLists& lists, const ScreenState& state) {
    const bool located = screen.Locator().GameFound();
    Reading r;
    r.kind = located ? int(screen.Locator().Kind()) : 0;
    r.origin = located ? screen.GetGameOrigin() : Point{0, 0};
    r.state = state;
    r.pickList = lists.PickList;
    r.colorPickList = lists.ColorPickList;
    r.claimPoints = lists.ClaimPoints;
    r.board = lists.Board;
    r.goals = lists.Goals;
    return r;
}

inline constexpr const char* kSettingsUnreadableStatus = "Settings unreadable: defaults in use";

struct Program {
    // host must outlive the program.
    Program(Platform& platform, ControllerHost& host) : ctx(platform), host(host) {}
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The start-up once the main window exists. A settings file that
    // could not be read is said once, in the spare status slot (the
    // monitoring never writes there), and the failure handed back.
    FileResult Start(WindowId mainWindow, const std::string& iniPath = "") {
        FileResult loaded = StartProgram(ctx, controller, host, display, mainWindow, iniPath);
        if (!loaded) status.SetStatusText(kStatusSpare, kSettingsUnreadableStatus, true);
        return loaded;
    }

    // Hands each fresh reading of the screen to see (none while the
    // primary button is held: the pass then reads nothing new).
    void WatchReadings(std::function<void(const Reading&)> see) {
        screen.onReading = [this, see = std::move(see)](const ScreenState& state) {
            see(ReadingOf(screen, ctx.reader, state));
        };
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
