/*
 * Resizes in two steps: AreaWeights lists, for one axis, which source pixels feed each new pixel
 * and by how much, and ApplyAxisWeights runs such lists over a picture. The horizontal pass leaves
 * undivided sums for each source row, and the vertical pass combines those rows. Division happens
 * once, at the end, so no rounding error is carried from one pass to the next.
 */
#include "imaging/axis_weights.h"

#include <algorithm>

namespace tk {

AxisWeights AreaWeights(int from, int to) {
    AxisWeights w;
    w.whole = from;
    w.first.resize(size_t(to) + 1);
    for (int j = 0; j < to; ++j) {
        w.first[size_t(j)] = int(w.source.size());
        // From 3 to 2, new pixel 0 spans 0..3 and takes source 0 with weight 2 and source 1 with
        // weight 1; new pixel 1 spans 3..6 and takes source 1 with 1 and source 2 with 2. Both add
        // up to 3.
        const int64_t begin = int64_t(j) * from, end = begin + from;
        for (int i = int(begin / to); i < from && int64_t(i) * to < end; ++i) {
            const int64_t overlap = std::min(end, int64_t(i + 1) * to) - std::max(begin, int64_t(i) * to);
            if (overlap <= 0) continue;
            w.source.push_back(i);
            w.weight.push_back(int32_t(overlap));
        }
    }
    // The closing entry gives the last new pixel an end to its range.
    w.first[size_t(to)] = int(w.source.size());
    return w;
}

Bitmap ApplyAxisWeights(const Bitmap& source, const AxisWeights& across, const AxisWeights& down) {
    const int sh = source.Height();
    const int width = int(across.first.size()) - 1, height = int(down.first.size()) - 1;
    if (source.Empty() || width < 1 || height < 1) return Bitmap();

    // Across each source row first: weighted channel sums, each within
    // 255 x across.whole (a little more either way where weights are
    // negative).
    std::vector<int32_t> rows(size_t(sh) * width * 3);
    for (int y = 0; y < sh; ++y) {
        const uint8_t* in = source.Row(y);
        int32_t* out = &rows[size_t(y) * width * 3];
        for (int x = 0; x < width; ++x, out += 3) {
            int32_t b = 0, g = 0, r = 0;
            for (int k = across.first[size_t(x)]; k < across.first[size_t(x) + 1]; ++k) {
                const uint8_t* p = in + 3 * across.source[size_t(k)];
                const int32_t w = across.weight[size_t(k)];
                b += w * p[0];
                g += w * p[1];
                r += w * p[2];
            }
            out[0] = b;
            out[1] = g;
            out[2] = r;
        }
    }

    // Then down each column, dividing by both wholes with rounding.
    Bitmap result(width, height);
    const int64_t whole = across.whole * down.whole;
    std::vector<int64_t> sums(size_t(width) * 3);
    for (int y = 0; y < height; ++y) {
        std::fill(sums.begin(), sums.end(), 0);
        for (int k = down.first[size_t(y)]; k < down.first[size_t(y) + 1]; ++k) {
            const int32_t* in = &rows[size_t(down.source[size_t(k)]) * width * 3];
            // 64 bits are needed here: white reduced from 4000 x 4000 sums to 255 x 16,000,000,
            // past the 32-bit range.
            const int64_t w = down.weight[size_t(k)];
            for (size_t i = 0; i < sums.size(); ++i) sums[i] += w * in[i];
        }
        uint8_t* out = result.Row(y);
        // Adding half of whole rounds to nearest: with whole 9, 22 gives 26 / 9 = 2 and 23 gives
        // 27 / 9 = 3.
        for (size_t i = 0; i < sums.size(); ++i)
            out[i] = sums[i] <= 0 ? 0 : uint8_t(std::min<int64_t>(255, (sums[i] + whole / 2) / whole));
    }
    return result;
}

}  // namespace tk
