/*
 * Builds one set of area weights for each axis and applies both, after answering empty and
 * same-size requests without computing weights.
 */
#include "imaging/area_average.h"

#include "imaging/axis_weights.h"

namespace tk {

Bitmap StretchAreaAverage(const Bitmap& source, int width, int height) {
    if (source.Empty() || width < 1 || height < 1) return Bitmap();
    if (width == source.Width() && height == source.Height()) return source;
    return ApplyAxisWeights(source, AreaWeights(source.Width(), width), AreaWeights(source.Height(), height));
}

}  // namespace tk
