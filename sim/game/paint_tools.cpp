#include "sim/game/paint_tools.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>
#include <vector>

#include "imaging/cpu_features.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace tk::simgame {

namespace {
void Blend(Bitmap& b, int x, int y, ColorWord c, double a) {
    if (a <= 0 || !b.InBounds(x, y)) return;
    if (a >= 1) {
        b.SetPixel(x, y, c);
        return;
    }
    b.SetPixel(x, y, Mix(b.Pixel(x, y), c, a));
}
}  // namespace

namespace {
// std::lround (halves away from zero) without the library call for the
// values a mix of two bytes gives; the fraction of a non-negative double
// below 2^31 is exact.
long RoundHalfAway(double v) {
    if (!(v >= 0 && v < 2147483648.0)) return std::lround(v);
    const long whole = long(v);
    return whole + (v - double(whole) >= 0.5 ? 1 : 0);
}
}  // namespace

ColorWord Mix(ColorWord c, ColorWord o, double part) {
    auto m = [part](int a, int b) { return uint8_t(RoundHalfAway(a + (b - a) * part)); };
    return RgbOf(m(RedOf(c), RedOf(o)), m(GreenOf(c), GreenOf(o)), m(BlueOf(c), BlueOf(o)));
}

void FillRow(Bitmap& b, int y, int left, int right, ColorWord c) {
    left = std::max(left, 0);
    right = std::min(right, b.Width() - 1);
    if (y < 0 || y >= b.Height() || left > right) return;
    uint8_t* row = b.Row(y) + 3 * left;
    const size_t bytes = size_t(3) * (right - left + 1);
    row[0] = BlueOf(c);
    row[1] = GreenOf(c);
    row[2] = RedOf(c);
    // The pixels made so far copied after themselves, doubling each time.
    for (size_t done = 3; done < bytes; done *= 2) std::memcpy(row + done, row, std::min(done, bytes - done));
}

void FillGradient(Bitmap& b, const Rect& r, ColorWord top, ColorWord bottom) {
    for (int y = r.top; y <= r.bottom; ++y) {
        double t = r.Height() > 1 ? double(y - r.top) / (r.Height() - 1) : 0;
        FillRow(b, y, r.left, r.right, Mix(top, bottom, t));
    }
}

void FillRoundRect(Bitmap& b, const Rect& r, int radius, ColorWord c) {
    // The band between the corners' rows is solid.
    const int solidTop = r.top + radius, solidBottom = r.bottom - radius;
    if (solidTop <= solidBottom) b.FillRect(Rect{r.left, solidTop, r.right, solidBottom}, c);
    // In the corners' rows, the columns between the corners are solid too,
    // and so is a corner pixel whose centre lies half a pixel inside the
    // arc; one half a pixel outside it is left. Both are told from the
    // whole squared distance (the distance itself, the root of a whole
    // number, never lies on a half), only the pixels between need it.
    const int solidLeft = r.left + radius, solidRight = r.right - radius;
    const int fullWithin = (2 * radius - 1) * (2 * radius - 1), clearFrom = (2 * radius + 1) * (2 * radius + 1);
    for (int y = r.top; y <= r.bottom; ++y) {
        if (y >= solidTop && y <= solidBottom) continue;
        const int dy = std::max({0, r.top + radius - y, y - (r.bottom - radius)});
        int runStart = 0;
        bool inRun = false;
        for (int x = r.left; x <= r.right + 1; ++x) {
            if (x >= solidLeft && x < solidRight) {  // the solid middle, in one step
                if (!inRun) runStart = x, inRun = true;
                x = solidRight;
            }
            const int dx = std::max({0, r.left + radius - x, x - (r.right - radius)});
            const int squared = dx * dx + dy * dy;
            if (x <= r.right && (dx == 0 || 4 * squared <= fullWithin)) {
                if (!inRun) runStart = x, inRun = true;
                continue;
            }
            if (inRun) FillRow(b, y, runStart, x - 1, c), inRun = false;
            if (x > r.right || 4 * squared >= clearFrom) continue;
            const double d = std::sqrt(double(dx) * dx + double(dy) * dy);
            Blend(b, x, y, c, std::clamp(radius + 0.5 - d, 0.0, 1.0));
        }
    }
}

namespace {
// Where a pixel lies against a ring's edges, told from the square of its
// distance to the centre with a margin far wider than any rounding: only
// a pixel near an edge needs the distance itself.
enum class RingPart { kOutside, kSolid, kEdge };

struct RingBounds {
    double solidFrom = -1, solidTo = -1;  // squared distances: solid strictly between
    double outsideBelow = -1, outsideFrom;  // clear below the one or from the other
};

RingBounds BoundsOf(double inner, double outer) {
    constexpr double kMargin = 1e-9;
    RingBounds r;
    // Covered fully while the distance stays a whole pixel inside the
    // outer edge and half a pixel outside the inner one.
    const double fullIn = (outer + 0.5) - 1;
    if (fullIn > 0) r.solidTo = fullIn * fullIn * (1 - kMargin);
    r.solidFrom = inner > 0 ? (inner + 0.5) * (inner + 0.5) * (1 + kMargin) : -1;
    if (inner > 0.5) r.outsideBelow = (inner - 0.5) * (inner - 0.5) * (1 - kMargin);
    r.outsideFrom = (outer + 0.5) * (outer + 0.5) * (1 + kMargin);
    return r;
}

RingPart PartAt(const RingBounds& r, double squared) {
    if (squared > r.outsideFrom || squared < r.outsideBelow) return RingPart::kOutside;
    if (squared < r.solidTo && squared > r.solidFrom) return RingPart::kSolid;
    return RingPart::kEdge;
}
}  // namespace

namespace {
// Goes over the ring's pixels: each row's runs of solid pixels to run(y,
// from, to), each pixel on an edge to edge(x, y, coverage).
template <typename Run, typename Edge>
void WalkRing(double cx, double cy, double inner, double outer, Run&& run, Edge&& edge) {
    const RingBounds bounds = BoundsOf(inner, outer);
    for (int y = int(cy - outer - 1); y <= int(cy + outer + 1); ++y) {
        const double dy = y + 0.5 - cy;
        int solidStart = 0;
        bool inSolid = false;
        const int last = int(cx + outer + 1);
        for (int x = int(cx - outer - 1); x <= last + 1; ++x) {
            const double dx = x + 0.5 - cx;
            const RingPart part = x > last ? RingPart::kOutside : PartAt(bounds, dx * dx + dy * dy);
            if (part == RingPart::kSolid) {
                if (!inSolid) solidStart = x, inSolid = true;
                continue;
            }
            if (inSolid) run(y, solidStart, x - 1), inSolid = false;
            if (part == RingPart::kOutside) continue;
            double d = std::hypot(dx, dy);
            double a = std::clamp(outer + 0.5 - d, 0.0, 1.0);
            if (inner > 0) a = std::min(a, std::clamp(d - inner + 0.5, 0.0, 1.0));
            if (a > 0) edge(x, y, a);
        }
    }
}

// A ring's pixels around a centre on the half-pixel grid, relative to the
// whole pixel at or left of and above it: a ring of the same radii about
// any such centre with the same halves covers its pixels alike, since
// every distance is then worked out exactly.
struct RingMask {
    struct Run { int y, from, to; };
    struct Edge { int x, y; double coverage; };
    std::vector<Run> runs;
    std::vector<Edge> edges;
};

// The mask for the ring, made once; null when the centre is off the
// half-pixel grid, the ring is large, or too many rings were asked for.
const RingMask* MaskOf(double cx, double cy, double inner, double outer) {
    constexpr double kFarthest = 1 << 20;
    constexpr size_t kMostMasks = 64;
    if (!(std::fabs(cx) < kFarthest && std::fabs(cy) < kFarthest && outer < 256)) return nullptr;
    const double fx = cx - std::floor(cx), fy = cy - std::floor(cy);
    if ((fx != 0 && fx != 0.5) || (fy != 0 && fy != 0.5)) return nullptr;
    static std::mutex lock;
    static std::map<std::tuple<double, double, double, double>, std::unique_ptr<const RingMask>> made;
    std::lock_guard<std::mutex> hold(lock);
    const auto key = std::make_tuple(fx, fy, inner, outer);
    auto it = made.find(key);
    if (it == made.end()) {
        if (made.size() >= kMostMasks) return nullptr;
        auto mask = std::make_unique<RingMask>();
        WalkRing(fx, fy, inner, outer, [&](int y, int from, int to) { mask->runs.push_back({y, from, to}); },
                 [&](int x, int y, double a) { mask->edges.push_back({x, y, a}); });
        it = made.emplace(key, std::move(mask)).first;
    }
    return it->second.get();
}
}  // namespace

void FillRing(Bitmap& b, double cx, double cy, double inner, double outer, ColorWord c) {
    if (const RingMask* mask = MaskOf(cx, cy, inner, outer)) {
        const int ox = int(std::floor(cx)), oy = int(std::floor(cy));
        for (const RingMask::Run& r : mask->runs) FillRow(b, oy + r.y, ox + r.from, ox + r.to, c);
        for (const RingMask::Edge& e : mask->edges) Blend(b, ox + e.x, oy + e.y, c, e.coverage);
        return;
    }
    WalkRing(cx, cy, inner, outer, [&](int y, int from, int to) { FillRow(b, y, from, to, c); },
             [&](int x, int y, double a) { Blend(b, x, y, c, a); });
}

void FillDisc(Bitmap& b, double cx, double cy, double radius, ColorWord c) {
    FillRing(b, cx, cy, 0, radius, c);
}

void Paste(Bitmap& b, const Bitmap& picture, int x, int y) {
    const int left = std::max(0, -x), right = std::min(picture.Width(), b.Width() - x);
    if (left >= right) return;
    for (int py = std::max(0, -y); py < picture.Height() && y + py < b.Height(); ++py)
        std::memcpy(b.Row(y + py) + 3 * (x + left), picture.Row(py) + 3 * left, size_t(3) * (right - left));
}

void DrawWords(Bitmap& b, int x, int y, int width, int height, ColorWord ink) {
    static constexpr int kWords[] = {23, 14, 31, 9, 19, 27, 12};
    int end = x + width;
    for (int i = 0; x < end; ++i) {
        int w = std::min(kWords[i % 7], end - x);
        b.FillRect(Rect{x, y, x + w - 1, y + height - 1}, ink);
        x += w + height;
    }
}

namespace {

// Random bytes made once; every row of every frame reads them from a place
// the painter's source picks, scaled into the noise's span. A frame takes
// well over a million offsets, so drawing each one afresh would cost more
// than painting the frame.
const std::vector<uint8_t>& NoiseBytes() {
    static const std::vector<uint8_t> bytes = [] {
        std::vector<uint8_t> t(size_t(1) << 20);
        uint64_t state = 0x243F6A8885A308D3ull;
        for (size_t i = 0; i < t.size(); i += 8) {
            state += 0x9E3779B97F4A7C15ull;
            uint64_t z = state;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            z ^= z >> 31;
            for (int k = 0; k < 8; ++k) t[i + size_t(k)] = uint8_t(z >> (8 * k));
        }
        return t;
    }();
    return bytes;
}

// The random bytes as the change each makes at one noise amount, split
// into what it adds and what it takes away (one of them 0), so that a
// row takes them with two saturating byte operations.
struct NoiseSteps {
    std::vector<uint8_t> up, down;
};

const NoiseSteps& StepsFor(int amount) {
    static std::mutex lock;
    static std::map<int, std::unique_ptr<const NoiseSteps>> made;
    std::lock_guard<std::mutex> hold(lock);
    auto it = made.find(amount);
    if (it == made.end()) {
        const std::vector<uint8_t>& bytes = NoiseBytes();
        auto steps = std::make_unique<NoiseSteps>();
        steps->up.resize(bytes.size());
        steps->down.resize(bytes.size());
        const int span = 2 * amount + 1;
        for (size_t i = 0; i < bytes.size(); ++i) {
            const int d = ((int(bytes[i]) * span) >> 8) - amount;
            steps->up[i] = uint8_t(std::clamp(d, 0, 255));
            steps->down[i] = uint8_t(std::clamp(-d, 0, 255));
        }
        it = made.emplace(amount, std::move(steps)).first;
    }
    return *it->second;
}

// Adds one row's steps: 16 bytes at a time (SSE2), the rest byte by byte.
void AddSteps(uint8_t* row, const uint8_t* up, const uint8_t* down, size_t n) {
    size_t i = 0;
#if defined(__SSE2__)
    for (; i + 16 <= n; i += 16) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
        v = _mm_adds_epu8(v, _mm_loadu_si128(reinterpret_cast<const __m128i*>(up + i)));
        v = _mm_subs_epu8(v, _mm_loadu_si128(reinterpret_cast<const __m128i*>(down + i)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), v);
    }
#endif
    for (; i < n; ++i) row[i] = uint8_t(std::clamp(int(row[i]) + up[i] - down[i], 0, 255));
}

#if defined(__x86_64__) || defined(__i386__)
// The same, 32 bytes at a time, where the processor has AVX2.
__attribute__((target("avx2"))) void AddStepsAvx2(uint8_t* row, const uint8_t* up, const uint8_t* down,
                                                  size_t n) {
    size_t i = 0;
    for (; i + 32 <= n; i += 32) {
        __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + i));
        v = _mm256_adds_epu8(v, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(up + i)));
        v = _mm256_subs_epu8(v, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(down + i)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + i), v);
    }
    AddSteps(row + i, up + i, down + i, n - i);
}
#endif

}  // namespace

void AddNoise(Bitmap& b, int amount, Random& rng) {
    if (amount <= 0 || b.Empty()) return;
    const size_t n = size_t(b.Width()) * 3;
    const size_t count = NoiseBytes().size();
    if (n > count) return;
    const NoiseSteps& steps = StepsFor(amount);
    const size_t room = count - n;
    const bool avx2 = CpuHasAvx2();
    for (int y = 0; y < b.Height(); ++y) {
        const size_t at = (size_t(rng.Next()) << 15 | size_t(rng.Next())) % (room + 1);
        const uint8_t* up = steps.up.data() + at;
        const uint8_t* down = steps.down.data() + at;
#if defined(__x86_64__) || defined(__i386__)
        if (avx2) {
            AddStepsAvx2(b.Row(y), up, down, n);
            continue;
        }
#endif
        AddSteps(b.Row(y), up, down, n);
    }
}

}  // namespace tk::simgame
