#include "game/game_screen.h"
#include "game/screen_layout.h"

namespace tk {

void GameScreen::PlaceDetectorRects() {
    DetectorRects.fill(kUnplacedDetectorRect);
    for (size_t i = 0; i < kDetectorLayout.size(); ++i) DetectorRects[i] = kDetectorLayout[i].At(GameOrigin);
    deps.reader.BoardCentre = kBoardCentreOffset.At(GameOrigin);
}

}  // namespace tk
