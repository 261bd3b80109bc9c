// GameScreen: the game as the program sees it, made of three parts that
// each own what they work with:
//   GameLocator      finds the browser window that shows the game, locates
//                    the game in it and keeps it in front;
//   ScreenReader     reads the screen that is up into a ScreenState and the
//                    reader's lists;
//   ActionPerformer  clicks the chosen actions.
// The screen builds them from the run's context and offers the operations
// the controller and the tool use.
#pragma once

#include <functional>
#include <string>

#include "core/actions.h"
#include "core/bitmap.h"
#include "core/game_records.h"
#include "core/play_state.h"
#include "core/random.h"
#include "core/types.h"
#include "diag/debug_log.h"
#include "game/action_performer.h"
#include "game/game_locator.h"
#include "game/screen_kind.h"
#include "game/screen_pictures.h"
#include "game/screen_reader.h"
#include "platform/platform.h"
#include "settings/settings.h"
#include "textrecog/glyph_dump_state.h"

namespace tk {

// What the game screen works with. The run owns all of it; the parts
// keep references to what each uses.
struct GameScreenDeps {
    Platform& platform;
    PlayState& play;
    const Settings& settings;
    Random& random;
    DebugLog& log;
    // The last snapshot of the game's browser window, in window
    // coordinates (one pixel wider and taller than the window rectangle).
    Bitmap& snapshot;
    // What the reading pass leaves for the engine.
    ReaderLists& reader;
    // Element pictures and the display picture, for the hint panel.
    ScreenPictures& pictures;
    // Glyphs the recogniser has saved as unknown during this run.
    GlyphDumpState& glyphDumps;
};

class GameScreen {
public:
    explicit GameScreen(const GameScreenDeps& deps);
    GameScreen(const GameScreen&) = delete;
    GameScreen& operator=(const GameScreen&) = delete;

    // --- finding the game ---

    // Chooses the window, prepares the browser, takes one snapshot and
    // looks for the game's markers; sets the game origin and the screen
    // kind.
    bool FindGame() { return locator_.FindGame(); }
    bool HasGameWindow() const { return locator_.HasGameWindow(); }
    bool IsGameAreaKnown() const { return locator_.IsGameAreaKnown(); }
    bool IsGameInFront() const { return locator_.IsGameInFront(); }
    Point GetGameOrigin() const { return locator_.GetGameOrigin(); }
    void BringGameToFront() { locator_.BringGameToFront(); }

    // --- reading ---

    // Finding the game, then the reading below; BlankState when the game
    // is not found.
    const ScreenState& BuildScreenState();
    // 26 '.': what a pass that does not find the game returns.
    static ScreenState BlankState() { return ScreenReader::BlankState(); }
    // The pass once the game is located: with the primary button held
    // hands back the previous result, else reads the screen afresh and
    // hands the result to onReading.
    const ScreenState& ReadLocatedScreen(bool primaryButtonDown);
    // Called at the end of every fresh reading with its result, for
    // diagnosis: the reader's lists are current when it runs.
    std::function<void(const ScreenState&)> onReading;
    // Called with each line discovery writes to the debug log (the scale
    // the game was measured at, zoom keys pressed), for the run log.
    std::function<void(const std::string&)> onNote;

    // --- acting ---

    // Clicks the element or target of each code in order, pausing between
    // them; stops when AutoPlay ends or the game leaves the front.
    bool PerformActions(const ActionList& actions) { return performer_.PerformActions(actions); }

    // The parts, for the tool and the tests.
    GameLocator& Locator() { return locator_; }
    const GameLocator& Locator() const { return locator_; }
    ScreenReader& Reader() { return reader_; }
    const ScreenReader& Reader() const { return reader_; }
    const ActionPerformer& Performer() const { return performer_; }
    ActionPerformer& Performer() { return performer_; }

private:
    Platform& platform_;
    GameLocator locator_;
    ScreenReader reader_;
    ActionPerformer performer_;
};

}  // namespace tk
