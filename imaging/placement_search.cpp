#include "imaging/placement_search.h"

#include <algorithm>
#include <cstring>

#include "imaging/cpu_features.h"

namespace tk {
namespace {

// Portable vector types: the compiler turns their operations into the
// instructions of the function they are inlined into, SSE2 by default
// and AVX2 inside the AVX2 entry point below.
typedef uint8_t Bytes16 __attribute__((vector_size(16)));
typedef int8_t Signed16 __attribute__((vector_size(16)));
typedef uint64_t Words16 __attribute__((vector_size(16)));
typedef uint32_t Quads16 __attribute__((vector_size(16)));
typedef uint8_t Bytes32 __attribute__((vector_size(32)));
typedef int8_t Signed32 __attribute__((vector_size(32)));
typedef uint64_t Words32 __attribute__((vector_size(32)));
typedef uint32_t Quads32 __attribute__((vector_size(32)));

template <int L>
struct Vec;
template <>
struct Vec<16> {
    using Bytes = Bytes16;
    using Signed = Signed16;
    using Words = Words16;
    using Quads = Quads16;
};
template <>
struct Vec<32> {
    using Bytes = Bytes32;
    using Signed = Signed32;
    using Words = Words32;
    using Quads = Quads32;
};

#define TK_INLINE inline __attribute__((always_inline))

// A placement's miss count lives in one byte for at most this many
// template pixels, then moves into an int.
constexpr int kBlock = 127;

struct Job {
    const uint8_t* first;  // blue byte of the area's first placement
    size_t pitch;
    int placementsPerRow, rows;
    const TemplateStep* steps;
    int count;
    int allowed;
    // Whether every lane is out is asked after the steps k with
    // (k & checkEvery) == checkEvery.
    int checkEvery;
    size_t green, red;  // plane offsets
};

template <int L>
TK_INLINE bool AllSet(const typename Vec<L>::Signed& mask) {
    typename Vec<L>::Words w = (typename Vec<L>::Words)mask;
    uint64_t all = w[0];
    for (int i = 1; i < L / 8; ++i) all &= w[i];
    return all == ~uint64_t(0);
}

// The lowest lane of the batch whose placement matches, or -1. Lanes at
// and beyond `live` are outside the area.
template <int L>
TK_INLINE int Batch(const Job& j, const uint8_t* base, int live) {
    using Bytes = typename Vec<L>::Bytes;
    using Signed = typename Vec<L>::Signed;
    using Quads = typename Vec<L>::Quads;
    // A lane is out once its count in the block passes its limit: -1 for
    // lanes already out, 127 for lanes the block cannot put out.
    Signed lane{};
    for (int i = 0; i < L; ++i) lane[i] = int8_t(i);
    const Signed in = lane < int8_t(live);
    Signed limit = (in & int8_t(std::min(j.allowed, 127))) | ~in;
    int32_t misses[L];
    for (int pos = 0;;) {
        const int end = std::min(j.count, pos + kBlock);
        Bytes count = Bytes{};
        for (int k = pos; k < end; ++k) {
            const TemplateStep& s = j.steps[k];
            const uint8_t* p = base + s.offset;
            Bytes b, g, r;
            std::memcpy(&b, p, L);
            std::memcpy(&g, p + j.green, L);
            std::memcpy(&r, p + j.red, L);
            const Quads lo0 = Quads{} + s.lo[0], lo1 = Quads{} + s.lo[1], lo2 = Quads{} + s.lo[2];
            const Quads sp0 = Quads{} + s.span[0], sp1 = Quads{} + s.span[1],
                        sp2 = Quads{} + s.span[2];
            Signed miss = ((Signed)(b - (Bytes)lo0) > (Signed)sp0) |
                          ((Signed)(g - (Bytes)lo1) > (Signed)sp1) |
                          ((Signed)(r - (Bytes)lo2) > (Signed)sp2);
            count -= (Bytes)miss;
            if ((k & j.checkEvery) == j.checkEvery && AllSet<L>((Signed)count > limit)) return -1;
        }
        if (pos == 0 && end == j.count) {  // one block: the limits tell
            Signed out = (Signed)count > limit;
            for (int i = 0; i < L; ++i)
                if (out[i] == 0) return i;
            return -1;
        }
        uint8_t counts[L];
        std::memcpy(counts, &count, L);
        for (int i = 0; i < L; ++i)
            misses[i] = pos == 0 ? (i < live ? counts[i] : j.allowed + 1) : misses[i] + counts[i];
        pos = end;
        const int left = j.count - pos;
        if (left == 0) break;
        // Once the pixels left cannot push the first lane still in past
        // the allowance, it is the answer.
        if (left <= j.allowed) {
            for (int i = 0; i < L; ++i) {
                if (misses[i] > j.allowed) continue;
                if (misses[i] + left <= j.allowed) return i;
                break;
            }
        }
        int8_t limits[L];
        for (int i = 0; i < L; ++i) limits[i] = int8_t(std::clamp(j.allowed - misses[i], -1, 127));
        std::memcpy(&limit, limits, L);
    }
    for (int i = 0; i < L; ++i)
        if (misses[i] <= j.allowed) return i;
    return -1;
}

template <int L>
TK_INLINE bool Run(const Job& j, Point& topLeft) {
    if (j.count <= j.allowed) {  // even a placement that misses everywhere passes
        topLeft = Point{0, 0};
        return true;
    }
    for (int y = 0; y < j.rows; ++y) {
        const uint8_t* row = j.first + size_t(y) * j.pitch;
        for (int x = 0; x < j.placementsPerRow; x += L) {
            int lane = Batch<L>(j, row + x, std::min(L, j.placementsPerRow - x));
            if (lane >= 0) {
                topLeft = Point{x + lane, y};
                return true;
            }
        }
    }
    return false;
}

bool RunSse2(const Job& j, Point& topLeft) { return Run<16>(j, topLeft); }

#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("avx2"))) bool RunAvx2(const Job& j, Point& topLeft) {
    return Run<32>(j, topLeft);
}
#endif

}  // namespace

bool KernelSupported(SearchKernel kernel) {
    return kernel == SearchKernel::kSse2 || CpuHasAvx2();
}

SearchKernel BestSearchKernel() {
    return KernelSupported(SearchKernel::kAvx2) ? SearchKernel::kAvx2 : SearchKernel::kSse2;
}

bool PrepareTemplate(const Bitmap& tmpl, int tolerance, size_t pitch,
                     std::vector<TemplateStep>& steps) {
    steps.clear();
    if (tmpl.Empty() || tolerance < 0) return false;
    steps.reserve(size_t(tmpl.Width()) * tmpl.Height());
    for (int r = 0; r < tmpl.Height(); ++r) {
        const uint8_t* row = tmpl.Row(r);
        for (int c = 0; c < tmpl.Width(); ++c) {
            TemplateStep s{};
            s.offset = int32_t(size_t(r) * pitch + size_t(c));
            for (int ch = 0; ch < 3; ++ch) {
                int v = row[3 * c + ch];
                int lo = std::max(v - tolerance, 0), hi = std::min(v + tolerance, 255);
                s.lo[ch] = uint32_t(uint8_t(lo ^ 0x80)) * 0x01010101u;
                s.span[ch] = uint32_t(uint8_t(hi - lo) ^ 0x80) * 0x01010101u;
            }
            steps.push_back(s);
        }
    }
    return true;
}

bool SearchPlacements(const ColourPlanes& planes, const Rect& area, int w, int h,
                      const std::vector<TemplateStep>& steps, int allowed, SearchKernel kernel,
                      Point& topLeft) {
    Job j{};
    j.first = planes.At(area.left, area.top);
    j.pitch = planes.Pitch();
    j.placementsPerRow = area.Width() - w + 1;
    j.rows = area.Height() - h + 1;
    j.steps = steps.data();
    j.count = int(steps.size());
    j.allowed = allowed;
    // An exact search loses most placements on the first pixel.
    j.checkEvery = allowed == 0 ? 0 : 3;
    j.green = planes.Stride();
    j.red = 2 * planes.Stride();
    if (j.placementsPerRow <= 0 || j.rows <= 0 || j.count == 0) return false;
    Point found;
    bool ok;
#if defined(__x86_64__) || defined(__i386__)
    if (kernel == SearchKernel::kAvx2 && KernelSupported(kernel))
        ok = RunAvx2(j, found);
    else
#endif
        ok = RunSse2(j, found);
    (void)kernel;
    if (ok) topLeft = Point{area.left + found.x, area.top + found.y};
    return ok;
}

}  // namespace tk
