#include "imaging/area_average.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tk {
namespace {

// For each of the `to` new pixels along one axis, the source pixels it
// covers and how much of each. Measured in units where a source pixel is
// `to` long and a new pixel `from` long, so every weight is a whole number
// and each new pixel's weights add up to `from`. The shares of new pixel j
// are source[first[j] .. first[j + 1]) with their weights.
struct AxisShares {
    std::vector<int> first;
    std::vector<int> source;
    std::vector<uint32_t> weight;

    AxisShares(int from, int to) : first(size_t(to) + 1) {
        for (int j = 0; j < to; ++j) {
            first[size_t(j)] = int(source.size());
            const int64_t begin = int64_t(j) * from, end = begin + from;
            for (int i = int(begin / to); i < from && int64_t(i) * to < end; ++i) {
                const int64_t overlap =
                    std::min(end, int64_t(i + 1) * to) - std::max(begin, int64_t(i) * to);
                if (overlap <= 0) continue;
                source.push_back(i);
                weight.push_back(uint32_t(overlap));
            }
        }
        first[size_t(to)] = int(source.size());
    }
};

}  // namespace

Bitmap StretchAreaAverage(const Bitmap& source, int width, int height) {
    if (source.Empty() || width < 1 || height < 1) return Bitmap();
    if (width == source.Width() && height == source.Height()) return source;
    const int sw = source.Width(), sh = source.Height();
    const AxisShares across(sw, width), down(sh, height);

    // Across each source row first: weighted channel sums, at most
    // 255 x sw each.
    std::vector<uint32_t> rows(size_t(sh) * width * 3, 0);
    for (int y = 0; y < sh; ++y) {
        const uint8_t* in = source.Row(y);
        uint32_t* out = &rows[size_t(y) * width * 3];
        for (int x = 0; x < width; ++x, out += 3) {
            uint32_t b = 0, g = 0, r = 0;
            for (int k = across.first[size_t(x)]; k < across.first[size_t(x) + 1]; ++k) {
                const uint8_t* p = in + 3 * across.source[size_t(k)];
                const uint32_t w = across.weight[size_t(k)];
                b += w * p[0];
                g += w * p[1];
                r += w * p[2];
            }
            out[0] = b;
            out[1] = g;
            out[2] = r;
        }
    }

    // Then down each column, dividing by the whole weight with rounding.
    Bitmap result(width, height);
    const uint64_t whole = uint64_t(sw) * sh;
    std::vector<uint64_t> sums(size_t(width) * 3);
    for (int y = 0; y < height; ++y) {
        std::fill(sums.begin(), sums.end(), 0);
        for (int k = down.first[size_t(y)]; k < down.first[size_t(y) + 1]; ++k) {
            const uint32_t* in = &rows[size_t(down.source[size_t(k)]) * width * 3];
            const uint64_t w = down.weight[size_t(k)];
            for (size_t i = 0; i < sums.size(); ++i) sums[i] += w * in[i];
        }
        uint8_t* out = result.Row(y);
        for (size_t i = 0; i < sums.size(); ++i) out[i] = uint8_t((sums[i] + whole / 2) / whole);
    }
    return result;
}

}  // namespace tk
