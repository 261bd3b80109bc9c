#include "imaging/color_tests.h"

#include <algorithm>
#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "imaging/capture.h"

namespace tk {

namespace {

// Bounds of a colour's tolerance box, per channel (blue, green, red).
struct ChannelRange {
    uint8_t lo[3], hi[3];
};

ChannelRange RangeOf(ColorWord colour, int tolerance) {
    const int ch[3] = {BlueOf(colour), GreenOf(colour), RedOf(colour)};
    ChannelRange r{};
    for (int i = 0; i < 3; ++i) {
        r.lo[i] = uint8_t(std::max(ch[i] - tolerance, 0));
        r.hi[i] = uint8_t(std::min(ch[i] + tolerance, 255));
    }
    return r;
}

bool InRange(const uint8_t* p, const ChannelRange& r) {
    return p[0] >= r.lo[0] && p[0] <= r.hi[0] && p[1] >= r.lo[1] && p[1] <= r.hi[1] &&
           p[2] >= r.lo[2] && p[2] <= r.hi[2];
}

#if defined(__SSE2__)
// Five pixels at a time: three overlapping loads, one byte apart, each
// compared with the bounds of the channel its bytes hold there. Byte 3k
// of the three masks ANDed is all ones when pixel k is in the box. Only
// what every x86-64 processor has (SSE2).
class FivePixels {
public:
    explicit FivePixels(const ChannelRange& r) {
        for (int shift = 0; shift < 3; ++shift) {
            alignas(16) uint8_t lo[16], hi[16];
            for (int j = 0; j < 16; ++j) {
                lo[j] = r.lo[(j + shift) % 3];
                hi[j] = r.hi[(j + shift) % 3];
            }
            lo_[shift] = _mm_load_si128(reinterpret_cast<const __m128i*>(lo));
            hi_[shift] = _mm_load_si128(reinterpret_cast<const __m128i*>(hi));
        }
    }
    // Reads 18 bytes from p.
    __m128i Mask(const uint8_t* p) const {
        __m128i m = Within(p, 0);
        m = _mm_and_si128(m, Within(p + 1, 1));
        return _mm_and_si128(m, Within(p + 2, 2));
    }
    // The pixels in the box among the five, from a mask.
    static int Count(__m128i mask) {
        const int bits = _mm_movemask_epi8(mask);
        return (bits & 1) + (bits >> 3 & 1) + (bits >> 6 & 1) + (bits >> 9 & 1) + (bits >> 12 & 1);
    }

private:
    __m128i Within(const uint8_t* p, int shift) const {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        return _mm_and_si128(_mm_cmpeq_epi8(_mm_max_epu8(v, lo_[shift]), v),
                             _mm_cmpeq_epi8(_mm_min_epu8(v, hi_[shift]), v));
    }
    __m128i lo_[3], hi_[3];
};

// Pixels the five-at-a-time loop may take from x on in a row of the
// picture: its 18-byte reads (16-byte writes) stay inside the row and its
// padding.
inline bool FiveFit(const Bitmap& b, int x, int end) {
    return x + 5 <= end && 3 * x + 18 <= b.Stride();
}
#endif

// Pixels of the area (inclusive) within tolerance of the colour; pixels
// of the area outside the picture count as black, as in a copy of it.
int CountInArea(const Bitmap& bitmap, const Rect& area, ColorWord colour, int tolerance) {
    if (tolerance < 0 || area.right < area.left || area.bottom < area.top) return 0;
    const ChannelRange range = RangeOf(colour, tolerance);
    const int x0 = std::max(area.left, 0), x1 = std::min(area.right, bitmap.Width() - 1);
    const int y0 = std::max(area.top, 0), y1 = std::min(area.bottom, bitmap.Height() - 1);
    int count = 0, inside = 0;
    if (x0 <= x1 && y0 <= y1) {
        inside = (x1 - x0 + 1) * (y1 - y0 + 1);
#if defined(__SSE2__)
        const FivePixels five(range);
#endif
        for (int y = y0; y <= y1; ++y) {
            const uint8_t* row = bitmap.Row(y);
            int x = x0;
#if defined(__SSE2__)
            for (; FiveFit(bitmap, x, x1 + 1); x += 5) count += FivePixels::Count(five.Mask(row + 3 * x));
#endif
            for (; x <= x1; ++x) count += InRange(row + 3 * x, range);
        }
    }
    const bool blackCounts = range.lo[0] == 0 && range.lo[1] == 0 && range.lo[2] == 0;
    if (blackCounts) count += area.Width() * area.Height() - inside;
    return count;
}

}  // namespace

int CountColor(const PixelSource& source, WindowId window, ColorWord colour, int left, int top,
               int right, int bottom, int tolerance) {
    if (window != source.platform.DesktopWindow())
        return CountInArea(source.snapshot, Rect{left, top, right, bottom}, colour, tolerance);
    Bitmap capture;
    CaptureArea(source, window, left, top, right, bottom, capture, false);
    return CountColorInBitmap(capture, colour, tolerance);
}

int CountColorInBitmap(const Bitmap& bitmap, ColorWord colour, int tolerance) {
    return CountInArea(bitmap, Rect{0, 0, bitmap.Width() - 1, bitmap.Height() - 1}, colour,
                       tolerance);
}

bool FindColorPixel(const Bitmap& bitmap, ColorWord colour, int tolerance, Point& point, int left,
                    int top, int right, int bottom, int mode, int direction, bool inclusive) {
    point = kNoPoint;
    const int W = bitmap.Width(), H = bitmap.Height();
    int xEnd = inclusive ? right + 1 : right;
    int yEnd = inclusive ? bottom + 1 : bottom;
    // Negative starts are outside the contract; keep them inside the picture.
    left = std::clamp(left, 0, W);
    top = std::clamp(top, 0, H);
    xEnd = std::min(xEnd, W);
    yEnd = std::min(yEnd, H);
    if (left == W || top == H) return false;
    auto match = [&](int x, int y) { return WithinTolerance(bitmap.Row(y) + 3 * x, colour, tolerance); };

    if (mode == 0 && (direction == 0 || direction == 1)) {
        for (int y = top; y < yEnd; ++y)
            for (int x = left; x < xEnd; ++x)
                if (match(x, y)) {
                    if (point.x == -1 || (direction == 0 ? x < point.x : x > point.x))
                        point = Point{x, y};
                }
    } else if (mode == 1 && direction == 0) {
        for (int y = top; y < yEnd && point.x == -1; ++y)
            for (int x = left; x < xEnd; ++x)
                if (match(x, y)) {
                    point = Point{x, y};
                    break;
                }
    } else if (mode == 1 && direction == 1) {
        for (int y = yEnd - 1; y >= top && point.x == -1; --y)
            for (int x = left; x < xEnd; ++x)
                if (match(x, y)) {
                    point = Point{x, y};
                    break;
                }
    }
    return point.x != -1;
}

bool IsolateColor(const Bitmap& source, ColorWord a, ColorWord b, Bitmap& out, int tolerance) {
    if (&out == &source) {
        Bitmap result;
        const bool any = IsolateColor(source, a, b, result, tolerance);
        out = std::move(result);
        return any;
    }
    Bitmap& result = out;  // its memory is reused
    result.SetSize(source.Width(), source.Height());  // every pixel is written below
    const uint8_t A[3] = {BlueOf(a), GreenOf(a), RedOf(a)};
    const uint8_t B[3] = {BlueOf(b), GreenOf(b), RedOf(b)};
    const int W = source.Width();
    int count = 0;
    if (tolerance < 0) {
        // Nothing is within a negative tolerance: all b.
        for (int y = 0; y < source.Height(); ++y) {
            uint8_t* d = result.Row(y);
            for (int x = 0; x < W; ++x, d += 3) std::memcpy(d, B, 3);
        }
        return false;
    }
    const ChannelRange range = RangeOf(a, tolerance);
#if defined(__SSE2__)
    const FivePixels five(range);
    alignas(16) uint8_t pa[16], pb[16], firsts[16];
    for (int j = 0; j < 16; ++j) {
        pa[j] = A[j % 3];
        pb[j] = B[j % 3];
        firsts[j] = j % 3 == 0 && j < 15 ? 0xFF : 0;
    }
    const __m128i inkA = _mm_load_si128(reinterpret_cast<const __m128i*>(pa));
    const __m128i inkB = _mm_load_si128(reinterpret_cast<const __m128i*>(pb));
    const __m128i firstBytes = _mm_load_si128(reinterpret_cast<const __m128i*>(firsts));
#endif
    for (int y = 0; y < source.Height(); ++y) {
        const uint8_t* s = source.Row(y);
        uint8_t* d = result.Row(y);
        int x = 0;
#if defined(__SSE2__)
        // The 16th byte written belongs to the pixel after the five,
        // which is written after it: that pixel must exist (row padding
        // stays zero).
        for (; FiveFit(source, x, W - 1); x += 5) {
            // Each pixel's mask byte spread over its three bytes.
            const __m128i m = _mm_and_si128(five.Mask(s + 3 * x), firstBytes);
            const __m128i spread = _mm_or_si128(m, _mm_or_si128(_mm_slli_si128(m, 1), _mm_slli_si128(m, 2)));
            count += FivePixels::Count(m);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 3 * x),
                             _mm_or_si128(_mm_and_si128(spread, inkA), _mm_andnot_si128(spread, inkB)));
        }
#endif
        for (; x < W; ++x) {
            const bool in = InRange(s + 3 * x, range);
            count += in;
            std::memcpy(d + 3 * x, in ? A : B, 3);
        }
    }
    return count > 0;
}

namespace {
std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[i] = c;
    }
    return t;
}
const std::array<uint32_t, 256> kCrcTable = MakeCrcTable();
}  // namespace

uint32_t HashBytes(uint32_t value, const uint8_t* bytes, size_t count) {
    for (size_t i = 0; i < count; ++i)
        value = ~(kCrcTable[(value ^ bytes[i]) & 0xFF] ^ (value >> 8));
    return value;
}

bool BitmapHash(const Bitmap& bitmap, uint32_t& value) {
    value = 0xFFFFFFFFu;
    if (bitmap.Empty()) return false;
    for (int y = 0; y < bitmap.Height(); ++y)
        value = HashBytes(value, bitmap.Row(y), size_t(3) * bitmap.Width());
    return true;
}

}  // namespace tk
