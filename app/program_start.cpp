/*
 * Runs the start-up steps in one pass. The settings are loaded before the z-order and sound steps,
 * which read them, and the controller starts last, once everything else is set up.
 */
#include "app/program_start.h"

#include "app/controller_host.h"
#include "app/play_controller.h"
#include "app/context.h"
#include "game/game_screen.h"
#include "platform/platform_codes.h"
#include "settings/settings.h"
#include "ui/norvane_display.h"

namespace tk {

FileResult StartProgram(Context& ctx, PlayController& controller, ControllerHost& host,
                  NorvaneDisplay& display, WindowId mainWindow, const std::string& iniPath) {
    Platform& p = ctx.platform;
    display.SetScreenState(GameScreen::BlankState());
    ctx.random.Seed(uint32_t(host.SecondsSince1970()));
    // A failed load does not cut the start-up short: the result is only kept for the caller.
    const FileResult loaded = LoadSettings(p, ctx.settings, iniPath);

    // With these flags the zero position and size are ignored, so only the z-order changes.
    const uint32_t keepPlace = kSwpNoMove | kSwpNoSize;
    if (ctx.settings.alwaysOnTop) {
        p.SetForegroundWindow(mainWindow);
        p.SetWindowPos(mainWindow, kInsertTopmost, 0, 0, 0, 0, keepPlace);
    } else {
        p.SetWindowPos(mainWindow, kInsertNoTopmost, 0, 0, 0, 0, keepPlace);
    }

    if (ctx.settings.playSoundOnStart && !ctx.settings.soundFile.empty())
        p.PlaySoundAsync(MakeAbsolutePath(GetProgramFolder(p), ctx.settings.soundFile));

    controller.Start(mainWindow);
    return loaded;
}

}  // namespace tk
