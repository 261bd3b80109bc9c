#include "sim/game/draw_digit.h"

#include <algorithm>

namespace tk::simgame {

void DrawDigitMask(Bitmap& picture, const DigitMask& mask, int x, int y, ColorWord ink) {
    const int k[3] = {BlueOf(ink), GreenOf(ink), RedOf(ink)};
    // The mask's columns and rows that fall inside the picture.
    const int firstX = std::max(0, -x), endX = std::min(mask.width, picture.Width() - x);
    const int firstY = std::max(0, -y), endY = std::min(mask.height, picture.Height() - y);
    for (int my = firstY; my < endY; ++my) {
        uint8_t* row = picture.Row(y + my);
        for (int mx = firstX; mx < endX; ++mx) {
            const int c = MaskCoverage(mask, mx, my);
            if (c == 0) continue;
            uint8_t* p = row + 3 * (x + mx);
            if (c == 15) {  // full coverage: the blend gives the ink itself
                p[0] = uint8_t(k[0]), p[1] = uint8_t(k[1]), p[2] = uint8_t(k[2]);
                continue;
            }
            for (int i = 0; i < 3; ++i) p[i] = uint8_t(p[i] + ((k[i] - p[i]) * c + (k[i] >= p[i] ? 7 : -7)) / 15);
        }
    }
}

}  // namespace tk::simgame
