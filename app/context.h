// Everything one run of the program owns, handed to the subsystems so
// that each test can start from a fresh one.
#pragma once

#include "core/bitmap.h"
#include "core/game_records.h"
#include "core/play_state.h"
#include "core/random.h"
#include "diag/debug_log.h"
#include "game/game_screen.h"
#include "game/screen_pictures.h"
#include "imaging/capture.h"
#include "platform/platform.h"
#include "settings/settings.h"
#include "textrecog/glyph_dump_state.h"

namespace tk {

struct Context {
    explicit Context(Platform& p) : platform(p), debugLog(p) {}
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    Platform& platform;
    PlayState play;
    Settings settings;
    // The last snapshot of the game's browser window, in window
    // coordinates (one pixel wider and taller than the window rectangle).
    Bitmap storedCapture;
    DebugLog debugLog;
    // What the screen reader last read, for the engine.
    ReaderLists reader;
    // Element pictures and the display picture, for the hint panel.
    ScreenPictures pictures;
    // The program's random source, seeded at start-up.
    Random random;
    // Glyphs the recogniser has saved as unknown during this run.
    GlyphDumpState glyphDumps;

    // The narrow views the floors below take.
    PixelSource Pixels() { return PixelSource{platform, storedCapture}; }
    GameScreenDeps ScreenDeps() {
        return GameScreenDeps{platform, play,    settings, random,    debugLog,
                              storedCapture, reader, pictures, glyphDumps};
    }
};

}  // namespace tk
