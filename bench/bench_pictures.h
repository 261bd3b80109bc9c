// Game-like pictures for the imaging benchmarks: painted artwork with
// gradients, flat panels and discs, and capture noise of a few levels.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>

#include "core/bitmap.h"
#include "imaging/capture.h"

namespace tk::bench {

inline Bitmap Artwork(int w, int h, uint32_t seed) {
    std::mt19937 rng(seed);
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.SetPixel(x, y, RgbOf(uint8_t(40 + x * 150 / w), uint8_t(60 + y * 120 / h), uint8_t(90 + (x + y) % 60)));
    std::uniform_int_distribution<int> d(0, 1 << 20);
    for (int i = 0; i < 40; ++i) {  // flat panels and discs
        int cx = d(rng) % w, cy = d(rng) % h, r = 4 + d(rng) % 30;
        ColorWord c = RgbOf(uint8_t(d(rng)), uint8_t(d(rng)), uint8_t(d(rng)));
        bool disc = i % 2;
        for (int y = cy - r; y <= cy + r; ++y)
            for (int x = cx - r; x <= cx + r; ++x)
                if (!disc || (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) b.SetPixel(x, y, c);
    }
    for (int y = 0; y < h; ++y)  // capture noise of a few levels
        for (int x = 0; x < w * 3; ++x) {
            int v = b.Row(y)[x] + int(d(rng) % 7) - 3;
            b.Row(y)[x] = uint8_t(std::clamp(v, 0, 255));
        }
    return b;
}

// A template of w x h cut from near the bottom-right corner of the
// picture, so a search walks almost every placement before it finds it,
// with 5 % of its pixels spoilt; or, when absent, cut from another
// picture, so that no placement matches.
inline Bitmap Marker(const Bitmap& picture, int w, int h, bool present) {
    const int W = picture.Width(), H = picture.Height();
    Bitmap from = present ? picture : Artwork(W, H, 99);
    Bitmap t;
    CopyBitmapArea(from, W - w - 3, H - h - 1, W - 4, H - 2, t);
    for (int i = 0; i < w * h / 20; ++i) t.SetPixel(i * 7 % w, i * 3 % h, Rgb(0x00FF00));
    return t;
}

}  // namespace tk::bench
