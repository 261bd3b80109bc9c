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
    // The pixels are compared once per version of the source picture: the
    // panel asks several times about each screen reading.
    bool Holds(const Bitmap& source, int width, int height) const;

private:
    Bitmap source_;
    Bitmap stretched_;
    bool valid_ = false;
    // The version of a picture last found equal to source_.
    mutable Bitmap::Stamp sameAs_{};
};

}  // namespace tk
