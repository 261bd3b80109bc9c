// The program's reference pictures (and the whole buttons they are cut
// from), loaded once each for whoever draws with them.
#pragma once

#include <map>

#include "core/bitmap.h"

namespace tk::simgame {

class PictureCache {
public:
    // The picture of that number; an empty picture when there is none.
    const Bitmap& Get(int id);

private:
    std::map<int, Bitmap> pictures_;
};

}  // namespace tk::simgame
