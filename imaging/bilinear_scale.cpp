/*
 * Walks the destination, maps each pixel centre back into the source and blends the four
 * neighbours there, first across two rows and then between them.
 */
#include "imaging/bilinear_scale.h"

#include <algorithm>
#include <cmath>

namespace tk {

void ScaleBilinear(const Bitmap& src, Bitmap& dst) {
    if (src.Empty() || dst.Empty()) return;
    double sx = double(src.Width()) / dst.Width(), sy = double(src.Height()) / dst.Height();
    for (int y = 0; y < dst.Height(); ++y) {
        // Halves align pixel centres: from 2 rows to 4, row 1 lands at 1.5 x 0.5 - 0.5 = 0.25. Row
        // 0 would land at -0.25 and is held to 0.
        double fy = std::max(0.0, (y + 0.5) * sy - 0.5);
        int y0 = std::min(int(fy), src.Height() - 1), y1 = std::min(y0 + 1, src.Height() - 1);
        double ty = fy - y0;
        const uint8_t* r0 = src.Row(y0);
        const uint8_t* r1 = src.Row(y1);
        uint8_t* out = dst.Row(y);
        for (int x = 0; x < dst.Width(); ++x) {
            double fx = std::max(0.0, (x + 0.5) * sx - 0.5);
            // At the right edge both columns become the last one, so nothing past the row is read.
            int x0 = std::min(int(fx), src.Width() - 1), x1 = std::min(x0 + 1, src.Width() - 1);
            double tx = fx - x0;
            for (int ch = 0; ch < 3; ++ch) {
                double top = r0[3 * x0 + ch] * (1 - tx) + r0[3 * x1 + ch] * tx;
                double bottom = r1[3 * x0 + ch] * (1 - tx) + r1[3 * x1 + ch] * tx;
                out[3 * x + ch] = uint8_t(std::lround(top * (1 - ty) + bottom * ty));
            }
        }
    }
}

}  // namespace tk
