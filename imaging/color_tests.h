// Colour counts and the pixel operations the text recogniser builds on.
// A pixel is within tolerance t of a colour when each of blue, green and
// red differs by at most t; a negative t lets nothing pass.
#pragma once

#include <cstdint>

#include "core/bitmap.h"
#include "core/types.h"
#include "imaging/capture.h"

namespace tk {

inline bool WithinTolerance(const uint8_t* bgr, ColorWord c, int t) {
    auto near = [t](int a, int b) { return (a > b ? a - b : b - a) <= t; };
    return near(bgr[0], BlueOf(c)) && near(bgr[1], GreenOf(c)) && near(bgr[2], RedOf(c));
}

// Pixels of the window rectangle (cut from the stored snapshot, or live
// from the desktop window) within tolerance of colour.
int CountColor(const PixelSource& source, WindowId window, ColorWord colour, int left, int top, int right,
               int bottom, int tolerance);
int CountColorInBitmap(const Bitmap& bitmap, ColorWord colour, int tolerance);

// The extreme pixel of a colour (within the tolerance):
//   mode 0, direction 0: the match with the smallest x (topmost among equals)
//   mode 0, direction 1: the match with the largest x (topmost among equals)
//   mode 1, direction 0: the leftmost match of the topmost row that has one
//   mode 1, direction 1: the leftmost match of the bottommost row that has one
// Rows top..bottom and columns left..right, the last ones excluded unless
// inclusive is set. The point is (-1, -1) when nothing matches.
bool FindColorPixel(const Bitmap& bitmap, ColorWord colour, int tolerance, Point& point, int left,
                    int top, int right, int bottom, int mode, int direction, bool inclusive);

// Every pixel within tolerance of a becomes exactly a, every other pixel
// exactly b; out receives the two-colour picture (out may be source).
// True when at least one pixel was within tolerance of a.
bool IsolateColor(const Bitmap& source, ColorWord a, ColorWord b, Bitmap& out, int tolerance);

// A 32-bit hash of the pixel bytes (rows from the top, padding left out):
// the CRC-32 table step with the complement taken after every byte and no
// final complement. False only for a picture without pixels (value then
// stays 0xFFFFFFFF).
bool BitmapHash(const Bitmap& bitmap, uint32_t& value);
// The same steps over any bytes.
uint32_t HashBytes(uint32_t value, const uint8_t* bytes, size_t count);

}  // namespace tk
