// Template search and colour counts on game-like pictures: painted
// artwork with gradients and shapes, flat panels, and capture noise.
#include <benchmark/benchmark.h>

#include <random>

#include "core/bitmap.h"
#include "imaging/capture.h"
#include "imaging/color_tests.h"
#include "imaging/template_search.h"

namespace tk {
namespace {

Bitmap Artwork(int w, int h, uint32_t seed) {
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

// The template cut from the bottom-right part of the searched picture, so
// the search walks almost every placement before it finds it.
void Search(benchmark::State& state, int W, int H, int w, int h, int tolerance, int percent) {
    Bitmap S = Artwork(W, H, 1);
    Bitmap T;
    CopyBitmapArea(S, W - w - 3, H - h - 1, W - 4, H - 2, T);
    for (int i = 0; i < w * h / 20; ++i) T.SetPixel(i * 7 % w, i * 3 % h, Rgb(0x00FF00));  // damage 5 %
    for (auto _ : state) {
        Point p;
        bool found = percent > 0 ? MatchTemplateApprox(S, T, tolerance, percent, p)
                                 : MatchTemplate(S, T, tolerance, p);
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(p);
    }
}

void BM_Exact19x19In425x300(benchmark::State& s) { Search(s, 425, 300, 19, 19, 25, 0); }
void BM_Approx10_19x19In425x300(benchmark::State& s) { Search(s, 425, 300, 19, 19, 25, 10); }
void BM_Exact145x8In162x15(benchmark::State& s) { Search(s, 162, 15, 145, 8, 45, 0); }
void BM_Approx10_145x8In162x15(benchmark::State& s) { Search(s, 162, 15, 145, 8, 45, 10); }

void BM_CountColor300x200(benchmark::State& state) {
    Bitmap b = Artwork(300, 200, 2);
    for (auto _ : state) benchmark::DoNotOptimize(CountColorInBitmap(b, Rgb(0xEA211F), 30));
}

BENCHMARK(BM_Exact19x19In425x300);
BENCHMARK(BM_Approx10_19x19In425x300);
BENCHMARK(BM_Exact145x8In162x15);
BENCHMARK(BM_Approx10_145x8In162x15);
BENCHMARK(BM_CountColor300x200);

}  // namespace
}  // namespace tk
