#include "imaging/area_average.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tk {
namespace {

struct Share {
    int source;
    int64_t weight;
};

// For each of the `to` new pixels along one axis, the source pixels it
// covers and how much of each. Measured in units where a source pixel is
// `to` long and a new pixel `from` long, so every weight is a whole number
// and each new pixel's weights add up to `from`.
std::vector<std::vector<Share>> AxisShares(int from, int to) {
    std::vector<std::vector<Share>> shares(static_cast<size_t>(to));
    for (int j = 0; j < to; ++j) {
        int64_t begin = int64_t(j) * from, end = begin + from;
        for (int i = int(begin / to); i < from && int64_t(i) * to < end; ++i) {
            int64_t overlap = std::min(end, int64_t(i + 1) * to) - std::max(begin, int64_t(i) * to);
            if (overlap > 0) shares[size_t(j)].push_back({i, overlap});
        }
    }
    return shares;
}

}  // namespace

Bitmap StretchAreaAverage(const Bitmap& source, int width, int height) {
    if (source.Empty() || width < 1 || height < 1) return Bitmap();
    if (width == source.Width() && height == source.Height()) return source;
    const int sw = source.Width(), sh = source.Height();
    auto across = AxisShares(sw, width);
    auto down = AxisShares(sh, height);

    // Across each source row first: sums of weighted channel values.
    std::vector<int64_t> rows(size_t(sh) * width * 3);
    for (int y = 0; y < sh; ++y) {
        const uint8_t* in = source.Row(y);
        int64_t* out = &rows[size_t(y) * width * 3];
        for (int x = 0; x < width; ++x)
            for (const Share& s : across[size_t(x)])
                for (int c = 0; c < 3; ++c) out[3 * x + c] += s.weight * in[3 * s.source + c];
    }

    // Then down each column, dividing by the whole weight with rounding.
    Bitmap result(width, height);
    const int64_t whole = int64_t(sw) * sh;
    for (int y = 0; y < height; ++y) {
        uint8_t* out = result.Row(y);
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) {
                int64_t sum = 0;
                for (const Share& s : down[size_t(y)])
                    sum += s.weight * rows[(size_t(s.source) * width + x) * 3 + c];
                out[3 * x + c] = uint8_t((sum + whole / 2) / whole);
            }
    }
    return result;
}

}  // namespace tk
