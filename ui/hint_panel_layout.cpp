/*
 * Fixes the places of the element pictures and scales game points into the panel. The mapping
 * takes its factors from the two fitted sizes, so points and picture shrink alike.
 */
#include "ui/hint_panel_layout.h"

#include <algorithm>

namespace tk {

std::array<Point, kScreenStateLength> ElementPositions() {
    std::array<Point, kScreenStateLength> pos;
    pos.fill(Point{60, 80});
    pos[0] = {60, 60};
    pos[16] = {61, 60};
    pos[17] = {63, 61};
    pos[18] = {62, 60};
    return pos;
}

int FittedPictureWidth(const Rect& r) { return std::min(kPictureBoxWidth, r.Width()); }
int FittedPictureHeight(const Rect& r) { return std::min(kPictureBoxHeight, r.Height()); }

bool MapGamePointIntoPanel(const Rect& r, Point game, Point& panel) {
    const int w = r.Width(), h = r.Height();
    if (w < 1 || h < 1) return false;
    // For a picture 420 wide the factor is 210 / 420 = 0.5, and a point 100 from its left lands at
    // 51.
    const double sx = double(FittedPictureWidth(r)) / w;
    const double sy = double(FittedPictureHeight(r)) / h;
    // Truncation toward zero, the same place the paint draws that pixel.
    panel.x = int32_t((game.x - r.left) * sx + kPictureOrigin.x);
    panel.y = int32_t((game.y - r.top) * sy + kPictureOrigin.y);
    return true;
}

}  // namespace tk
