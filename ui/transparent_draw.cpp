/*
 * Copies pictures row by row, three bytes a pixel, skipping pure white; the stretched variant
 * resizes first and then takes the same path.
 */
#include "ui/transparent_draw.h"

#include <algorithm>

#include "imaging/area_average.h"

namespace tk {

void DrawTransparent(Bitmap& destination, const Bitmap& source, int x, int y) {
    // The range is in source columns: x = -5 starts at column 5, and a source 20 wide at x = 90 on
    // a destination 100 wide stops before column 10.
    int x0 = std::max(0, -x), x1 = std::min(source.Width(), destination.Width() - x);
    int y0 = std::max(0, -y), y1 = std::min(source.Height(), destination.Height() - y);
    for (int sy = y0; sy < y1; ++sy) {
        const uint8_t* in = source.Row(sy) + 3 * x0;
        uint8_t* out = destination.Row(y + sy) + 3 * (x + x0);
        for (int sx = x0; sx < x1; ++sx, in += 3, out += 3) {
            if (in[0] == 255 && in[1] == 255 && in[2] == 255) continue;
            out[0] = in[0];
            out[1] = in[1];
            out[2] = in[2];
        }
    }
}

void DrawTransparentStretched(Bitmap& destination, const Bitmap& source, int x, int y, int width,
                              int height) {
    DrawTransparent(destination, StretchAreaAverage(source, width, height), x, y);
}

}  // namespace tk
