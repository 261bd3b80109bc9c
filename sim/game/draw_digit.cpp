#include "sim/game/draw_digit.h"

namespace tk::simgame {

void DrawDigitMask(Bitmap& picture, const DigitMask& mask, int x, int y, ColorWord ink) {
    const int k[3] = {BlueOf(ink), GreenOf(ink), RedOf(ink)};
    for (int my = 0; my < mask.height; ++my)
        for (int mx = 0; mx < mask.width; ++mx) {
            int c = MaskCoverage(mask, mx, my);
            if (c == 0 || !picture.InBounds(x + mx, y + my)) continue;
            uint8_t* p = picture.Row(y + my) + 3 * (x + mx);
            for (int i = 0; i < 3; ++i) p[i] = uint8_t(p[i] + ((k[i] - p[i]) * c + (k[i] >= p[i] ? 7 : -7)) / 15);
        }
}

}  // namespace tk::simgame
