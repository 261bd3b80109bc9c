// Our template search beside OpenCV's matchTemplate on the same pictures
// in the same run, one thread each. OpenCV computes the squared
// differences of every placement (TM_SQDIFF, and TM_SQDIFF_NORMED) and
// minMaxLoc picks the best; ours stops at the first placement within the
// tolerance and allowance. The counters give each side's time per search
// and the ratio OpenCV / ours. Built only when OpenCV is installed; the
// program never links it.
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "bench/bench_pictures.h"
#include "core/bitmap.h"
#include "imaging/template_search.h"

namespace tk {
namespace {

// The picture's rows top-down in a matrix of 8-bit blue, green, red.
cv::Mat AsMat(const Bitmap& b) {
    cv::Mat m(b.Height(), b.Width(), CV_8UC3);
    for (int y = 0; y < b.Height(); ++y) std::memcpy(m.ptr(y), b.Row(y), size_t(3) * b.Width());
    return m;
}

template <class F>
double MedianMicros(int runs, F&& f) {
    std::vector<double> us;
    for (int i = 0; i < runs; ++i) {
        auto start = std::chrono::steady_clock::now();
        f();
        us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(us.begin(), us.begin() + runs / 2, us.end());
    return us[size_t(runs / 2)];
}

void Compare(benchmark::State& state, int W, int H, int w, int h, int tolerance, int percent, bool present) {
    cv::setNumThreads(1);
    const Bitmap S = bench::Artwork(W, H, 1);
    const Bitmap T = bench::Marker(S, w, h, present);
    const cv::Mat s = AsMat(S), t = AsMat(T);
    cv::Mat result;
    auto ours = [&] {
        Point p;
        bool found = percent > 0 ? MatchTemplateApprox(S, T, tolerance, percent, p)
                                 : MatchTemplate(S, T, tolerance, p);
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(p);
    };
    auto theirs = [&](int method) {
        return [&, method] {
            cv::matchTemplate(s, t, result, method);
            double lo = 0, hi = 0;
            cv::Point at;
            cv::minMaxLoc(result, &lo, &hi, &at, nullptr);
            benchmark::DoNotOptimize(at);
        };
    };
    double oursUs = 0, sqdiffUs = 0, normedUs = 0;
    for (auto _ : state) {
        const double o = MedianMicros(5, ours);
        const double a = MedianMicros(3, theirs(cv::TM_SQDIFF));
        const double b = MedianMicros(3, theirs(cv::TM_SQDIFF_NORMED));
        state.SetIterationTime(o * 1e-6);
        oursUs += o, sqdiffUs += a, normedUs += b;
    }
    const double n = double(state.iterations());
    state.counters["ours_us"] = oursUs / n;
    state.counters["sqdiff_us"] = sqdiffUs / n;
    state.counters["normed_us"] = normedUs / n;
    state.counters["x_sqdiff"] = sqdiffUs / oursUs;
    state.counters["x_normed"] = normedUs / oursUs;
}

void BM_VsOpenCV_Exact19x19In425x300(benchmark::State& s) { Compare(s, 425, 300, 19, 19, 25, 0, true); }
void BM_VsOpenCV_Approx10_19x19In425x300(benchmark::State& s) { Compare(s, 425, 300, 19, 19, 25, 10, true); }
void BM_VsOpenCV_Approx10_19x19In425x300Absent(benchmark::State& s) {
    Compare(s, 425, 300, 19, 19, 25, 10, false);
}
void BM_VsOpenCV_Exact145x8In162x15(benchmark::State& s) { Compare(s, 162, 15, 145, 8, 45, 0, true); }
void BM_VsOpenCV_Approx10_145x8In162x15(benchmark::State& s) { Compare(s, 162, 15, 145, 8, 45, 10, true); }

BENCHMARK(BM_VsOpenCV_Exact19x19In425x300)->UseManualTime()->Iterations(20);
BENCHMARK(BM_VsOpenCV_Approx10_19x19In425x300)->UseManualTime()->Iterations(20);
BENCHMARK(BM_VsOpenCV_Approx10_19x19In425x300Absent)->UseManualTime()->Iterations(20);
BENCHMARK(BM_VsOpenCV_Exact145x8In162x15)->UseManualTime()->Iterations(20);
BENCHMARK(BM_VsOpenCV_Approx10_145x8In162x15)->UseManualTime()->Iterations(20);

}  // namespace
}  // namespace tk
