// The pictures the reading pass keeps for the hint panel: each element's
// picture at its first sighting and the region of the game last chosen
// for display. One instance lives in the Context for the whole run.
#pragma once

#include <array>

#include "core/bitmap.h"
#include "core/types.h"

namespace tk {

struct ScreenPictures {
    // Slot i belongs to screen-state position i; empty until first seen.
    std::array<Bitmap, 26> ElementImages;
    Bitmap DisplayPicture;
    Rect DisplayPictureRect{0, 0, -1, -1};
};

}  // namespace tk
