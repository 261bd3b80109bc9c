#include "ui/skin_layout.h"

#include "ui/hint_panel_layout.h"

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

int ScaleToDpi(int length, int dpi) {
    if (dpi <= 0) dpi = 96;
    // Rounded half away from zero, as MulDiv does.
    const long long scaled = static_cast<long long>(length) * dpi;
    return int(scaled >= 0 ? (scaled + 48) / 96 : -((-scaled + 48) / 96));
}

EdgeRect ScaleToDpi(const EdgeRect& r, int dpi) {
    return {ScaleToDpi(r.left, dpi), ScaleToDpi(r.top, dpi), ScaleToDpi(r.right, dpi),
            ScaleToDpi(r.bottom, dpi)};
}

MainWindowLayout MainWindowLayoutAt(int dpi) {
    if (dpi <= 0) dpi = 96;
    MainWindowLayout l;
    l.dpi = dpi;
    l.skinWidth = ScaleToDpi(kSkinWidth, dpi);
    l.skinHeight = ScaleToDpi(kSkinHeight, dpi);
    // The collapsed window shows the skin's lower part, the buttons and the
    // status bar: its height is scaled, the rest is left out.
    l.collapseDelta = l.skinHeight - ScaleToDpi(kSkinHeight - kCollapseDelta, dpi);
    const ButtonPlaces base;
    l.buttons = {ScaleToDpi(base.showHint, dpi), ScaleToDpi(base.playHint, dpi),
                 ScaleToDpi(base.autoPlay, dpi), ScaleToDpi(base.collapse, dpi)};
    l.hintPanel = ScaleToDpi(EdgeRect{kHintPanelOnSkin.x, kHintPanelOnSkin.y,
                                      kHintPanelOnSkin.x + kHintPanelWidth,
                                      kHintPanelOnSkin.y + kHintPanelHeight},
                             dpi);
    return l;
}

std::array<EdgeRect, 5> StatusSlotRects(const MainWindowLayout& layout, int clientHeight) {
    std::array<EdgeRect, 5> slots = StatusSlotRects(kSkinWidth, kSkinHeight);
    // The slots keep their place on the skin; a shorter (collapsed) client
    // area moves them up with the skin's lower part.
    const int shift = clientHeight - layout.skinHeight;
    for (EdgeRect& r : slots) {
        r = ScaleToDpi(r, layout.dpi);
        r.top += shift;
        r.bottom += shift;
    }
    return slots;
}

}  // namespace tk
