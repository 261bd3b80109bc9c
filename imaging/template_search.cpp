#include "imaging/template_search.h"

#include <emmintrin.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "imaging/capture.h"

namespace tk {
namespace {

// The template as per-byte acceptance windows: a searched byte s matches
// template byte t when uint8_t(s - lo) <= span, lo = max(t - tol, 0) and
// span = min(t + tol, 255) - lo. Each template row is cut into chunks of
// 16 pixels (48 bytes); the tail of the last chunk accepts anything.
struct Windows {
    int w = 0, h = 0, chunks = 0;
    std::vector<uint8_t> lo, span;  // h * chunks * 48 bytes
};

constexpr int kChunkPixels = 16;
constexpr int kChunkBytes = 3 * kChunkPixels;

Windows MakeWindows(const Bitmap& t, int tol) {
    Windows win;
    win.w = t.Width();
    win.h = t.Height();
    win.chunks = (win.w + kChunkPixels - 1) / kChunkPixels;
    size_t rowBytes = size_t(win.chunks) * kChunkBytes;
    win.lo.assign(rowBytes * win.h, 0);
    win.span.assign(rowBytes * win.h, 255);
    for (int y = 0; y < win.h; ++y) {
        const uint8_t* row = t.Row(y);
        for (int x = 0; x < win.w * 3; ++x) {
            int v = row[x];
            int lo = std::max(v - tol, 0), hi = std::min(v + tol, 255);
            win.lo[y * rowBytes + x] = uint8_t(lo);
            win.span[y * rowBytes + x] = uint8_t(hi - lo);
        }
    }
    return win;
}

inline bool PixelMatches(const uint8_t* s, const uint8_t* lo, const uint8_t* span) {
    return uint8_t(s[0] - lo[0]) <= span[0] && uint8_t(s[1] - lo[1]) <= span[1] &&
           uint8_t(s[2] - lo[2]) <= span[2];
}

// How many of the 16 pixels at s miss their windows.
inline int ChunkMisses(const uint8_t* s, const uint8_t* lo, const uint8_t* span) {
    uint64_t ok = 0;
    for (int i = 0; i < 3; ++i) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 16 * i));
        __m128i l = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lo + 16 * i));
        __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(span + 16 * i));
        __m128i d = _mm_sub_epi8(v, l);
        __m128i in = _mm_cmpeq_epi8(_mm_min_epu8(d, sp), d);
        ok |= uint64_t(uint32_t(_mm_movemask_epi8(in))) << (16 * i);
    }
    // A pixel matches when its three bytes do; keep one bit per pixel.
    uint64_t pixels = ok & (ok >> 1) & (ok >> 2) & 0x249249249249ull;
    return kChunkPixels - __builtin_popcountll(pixels);
}

// allowed = 0: exact search.
bool Search(const Bitmap& S, const Bitmap& T, int tol, int allowed, Point& point) {
    if (S.Empty() || T.Empty()) return false;
    int W = S.Width(), H = S.Height(), w = T.Width(), h = T.Height();
    if (w > W || h > H) return false;
    if (tol < 0) return false;  // nothing is within a negative tolerance
    Windows win = MakeWindows(T, tol);
    const size_t rowBytes = size_t(win.chunks) * kChunkBytes;
    const uint8_t* end = S.Data() + S.DataSize();
    uint8_t tail[kChunkBytes];
    for (int oy = 0; oy <= H - h; ++oy) {
        for (int ox = 0; ox <= W - w; ++ox) {
            // Most placements fail on their first pixel: test it alone first.
            if (allowed == 0 && !PixelMatches(S.Row(oy) + 3 * ox, win.lo.data(), win.span.data()))
                continue;
            int misses = 0;
            for (int r = 0; r < h && misses <= allowed; ++r) {
                const uint8_t* s = S.Row(oy + r) + 3 * ox;
                const uint8_t* lo = win.lo.data() + r * rowBytes;
                const uint8_t* sp = win.span.data() + r * rowBytes;
                for (int k = 0; k < win.chunks && misses <= allowed; ++k) {
                    const uint8_t* chunk = s + k * kChunkBytes;
                    if (chunk + kChunkBytes > end) {
                        // Near the end of the pixel buffer: copy what the
                        // template covers, the rest is accepted anyway.
                        size_t have = size_t(3) * std::min(kChunkPixels, w - k * kChunkPixels);
                        std::memcpy(tail, chunk, have);
                        std::memset(tail + have, 0, sizeof tail - have);
                        chunk = tail;
                    }
                    misses += ChunkMisses(chunk, lo + k * kChunkBytes, sp + k * kChunkBytes);
                }
            }
            if (misses <= allowed) {
                point = Point{ox + w / 2, oy + h / 2};
                return true;
            }
        }
    }
    return false;
}

}  // namespace

int AllowedMismatches(int percent, int templateWidth, int templateHeight) {
    float allowed = (float(percent) / 100.0f) * float(templateWidth * templateHeight);
    return int(allowed);
}

bool MatchTemplate(const Bitmap& searched, const Bitmap& tmpl, int tolerance, Point& point) {
    return Search(searched, tmpl, tolerance, 0, point);
}

bool MatchTemplateApprox(const Bitmap& searched, const Bitmap& tmpl, int tolerance, int percent,
                         Point& point) {
    return Search(searched, tmpl, tolerance,
                  AllowedMismatches(percent, tmpl.Width(), tmpl.Height()), point);
}

static bool FindInWindow(const PixelSource& source, WindowId window, const Bitmap& tmpl,
                         int tolerance, Point& point, int left, int top, int right, int bottom,
                         bool outlineFound, bool outlineArea, int percent) {
    Bitmap capture;
    CaptureArea(source, window, left, top, right, bottom, capture, false);
    Point found = point;
    bool ok = percent < 0 ? MatchTemplate(capture, tmpl, tolerance, found)
                          : MatchTemplateApprox(capture, tmpl, tolerance, percent, found);
    if (outlineArea)
        source.platform.DrawScreenFrame(window, Rect{left, top, right, bottom}, kAreaPen);
    if (ok) {
        found.x += left;
        found.y += top;
        point = found;
        if (outlineFound) {
            int hw = tmpl.Width() / 2, hh = tmpl.Height() / 2;
            source.platform.DrawScreenFrame(
                window, Rect{point.x - hw, point.y - hh, point.x + hw, point.y + hh}, kFoundPen);
        }
    }
    return ok;
}

bool FindTemplateInWindow(const PixelSource& source, WindowId window, const Bitmap& tmpl,
                          int tolerance, Point& point, int left, int top, int right, int bottom,
                          bool outlineFound, bool outlineArea) {
    return FindInWindow(source, window, tmpl, tolerance, point, left, top, right, bottom,
                        outlineFound, outlineArea, -1);
}

bool FindTemplateInWindowApprox(const PixelSource& source, WindowId window, const Bitmap& tmpl,
                                int tolerance, Point& point, int left, int top, int right,
                                int bottom, bool outlineFound, bool outlineArea, int percent) {
    return FindInWindow(source, window, tmpl, tolerance, point, left, top, right, bottom,
                        outlineFound, outlineArea, std::max(percent, 0));
}

bool FindImage(const PixelSource& source, WindowId window, int id, int tolerance, Point& point,
               int left, int top, int right, int bottom, bool outlineFound, bool outlineArea) {
    Bitmap tmpl;
    LoadResourceBitmap(id, tmpl);
    return FindTemplateInWindow(source, window, tmpl, tolerance, point, left, top, right, bottom,
                                outlineFound, outlineArea);
}

bool FindImageApprox(const PixelSource& source, WindowId window, int id, int tolerance,
                     Point& point, int left, int top, int right, int bottom, bool outlineFound,
                     bool outlineArea, int percent) {
    Bitmap tmpl;
    LoadResourceBitmap(id, tmpl);
    return FindTemplateInWindowApprox(source, window, tmpl, tolerance, point, left, top, right,
                                      bottom, outlineFound, outlineArea, percent);
}

bool FindImageInBitmap(const Bitmap& bitmap, int id, int tolerance, Point& point) {
    Bitmap tmpl;
    LoadResourceBitmap(id, tmpl);
    return MatchTemplate(bitmap, tmpl, tolerance, point);
}

}  // namespace tk
