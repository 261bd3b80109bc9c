// The pictures the screen reader keeps for the hint panel: the first
// sighting of each screen element and a copy of part of the game area.
// The reader fills them; the hint panel only reads them.
#pragma once

#include <array>

#include "core/bitmap.h"
#include "core/types.h"
#include "game/reader_records.h"

namespace tk {

struct ReaderPictures {
    // One picture per screen-state position, captured the first time the
    // element was seen; empty until then.
    std::array<Bitmap, kScreenStateLength> ElementImages;
    // A copy of a region of the game area; empty until first read.
    Bitmap DisplayPicture;
    // That region in game window coordinates, right and bottom inclusive.
    Rect DisplayPictureRect;
};

}  // namespace tk
