// Template search and colour counts on game-like pictures: painted
// artwork with gradients and shapes, flat panels, and capture noise.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/bench_pictures.h"
#include "core/bitmap.h"
#include "imaging/capture.h"
#include "imaging/color_tests.h"
#include "imaging/colour_planes.h"
#include "imaging/placement_search.h"
#include "imaging/template_search.h"

namespace tk {
namespace {

using bench::Artwork;
using bench::Marker;

// The template near the bottom-right corner of the searched picture, so
// the search walks almost every placement before it finds it.
void Search(benchmark::State& state, int W, int H, int w, int h, int tolerance, int percent) {
    // Both pictures are made before the timed loop, so an iteration measures the search alone and
    // each one repeats the same search on the same pixels.
    Bitmap S = Artwork(W, H, 1);
    Bitmap T = Marker(S, w, h, true);
    for (auto _ : state) {
        Point p;
        // A percent of 0 selects the exact search, while a value above 0 selects the approximate
        // one and is handed on as its allowance.
        bool found = percent > 0 ? MatchTemplateApprox(S, T, tolerance, percent, p)
                                 : MatchTemplate(S, T, tolerance, p);
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(p);
    }
}

// The same search over planes built beforehand, as the searches of one
// snapshot share them.
void SearchPlanes(benchmark::State& state, int W, int H, int w, int h, int tolerance, int percent) {
    Bitmap S = Artwork(W, H, 1);
    Bitmap T = Marker(S, w, h, true);
    // Built once outside the loop, so the cost of the planes is left out of the time;
    // BM_Planes425x300 measures that build by itself.
    const ColourPlanes planes(S);
    const int allowed = AllowedMismatches(percent, w, h);
    for (auto _ : state) {
        Point p;
        // The rectangle's right and bottom are inclusive: a 425 x 300 picture is searched as 0, 0
        // to 424, 299, which is the whole of it.
        bool found = FindInPlanes(planes, Rect{0, 0, W - 1, H - 1}, T, tolerance, allowed, p);
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(p);
    }
}

// One kernel over planes built beforehand: the SSE2 one is what a
// processor without AVX2 runs.
void Kernel(benchmark::State& state, SearchKernel kernel, int percent, bool present) {
    // Leaves before the kernel is called, since running AVX2 instructions on a processor without
    // them would end the whole benchmark program. The run is reported as skipped and the other
    // benchmarks go on.
    if (!KernelSupported(kernel)) return state.SkipWithError("not on this processor");
    const int W = 425, H = 300, w = 19, h = 19;
    Bitmap S = Artwork(W, H, 1);
    Bitmap T = Marker(S, w, h, present);
    const ColourPlanes planes(S);
    std::vector<TemplateStep> steps;
    // The steps are prepared with the pitch of these very planes, so they belong with them: a
    // search over planes of another pitch needs its own steps. The tolerance of 25 matches the
    // other 19 x 19 benchmarks.
    PrepareTemplate(T, 25, planes.Pitch(), steps);
    const int allowed = AllowedMismatches(percent, w, h);
    for (auto _ : state) {
        Point p;
        benchmark::DoNotOptimize(
            SearchPlacements(planes, Rect{0, 0, W - 1, H - 1}, w, h, steps, allowed, kernel, p));
    }
}

void BM_Sse2Exact19x19In425x300(benchmark::State& s) { Kernel(s, SearchKernel::kSse2, 0, true); }
void BM_Avx2Exact19x19In425x300(benchmark::State& s) { Kernel(s, SearchKernel::kAvx2, 0, true); }
void BM_Sse2Approx10_19x19In425x300(benchmark::State& s) { Kernel(s, SearchKernel::kSse2, 10, true); }
void BM_Avx2Approx10_19x19In425x300(benchmark::State& s) { Kernel(s, SearchKernel::kAvx2, 10, true); }
// Differs from the Approx10 pair above only in passing false for present to Marker.
void BM_Sse2Approx10_19x19In425x300Absent(benchmark::State& s) { Kernel(s, SearchKernel::kSse2, 10, false); }
void BM_Avx2Approx10_19x19In425x300Absent(benchmark::State& s) { Kernel(s, SearchKernel::kAvx2, 10, false); }

void BM_Planes425x300(benchmark::State& state) {
    Bitmap S = Artwork(425, 300, 1);
    ColourPlanes planes;
    for (auto _ : state) {
        // One object is rebuilt in every iteration, and reading a value back keeps the build from
        // being optimised away.
        planes.Build(S);
        benchmark::DoNotOptimize(planes.At(0, 0));
    }
}

void BM_Exact19x19In425x300(benchmark::State& s) { Search(s, 425, 300, 19, 19, 25, 0); }
void BM_PlanesExact19x19In425x300(benchmark::State& s) { SearchPlanes(s, 425, 300, 19, 19, 25, 0); }
void BM_PlanesApprox10_19x19In425x300(benchmark::State& s) { SearchPlanes(s, 425, 300, 19, 19, 25, 10); }
void BM_Approx10_19x19In425x300(benchmark::State& s) { Search(s, 425, 300, 19, 19, 25, 10); }
// A template nearly as large as its picture has few placements: 18 across by 8 down, 144 in all,
// against 407 by 282, or 114774, for 19 x 19 in 425 x 300.
void BM_Exact145x8In162x15(benchmark::State& s) { Search(s, 162, 15, 145, 8, 45, 0); }
void BM_Approx10_145x8In162x15(benchmark::State& s) { Search(s, 162, 15, 145, 8, 45, 10); }

void BM_CountColor300x200(benchmark::State& state) {
    Bitmap b = Artwork(300, 200, 2);
    // Each iteration counts over the same 60000 pixels with a tolerance of 30.
    for (auto _ : state) benchmark::DoNotOptimize(CountColorInBitmap(b, Rgb(0xEA211F), 30));
}

// Benchmarks run in the order they are registered, so each SSE2 result is printed right above its
// AVX2 counterpart.
BENCHMARK(BM_Sse2Exact19x19In425x300);
BENCHMARK(BM_Avx2Exact19x19In425x300);
BENCHMARK(BM_Sse2Approx10_19x19In425x300);
BENCHMARK(BM_Avx2Approx10_19x19In425x300);
BENCHMARK(BM_Sse2Approx10_19x19In425x300Absent);
BENCHMARK(BM_Avx2Approx10_19x19In425x300Absent);
BENCHMARK(BM_Planes425x300);
BENCHMARK(BM_PlanesExact19x19In425x300);
BENCHMARK(BM_PlanesApprox10_19x19In425x300);
BENCHMARK(BM_Exact19x19In425x300);
BENCHMARK(BM_Approx10_19x19In425x300);
BENCHMARK(BM_Exact145x8In162x15);
BENCHMARK(BM_Approx10_145x8In162x15);
BENCHMARK(BM_CountColor300x200);

}  // namespace
}  // namespace tk
