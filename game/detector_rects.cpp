// Where each detector looks: the detector rectangles placed for the
// located game area.
#include "game/screen_reader.h"
#include "game/screen_layout.h"

namespace tk {

void ScreenReader::PlaceDetectorRects() {
    detectorRects_.fill(kUnplacedDetectorRect);
    const Point origin = GameOrigin();
    for (size_t i = 0; i < kDetectorLayout.size(); ++i) detectorRects_[i] = kDetectorLayout[i].At(origin);
    reader_.BoardCentre = kBoardCentreOffset.At(origin);
}

}  // namespace tk
