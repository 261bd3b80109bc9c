#include "imaging/resample.h"

#include <algorithm>
#include <cmath>

#include "imaging/axis_weights.h"

namespace tk {
namespace {

// The Catmull-Rom cubic's weights in 1/16384ths, so that the sums of a
// row stay well inside 32 bits.
constexpr int32_t kCubicWhole = 1 << 14;

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// Growing from `from` pixels to `to`: new pixel j is centred on source
// position ((j + 1/2) * from / to - 1/2), in source pixels from the centre
// of the first one; it takes the four source pixels around that
// position, two on each side, by the cubic's weights at its distance t
// from the nearest one on its left. Weights falling outside the source go to its edge pixel.
AxisWeights CubicWeights(int from, int to) {
    AxisWeights w;
    w.whole = kCubicWhole;
    w.first.resize(size_t(to) + 1);
    const int64_t den = 2 * int64_t(to);
    for (int j = 0; j < to; ++j) {
        w.first[size_t(j)] = int(w.source.size());
        const int64_t num = (2 * int64_t(j) + 1) * from - to;
        const int64_t left = FloorDiv(num, den);
        const double t = double(num - left * den) / double(den), t2 = t * t, t3 = t2 * t;
        const double exact[4] = {0.5 * (-t + 2 * t2 - t3), 0.5 * (2 - 5 * t2 + 3 * t3),
                                 0.5 * (t + 4 * t2 - 3 * t3), 0.5 * (t3 - t2)};
        int32_t q[4];
        int32_t sum = 0;
        for (int i = 0; i < 4; ++i) sum += q[i] = int32_t(std::lround(exact[i] * kCubicWhole));
        // The rounding error goes to the largest weight, so that a flat
        // colour stays exactly what it is.
        q[std::max_element(q, q + 4) - q] += kCubicWhole - sum;
        const int begin = int(w.source.size());
        for (int i = 0; i < 4; ++i) {
            if (q[i] == 0) continue;
            const int s = int(std::clamp<int64_t>(left - 1 + i, 0, from - 1));
            if (int(w.source.size()) > begin && w.source.back() == s) {
                w.weight.back() += q[i];
            } else {
                w.source.push_back(s);
                w.weight.push_back(q[i]);
            }
        }
    }
    w.first[size_t(to)] = int(w.source.size());
    return w;
}

AxisWeights ForAxis(int from, int to) { return to > from ? CubicWeights(from, to) : AreaWeights(from, to); }

}  // namespace

Bitmap Resample(const Bitmap& source, int width, int height) {
    if (source.Empty() || width < 1 || height < 1) return Bitmap();
    if (width == source.Width() && height == source.Height()) return source;
    return ApplyAxisWeights(source, ForAxis(source.Width(), width), ForAxis(source.Height(), height));
}

}  // namespace tk
