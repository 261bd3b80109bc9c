#include "game/game_screen.h"

namespace tk {

GameScreen::GameScreen(const GameScreenDeps& d)
    : deps(d), recog(PixelSource{d.platform, d.snapshot}, d.log, d.glyphDumps) {
    DetectorRects.fill(Rect{0, 10, 0, 10});
}

GameScreen::~GameScreen() { deps.snapshot = Bitmap(); }

}  // namespace tk
