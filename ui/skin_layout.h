// The main window's skinned look, as numbers: where the status texts go,
// which face a bitmap button shows, where the buttons sit, and all of it
// at the pixel density of the monitor the window is on.
// The Windows dialog draws with these; the tests check them without a
// window.
#pragma once

#include <array>

namespace tk {

// A rectangle by its edges as the window system gives them: right and
// bottom lie one past the last pixel.
struct EdgeRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const EdgeRect&, const EdgeRect&) = default;
};

// The skin picture and how much of its top the collapsed window leaves out.
inline constexpr int kSkinWidth = 227;
inline constexpr int kSkinHeight = 328;
inline constexpr int kCollapseDelta = 232;

// Where each of the five status slots is drawn in a client area of
// width x height.
std::array<EdgeRect, 5> StatusSlotRects(int width, int height);

// The bitmap buttons' faces, in the order a button keeps them.
enum class ButtonFace { kNormal, kHover, kPressed, kDisabled };

// Pressed wins over hover, hover over disabled: a disabled button under a
// stale hover state still shows the hover face.
ButtonFace ChooseButtonFace(bool pressed, bool hovering, bool disabled);

// The four buttons' places in client pixels (each 100 x 33) while the
// window is expanded.
inline constexpr int kButtonWidth = 100;
inline constexpr int kButtonHeight = 33;
struct ButtonPlaces {
    EdgeRect showHint{12, 233, 112, 266};
    EdgeRect playHint{12, 269, 112, 302};
    EdgeRect autoPlay{116, 233, 216, 266};
    EdgeRect collapse{116, 269, 216, 302};
};

// A length of the 96-dpi layout at another pixel density, to the nearest
// pixel (96 when dpi is not positive).
int ScaleToDpi(int length, int dpi);
// Each edge scaled on its own, so that rectangles that meet at 96 dpi
// still meet.
EdgeRect ScaleToDpi(const EdgeRect& r, int dpi);

// The main window at a pixel density: the 96-dpi skin, buttons, hint
// panel and status slots, every edge scaled. The client area is the skin's size at that density.
struct MainWindowLayout {
    int dpi = 96;
    int skinWidth = kSkinWidth;
    int skinHeight = kSkinHeight;
    // The rows the collapsed window leaves out at the top of the skin.
    int collapseDelta = kCollapseDelta;
    ButtonPlaces buttons;
    EdgeRect hintPanel;
};
MainWindowLayout MainWindowLayoutAt(int dpi);

// Where the status slots are drawn in a client area clientHeight high
// (the expanded or the collapsed window) at the layout's density.
std::array<EdgeRect, 5> StatusSlotRects(const MainWindowLayout& layout, int clientHeight);

}  // namespace tk
