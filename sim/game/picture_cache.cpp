/*
 * Loads each numbered picture once, then returns the stored one; adding more leaves earlier
 * references valid.
 */
#include "sim/game/picture_cache.h"

#include "imaging/capture.h"

namespace tk::simgame {

const Bitmap& PictureCache::Get(int id) {
    auto it = pictures_.find(id);
    if (it != pictures_.end()) return it->second;
    Bitmap b;
    LoadResourceBitmap(id, b);
    return pictures_.emplace(id, std::move(b)).first->second;
}

}  // namespace tk::simgame
