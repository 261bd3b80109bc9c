#include "ui/window_place.h"

#include <algorithm>
#include <cstdint>

namespace tk {
namespace {

// The window's rectangle at a top-left corner.
Rect At(Point topLeft, int width, int height) {
    return Rect{topLeft.x, topLeft.y, topLeft.x + width - 1, topLeft.y + height - 1};
}

int64_t OverlapArea(const Rect& a, const Rect& b) {
    const int64_t w = int64_t(std::min(a.right, b.right)) - std::max(a.left, b.left) + 1;
    const int64_t h = int64_t(std::min(a.bottom, b.bottom)) - std::max(a.top, b.top) + 1;
    return w > 0 && h > 0 ? w * h : 0;
}

// The gap between two rectangles along one axis (0 when they meet).
int64_t Gap(int32_t aFirst, int32_t aLast, int32_t bFirst, int32_t bLast) {
    return std::max<int64_t>({0, int64_t(bFirst) - aLast, int64_t(aFirst) - bLast});
}

// The first coordinate that puts a span of length inside [first, last],
// as near to wanted as it can; first itself when the span is longer.
int32_t Clamp(int32_t wanted, int length, int32_t first, int32_t last) {
    const int64_t most = int64_t(last) + 1 - length;
    if (most < first) return first;
    return int32_t(std::clamp<int64_t>(wanted, first, most));
}

Point ClampInto(Point p, int width, int height, const Rect& area) {
    return Point{Clamp(p.x, width, area.left, area.right), Clamp(p.y, height, area.top, area.bottom)};
}

// At the right edge of the area, top at its top.
Point AtRightEdge(int width, int height, const Rect& area) {
    return ClampInto(Point{area.right + 1 - width, area.top}, width, height, area);
}

int PrimaryMonitor(const std::vector<MonitorArea>& monitors) {
    for (size_t i = 0; i < monitors.size(); ++i)
        if (monitors[i].primary) return int(i);
    return 0;
}

}  // namespace

bool WhollyVisible(const Rect& window, const std::vector<MonitorArea>& monitors) {
    if (window.Width() <= 0 || window.Height() <= 0) return false;
    // The window cut along every edge of the work areas inside it: each
    // piece is either wholly covered by some work area or not at all, so
    // its top-left pixel tells.
    std::vector<int32_t> xs{window.left}, ys{window.top};
    for (const MonitorArea& m : monitors) {
        for (int32_t x : {m.work.left, m.work.right + 1})
            if (x > window.left && x <= window.right) xs.push_back(x);
        for (int32_t y : {m.work.top, m.work.bottom + 1})
            if (y > window.top && y <= window.bottom) ys.push_back(y);
    }
    for (int32_t x : xs)
        for (int32_t y : ys) {
            const bool covered = std::any_of(monitors.begin(), monitors.end(),
                                             [&](const MonitorArea& m) { return m.work.Contains(x, y); });
            if (!covered) return false;
        }
    return true;
}

int NearestMonitor(const Rect& r, const std::vector<MonitorArea>& monitors) {
    int best = -1;
    int64_t bestOverlap = 0;
    for (size_t i = 0; i < monitors.size(); ++i) {
        const int64_t overlap = OverlapArea(r, monitors[i].full);
        if (overlap > bestOverlap) {
            bestOverlap = overlap;
            best = int(i);
        }
    }
    if (best >= 0) return best;
    int64_t bestDistance = INT64_MAX;
    for (size_t i = 0; i < monitors.size(); ++i) {
        const Rect& m = monitors[i].full;
        const int64_t dx = Gap(r.left, r.right, m.left, m.right);
        const int64_t dy = Gap(r.top, r.bottom, m.top, m.bottom);
        if (dx * dx + dy * dy < bestDistance) {
            bestDistance = dx * dx + dy * dy;
            best = int(i);
        }
    }
    return best;
}

Point ChooseWindowPlace(int width, int height, const std::vector<MonitorArea>& monitors,
                        std::optional<Point> saved, std::optional<Rect> browser) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (monitors.empty()) return saved.value_or(Point{0, 0});

    if (saved) {
        const Rect window = At(*saved, width, height);
        if (WhollyVisible(window, monitors)) return *saved;
        return ClampInto(*saved, width, height, monitors[size_t(NearestMonitor(window, monitors))].work);
    }

    const bool browserShown = browser && std::any_of(monitors.begin(), monitors.end(), [&](const MonitorArea& m) {
                                  return OverlapArea(*browser, m.full) > 0;
                              });
    if (!browserShown) return AtRightEdge(width, height, monitors[size_t(PrimaryMonitor(monitors))].work);

    const Rect& work = monitors[size_t(NearestMonitor(*browser, monitors))].work;
    const int32_t top = Clamp(browser->top, height, work.top, work.bottom);
    if (int64_t(work.right) - browser->right >= width) return Point{browser->right + 1, top};
    if (int64_t(browser->left) - work.left >= width) return Point{browser->left - width, top};
    return AtRightEdge(width, height, work);
}

}  // namespace tk
