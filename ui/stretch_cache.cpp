/*
 * Keeps one resized picture together with its source, and resizes again only when the size or the
 * pixels differ.
 */
#include "ui/stretch_cache.h"

#include "imaging/area_average.h"

namespace tk {

bool StretchCache::Holds(const Bitmap& source, int width, int height) const {
    if (!valid_ || stretched_.Width() != width || stretched_.Height() != height) return false;
    if (source.ContentStamp() == sameAs_) return true;
    if (!(source == source_)) return false;
    // Equal pixels under a new stamp: remembering the stamp spares the next call for this version
    // the comparison.
    sameAs_ = source.ContentStamp();
    return true;
}

const Bitmap& StretchCache::Stretched(const Bitmap& source, int width, int height) {
    // Comparing the pixels costs a small part of resizing them again.
    if (Holds(source, width, height)) return stretched_;
    stretched_ = StretchAreaAverage(source, width, height);
    source_ = source;
    sameAs_ = source.ContentStamp();
    valid_ = true;
    return stretched_;
}

}  // namespace tk
