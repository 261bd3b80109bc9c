// Small value types shared by every part of the program.
#pragma once

#include <cstdint>

namespace tk {

// A point in window or screen coordinates; (-1, -1) means "none".
struct Point {
    int32_t x = -1;
    int32_t y = -1;
    friend bool operator==(const Point&, const Point&) = default;
};

inline constexpr Point kNoPoint{-1, -1};

// A rectangle whose right and bottom edges are inclusive:
// width = right - left + 1, height = bottom - top + 1.
struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = -1;
    int32_t bottom = -1;
    int32_t Width() const { return right - left + 1; }
    int32_t Height() const { return bottom - top + 1; }
    bool Contains(int32_t x, int32_t y) const {
        return x >= left && x <= right && y >= top && y <= bottom;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The platform's colour word: 0x00BBGGRR, red in the low byte.
using ColorWord = uint32_t;

// Reads a colour written the way people write it, 0xRRGGBB, into the
// platform's colour word. Rgb(0xEA211F) has 0xEA in its low byte.
constexpr ColorWord Rgb(uint32_t rrggbb) {
    return ((rrggbb >> 16) & 0xFFu) | (rrggbb & 0xFF00u) | ((rrggbb & 0xFFu) << 16);
}
constexpr ColorWord RgbOf(uint8_t r, uint8_t g, uint8_t b) {
    return uint32_t(r) | (uint32_t(g) << 8) | (uint32_t(b) << 16);
}
constexpr uint8_t RedOf(ColorWord c) { return uint8_t(c & 0xFF); }
constexpr uint8_t GreenOf(ColorWord c) { return uint8_t((c >> 8) & 0xFF); }
constexpr uint8_t BlueOf(ColorWord c) { return uint8_t((c >> 16) & 0xFF); }
// Back to 0xRRGGBB, for printing.
constexpr uint32_t ToRrggbb(ColorWord c) {
    return (uint32_t(RedOf(c)) << 16) | (uint32_t(GreenOf(c)) << 8) | BlueOf(c);
}

// A top-level or child window as the platform names it; 0 is no window.
using WindowId = uintptr_t;
inline constexpr WindowId kNoWindow = 0;

}  // namespace tk
