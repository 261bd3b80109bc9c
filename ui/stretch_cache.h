// The last picture resized for the hint panel, kept so that repainting the
// panel while the game's picture stays the same does not resize it again.
#pragma once

#include "core/bitmap.h"

namespace tk {

class StretchCache {
public:
    // source resized to width x height by area averaging; the result of
    // the previous call again when source and size are the same as then.
    const Bitmap& Stretched(const Bitmap& source, int width, int height);

    // Whether Stretched(source, width, height) would answer from the cache.
    bool Holds(const Bitmap& source, int width, int height) const {
        return valid_ && stretched_.Width() == width && stretched_.Height() == height &&
               source == source_;
    }

private:
    Bitmap source_;
    Bitmap stretched_;
    bool valid_ = false;
};

}  // namespace tk
