// The main window's skinned look, as numbers: where the status texts go,
// which face a bitmap button shows, where the buttons sit, and how large
// the window becomes on a screen of more than the normal pixel density.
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

// The window size (outer) on a screen whose horizontal and vertical
// pixel densities add up to dpiSum, for a skin of skinWidth x skinHeight;
// false when the window keeps the size it has (dpiSum below 194).
struct WindowSize {
    int width = 0;
    int height = 0;
};
bool HighDpiWindowSize(int dpiSum, int skinWidth, int skinHeight, WindowSize& size);

// The hint panel's place and size on a screen of more than the normal
// pixel density.
inline constexpr EdgeRect kHighDpiHintPanel{8, 11, 8 + 220, 11 + 180};

}  // namespace tk
