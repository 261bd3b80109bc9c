#include "game/game_screen.h"

#include "input/mouse_input.h"

namespace tk {

GameScreen::GameScreen(const GameScreenDeps& d)
    : platform_(d.platform),
      locator_(d.platform, d.play, d.snapshot),
      reader_(locator_, d.play, d.settings, d.reader, d.pictures, d.log, d.glyphDumps),
      performer_(d.platform, d.play, d.settings, d.random, locator_, reader_.DetectorRects(), d.reader) {
    // The detectors sit where the game is drawn: placed anew each time
    // the game is located.
    locator_.SetOnLocated([this] { reader_.PlaceDetectorRects(); });
    // What discovery measured and pressed goes to the debug log and on to
    // whoever keeps the run log, and so do the presses dropped.
    auto note = [this, &log = d.log](const std::string& text) {
        log.Write("%s", text.c_str());
        if (onNote) onNote(text);
    };
    locator_.SetOnNote(note);
    performer_.SetOnNote(note);
}

const ScreenState& GameScreen::BuildScreenState() {
    static const ScreenState blank = BlankState();
    if (!FindGame()) return blank;
    return ReadLocatedScreen(IsPrimaryButtonDown(platform_));
}

const ScreenState& GameScreen::ReadLocatedScreen(bool primaryButtonDown) {
    const ScreenState& s = reader_.ReadLocatedScreen(primaryButtonDown);
    if (!primaryButtonDown && onReading) onReading(s);
    return s;
}

}  // namespace tk
