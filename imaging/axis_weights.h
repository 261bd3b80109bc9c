// Resizing a picture one axis at a time with whole-number weights: along
// each axis every new pixel is a weighted sum of source pixels on that
// axis. The resizers (area averaging, resampling) differ only in the
// weights they choose.
#pragma once

#include <cstdint>
#include <vector>

#include "core/bitmap.h"

namespace tk {

// The weights of one axis resized from `from` pixels to `to`. New pixel j
// takes source[k] with weight[k] for k in [first[j], first[j + 1]); its
// weights add up to `whole`.
struct AxisWeights {
    int64_t whole = 1;
    std::vector<int> first;
    std::vector<int> source;
    std::vector<int32_t> weight;
};

// Each new pixel is the average of the source pixels it covers, each
// weighted by how much of it is covered. Measured in units where a source
// pixel is `to` long and a new pixel `from` long, so every weight is a
// whole number and `whole` is `from`. With from == to each new pixel is
// its source pixel.
AxisWeights AreaWeights(int from, int to);

// The picture resized by the weights of each axis, made for its width
// (across) and its height (down): across each row first, then down each
// column, every channel rounded to the nearest whole value (halves
// upwards) and held to 0..255. An empty source gives an empty picture.
Bitmap ApplyAxisWeights(const Bitmap& source, const AxisWeights& across, const AxisWeights& down);

}  // namespace tk
