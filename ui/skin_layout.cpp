#include "ui/skin_layout.h"

namespace tk {

std::array<EdgeRect, 5> StatusSlotRects(int w, int h) {
    return {{
        {9, h - 19, w - 75, h - 2},
        {w - 59, h - 19, w, h - 4},
        {w - 218, h - 138, w - 116, h - 125},
        {w - 115, h - 136, w - 5, h - 123},
        {w - 218, h - 125, w - 5, h - 110},
    }};
}

ButtonFace ChooseButtonFace(bool pressed, bool hovering, bool disabled) {
    if (pressed) return ButtonFace::kPressed;
    if (hovering) return ButtonFace::kHover;
    if (disabled) return ButtonFace::kDisabled;
    return ButtonFace::kNormal;
}

bool HighDpiWindowSize(int dpiSum, int skinWidth, int skinHeight, WindowSize& size) {
    if (dpiSum < 194) return false;
    const double f = dpiSum >= 290 ? 1.39 : dpiSum >= 242 ? 1.21 : 1.18;
    size.width = int(skinWidth * 1.03);
    size.height = int(skinHeight * f);
    return true;
}

}  // namespace tk
