#include "ui/stretch_cache.h"

#include "imaging/area_average.h"

namespace tk {

const Bitmap& StretchCache::Stretched(const Bitmap& source, int width, int height) {
    // Comparing the pixels costs a small part of resizing them again.
    if (Holds(source, width, height)) return stretched_;
    stretched_ = StretchAreaAverage(source, width, height);
    source_ = source;
    valid_ = true;
    return stretched_;
}

}  // namespace tk
