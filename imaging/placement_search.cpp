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

// The first placement of the batch that matches, or -1: R rows of L
// neighbouring placements, numbered row by row (lane i is placement
// i % L of row i / L). Each template pixel's windows are loaded once for
// all R rows. Lanes at and beyond `live` in each row are outside the area.
template <int L, int R>
TK_INLINE int Batch(const Job& j, const uint8_t* base, int live) {
    using Bytes = typename Vec<L>::Bytes;
    using Signed = typename Vec<L>::Signed;
    using Quads = typename Vec<L>::Quads;
    // A lane is out once its count in the block passes its limit: -1 for
    // lanes already out, 127 for lanes the block cannot put out.
    Signed lane{};
    for (int i = 0; i < L; ++i) lane[i] = int8_t(i);
    const Signed in = lane < int8_t(live);
    Signed limit[R];
    for (int r = 0; r < R; ++r) limit[r] = (in & int8_t(std::min(j.allowed, 127))) | ~in;
    int32_t misses[R * L];
    for (int pos = 0;;) {
        const int end = std::min(j.count, pos + kBlock);
        Bytes count[R];
        for (int r = 0; r < R; ++r) count[r] = Bytes{};
        for (int k = pos; k < end; ++k) {
            const TemplateStep& s = j.steps[k];
            const Bytes lo0 = (Bytes)(Quads{} + s.lo[0]), lo1 = (Bytes)(Quads{} + s.lo[1]),
                        lo2 = (Bytes)(Quads{} + s.lo[2]);
            const Signed sp0 = (Signed)(Quads{} + s.span[0]), sp1 = (Signed)(Quads{} + s.span[1]),
                         sp2 = (Signed)(Quads{} + s.span[2]);
            bool out = (k & j.checkEvery) == j.checkEvery;
            for (int r = 0; r < R; ++r) {
                const uint8_t* p = base + s.offset + size_t(r) * j.pitch;
                Bytes b, g, red;
                std::memcpy(&b, p, L);
                std::memcpy(&g, p + j.green, L);
                std::memcpy(&red, p + j.red, L);
                Signed miss = ((Signed)(b - lo0) > sp0) | ((Signed)(g - lo1) > sp1) |
                              ((Signed)(red - lo2) > sp2);
                count[r] -= (Bytes)miss;
                out = out && AllSet<L>((Signed)count[r] > limit[r]);
            }
            if (out) return -1;
        }
        if (pos == 0 && end == j.count) {  // one block: the limits tell
            for (int r = 0; r < R; ++r) {
                Signed over = (Signed)count[r] > limit[r];
                for (int i = 0; i < L; ++i)
                    if (over[i] == 0) return r * L + i;
            }
            return -1;
        }
        for (int r = 0; r < R; ++r) {
            uint8_t counts[L];
            std::memcpy(counts, &count[r], L);
            for (int i = 0; i < L; ++i) {
                int32_t& m = misses[r * L + i];
                m = pos == 0 ? (i < live ? counts[i] : j.allowed + 1) : m + counts[i];
            }
        }
        pos = end;
        const int left = j.count - pos;
        if (left == 0) break;
        // Once the pixels left cannot push the first lane still in past
        // the allowance, it is the answer.
        if (left <= j.allowed) {
            for (int i = 0; i < R * L; ++i) {
                if (misses[i] > j.allowed) continue;
                if (misses[i] + left <= j.allowed) return i;
                break;
            }
        }
        for (int r = 0; r < R; ++r) {
            int8_t limits[L];
            for (int i = 0; i < L; ++i)
                limits[i] = int8_t(std::clamp(j.allowed - misses[r * L + i], -1, 127));
            std::memcpy(&limit[r], limits, L);
        }
    }
    for (int i = 0; i < R * L; ++i)
        if (misses[i] <= j.allowed) return i;
    return -1;
}

// Rows of placements go four at a time (fewer in the last band). A match
// in a lower row of a band waits until the rows above it are done: their
// placements come first.
template <int L>
TK_INLINE bool Run(const Job& j, Point& topLeft) {
    if (j.count <= j.allowed) {  // even a placement that misses everywhere passes
        topLeft = Point{0, 0};
        return true;
    }
    for (int y = 0; y < j.rows; y += 4) {
        const uint8_t* row = j.first + size_t(y) * j.pitch;
        const int band = std::min(4, j.rows - y);
        int best = -1;  // band row * width + x of the first match below the top row
        for (int x = 0; x < j.placementsPerRow; x += L) {
            const int live = std::min(L, j.placementsPerRow - x);
            const int hit = band == 4   ? Batch<L, 4>(j, row + x, live)
                            : band == 3 ? Batch<L, 3>(j, row + x, live)
                            : band == 2 ? Batch<L, 2>(j, row + x, live)
                                        : Batch<L, 1>(j, row + x, live);
            if (hit < 0) continue;
            const int at = (hit / L) * j.placementsPerRow + x + hit % L;
            if (best < 0 || at < best) best = at;
            if (hit < L) break;
        }
        if (best >= 0) {
            topLeft = Point{best % j.placementsPerRow, y + best / j.placementsPerRow};
            return true;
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
