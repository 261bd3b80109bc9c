#include "input/mouse_input.h"

#include <cmath>

#include "core/context.h"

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

void PressAndRelease(Context& ctx, const ButtonFlags& flags, uint32_t holdExtraMs) {
    Platform& p = ctx.platform;
    p.SendMouseInput(0, 0, flags.down);
    p.Sleep(uint32_t(ctx.random.Next() % 8) + holdExtraMs);
    p.SendMouseInput(0, 0, flags.up);
}

}  // namespace

bool ClickArea(Context& ctx, WindowId window, const Rect& area, const ClickOptions& options) {
    Platform& p = ctx.platform;
    int button = options.button;
    if (button != 2 && p.GetSystemMetrics(kMetricSwapButton) != 0) button = button == 0 ? 1 : 0;

    Point at{area.left + RandomOffset(ctx.random, area.right - area.left),
             area.top + RandomOffset(ctx.random, area.bottom - area.top)};
    if (!p.IsWindow(window)) return false;

    // The press goes to whatever is under the pointer, so a click on a
    // spot that another window covers would land in that window.
    WindowToScreen(ctx, window, at);
    if (TopLevelWindowAt(ctx, at) != window) return false;

    Point saved{0, 0};
    if (options.restoreCursor) p.GetCursorPos(saved);
    MoveMouseAbsolute(ctx, at.x, at.y);
    p.Sleep(options.preDelayMs);
    ButtonFlags flags = FlagsOf(button);
    PressAndRelease(ctx, flags, options.holdExtraMs);
    if (options.doubleClick) {
        p.Sleep(10);
        PressAndRelease(ctx, flags, options.holdExtraMs);
    }
    if (options.restoreCursor) {
        p.Sleep(options.restoreDelayMs);
        MoveMouseAbsolute(ctx, saved.x, saved.y);
    }
    return true;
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

uint32_t MoveMouseAbsolute(Context& ctx, int x, int y) {
    Platform& p = ctx.platform;
    int32_t dx = AbsoluteInputCoordinate(x, p.GetSystemMetrics(kMetricScreenWidth));
    int32_t dy = AbsoluteInputCoordinate(y, p.GetSystemMetrics(kMetricScreenHeight));
    return p.SendMouseInput(dx, dy, kMouseMove | kMouseAbsolute);
}

void WindowToScreen(Context& ctx, WindowId window, Point& point) {
    Rect r;
    if (!ctx.platform.GetWindowRect(window, r)) return;
    point.x += r.left;
    point.y += r.top;
}

WindowId TopLevelWindowAt(Context& ctx, Point screen) {
    Platform& p = ctx.platform;
    WindowId desktop = p.DesktopWindow();
    WindowId w = p.WindowFromPoint(screen);
    for (;;) {
        WindowId parent = p.ParentWindow(w);
        if (parent == kNoWindow || parent == desktop) return w;
        w = parent;
    }
}

void PumpMessages(Context& ctx) { ctx.platform.PumpMessages(); }

void WaitPumping(Context& ctx, uint32_t ms) {
    Platform& p = ctx.platform;
    uint32_t start = p.TickCount();
    while (p.TickCount() - start < ms) {
        p.PumpMessages();
        p.Sleep(1);
    }
}

bool IsPrimaryButtonDown(Context& ctx, int which) {
    Platform& p = ctx.platform;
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
