#include "input/mouse_input.h"

#include <cmath>

#include "core/random.h"
#include "platform/platform.h"

namespace tk {
namespace {

struct ButtonFlags {
    uint32_t down;
    uint32_t up;
};

ButtonFlags FlagsOf(int button) {
    switch (button) {
        case 0: return {kMouseLeftDown, kMouseLeftUp};
        case 1: return {kMouseRightDown, kMouseRightUp};
        default: return {kMouseMiddleDown, kMouseMiddleUp};
    }
}

// A random offset below span; a rectangle without width gives its edge.
int RandomOffset(Random& random, int span) { return span > 0 ? random.Next() % span : 0; }

void PressAndRelease(Platform& p, Random& random, const ButtonFlags& flags, uint32_t holdExtraMs) {
    p.SendMouseInput(0, 0, flags.down);
    p.Sleep(uint32_t(random.Next() % 8) + holdExtraMs);
    p.SendMouseInput(0, 0, flags.up);
}

// The pointer is where it was sent and the top-level window under it is
// still the given one.
bool StillThere(Platform& p, WindowId window, Point at) {
    Point now{0, 0};
    if (!p.GetCursorPos(now) || !(now == at)) return false;
    return TopLevelWindowAt(p, at) == window;
}

}  // namespace

bool ClickArea(Platform& p, Random& random, WindowId window, const Rect& area,
               const ClickOptions& options) {
    int button = options.button;
    if (button != 2 && p.GetSystemMetrics(kMetricSwapButton) != 0) button = button == 0 ? 1 : 0;

    Point at{area.left + RandomOffset(random, area.right - area.left),
             area.top + RandomOffset(random, area.bottom - area.top)};
    if (!p.IsWindow(window)) return false;

    // The press goes to whatever is under the pointer, so a click on a
    // spot that another window covers would land in that window.
    WindowToScreen(p, window, at);
    if (TopLevelWindowAt(p, at) != window) return false;

    Point saved{0, 0};
    if (options.restoreCursor) p.GetCursorPos(saved);
    MoveMouseAbsolute(p, at.x, at.y);
    p.Sleep(options.preDelayMs);
    ButtonFlags flags = FlagsOf(button);
    // The user may have moved the pointer, or a window may have come over
    // the spot, while the pointer travelled: each press goes only where
    // the pointer still rests on the game's window.
    bool pressed = StillThere(p, window, at);
    if (pressed) PressAndRelease(p, random, flags, options.holdExtraMs);
    if (pressed && options.doubleClick) {
        p.Sleep(10);
        if (StillThere(p, window, at)) PressAndRelease(p, random, flags, options.holdExtraMs);
    }
    if (options.restoreCursor) {
        p.Sleep(options.restoreDelayMs);
        MoveMouseAbsolute(p, saved.x, saved.y);
    }
    return pressed;
}

int32_t AbsoluteInputCoordinate(int pixel, int extent) {
    if (extent <= 0) return 0;
    // The OS maps an absolute coordinate c to pixel (c * extent) >> 16.
    // Aiming at the middle of the pixel keeps that mapping from landing
    // one pixel short, which the (65535 / (extent - 1)) * pixel form does
    // for some pixels.
    int64_t c = (int64_t(pixel) * 65536 + 32768) / extent;
    if (c < 0) return 0;
    return c > 65535 ? 65535 : int32_t(c);
}

uint32_t MoveMouseAbsolute(Platform& p, int x, int y) {
    // Mapped over the whole virtual desktop, so that a game on a monitor
    // left of or above the primary one is reached too.
    const int left = p.GetSystemMetrics(kMetricVirtualLeft);
    const int top = p.GetSystemMetrics(kMetricVirtualTop);
    int width = p.GetSystemMetrics(kMetricVirtualWidth);
    int height = p.GetSystemMetrics(kMetricVirtualHeight);
    if (width <= 0 || height <= 0) {
        width = p.GetSystemMetrics(kMetricScreenWidth);
        height = p.GetSystemMetrics(kMetricScreenHeight);
        int32_t dx = AbsoluteInputCoordinate(x, width), dy = AbsoluteInputCoordinate(y, height);
        return p.SendMouseInput(dx, dy, kMouseMove | kMouseAbsolute);
    }
    int32_t dx = AbsoluteInputCoordinate(x - left, width);
    int32_t dy = AbsoluteInputCoordinate(y - top, height);
    return p.SendMouseInput(dx, dy, kMouseMove | kMouseAbsolute | kMouseVirtualDesk);
}

void WindowToScreen(Platform& platform, WindowId window, Point& point) {
    Rect r;
    if (!platform.GetWindowRect(window, r)) return;
    point.x += r.left;
    point.y += r.top;
}

WindowId TopLevelWindowAt(Platform& p, Point screen) {
    WindowId desktop = p.DesktopWindow();
    WindowId w = p.WindowFromPoint(screen);
    for (;;) {
        WindowId parent = p.ParentWindow(w);
        if (parent == kNoWindow || parent == desktop) return w;
        w = parent;
    }
}

void PumpMessages(Platform& platform) { platform.PumpMessages(); }

void WaitPumping(Platform& p, uint32_t ms) {
    uint32_t start = p.TickCount();
    while (p.TickCount() - start < ms) {
        p.PumpMessages();
        p.Sleep(1);
    }
}

bool IsPrimaryButtonDown(Platform& p, int which) {
    bool swapped = p.GetSystemMetrics(kMetricSwapButton) != 0;
    bool left = (which == 0) != swapped;
    return (p.GetAsyncKeyState(left ? kVkLButton : kVkRButton) & 0x8000) != 0;
}

Point RectCentre(int left, int top, int right, int bottom) {
    return Point{left + (right - left + 1) / 2, top + (bottom - top + 1) / 2};
}

float PointDistance(int x1, int y1, int x2, int y2) {
    int dx = x2 - x1, dy = y2 - y1;
    int squared = dx * dx + dy * dy;
    return float(std::sqrt(double(float(squared))));
}

bool SamePoint(int x1, int y1, int x2, int y2) { return x1 == x2 && y1 == y2; }

}  // namespace tk
