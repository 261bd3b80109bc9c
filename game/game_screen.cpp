#include "game/game_screen.h"

#include "core/context.h"

namespace tk {

GameScreen::GameScreen(Context& c) : ctx(c), recog(c) {
    DetectorRects.fill(Rect{0, 10, 0, 10});
}

GameScreen::~GameScreen() { ctx.storedCapture = Bitmap(); }

}  // namespace tk
