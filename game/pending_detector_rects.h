// Temporary: the detector layout belongs to the reading pass, which is
// not in this branch yet. Member lookup prefers GameScreen's own
// PlaceDetectorRects once it is declared; delete this file then.
#pragma once

namespace tk {

inline void PlaceDetectorRects() {}

}  // namespace tk
