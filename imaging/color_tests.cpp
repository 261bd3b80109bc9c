#include "imaging/color_tests.h"

#include <algorithm>
#include <array>

#include "imaging/capture.h"

namespace tk {

namespace {

// Pixels of the area (inclusive) within tolerance of the colour; pixels
// of the area outside the picture count as black, as in a copy of it.
int CountInArea(const Bitmap& bitmap, const Rect& area, ColorWord colour, int tolerance) {
    if (tolerance < 0 || area.right < area.left || area.bottom < area.top) return 0;
    int lo[3], span[3];
    const int ch[3] = {BlueOf(colour), GreenOf(colour), RedOf(colour)};
    for (int i = 0; i < 3; ++i) {
        lo[i] = std::max(ch[i] - tolerance, 0);
        span[i] = std::min(ch[i] + tolerance, 255) - lo[i];
    }
    const int x0 = std::max(area.left, 0), x1 = std::min(area.right, bitmap.Width() - 1);
    const int y0 = std::max(area.top, 0), y1 = std::min(area.bottom, bitmap.Height() - 1);
    int count = 0, inside = 0;
    if (x0 <= x1 && y0 <= y1) {
        inside = (x1 - x0 + 1) * (y1 - y0 + 1);
        for (int y = y0; y <= y1; ++y) {
            const uint8_t* p = bitmap.Row(y) + 3 * x0;
            for (int x = x0; x <= x1; ++x, p += 3)
                count += unsigned(p[0] - lo[0]) <= unsigned(span[0]) &&
                         unsigned(p[1] - lo[1]) <= unsigned(span[1]) &&
                         unsigned(p[2] - lo[2]) <= unsigned(span[2]);
        }
    }
    const bool blackCounts = lo[0] == 0 && lo[1] == 0 && lo[2] == 0;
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
    // Within tolerance of a: each channel in [lo, lo + span].
    unsigned lo[3], span[3];
    for (int i = 0; i < 3; ++i) {
        const int l = std::max(int(A[i]) - tolerance, 0), h = std::min(int(A[i]) + tolerance, 255);
        lo[i] = unsigned(l);
        span[i] = tolerance < 0 ? 0 : unsigned(h - l);
    }
    int count = 0;
    for (int y = 0; y < source.Height(); ++y) {
        const uint8_t* s = source.Row(y);
        uint8_t* d = result.Row(y);
        for (int x = 0; x < source.Width(); ++x, s += 3, d += 3) {
            const bool in = tolerance >= 0 && unsigned(s[0]) - lo[0] <= span[0] &&
                            unsigned(s[1]) - lo[1] <= span[1] && unsigned(s[2]) - lo[2] <= span[2];
            count += in;
            const uint8_t* c = in ? A : B;
            d[0] = c[0];
            d[1] = c[1];
            d[2] = c[2];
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
