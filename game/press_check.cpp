#include "game/press_check.h"

#include <algorithm>
#include <cstdlib>

#include "game/marker_search.h"
#include "imaging/capture.h"

namespace tk {
namespace {

// A pixel whose channels all stay within this of the snapshot's is the
// same pixel: the page's noise, a lit button's glow and the browser's
// smoothing stay well inside it, a new screen does not.
constexpr int kSamePixel = 40;
// An area with more than one pixel in this many changed has changed.
constexpr int kChangedShare = 8;
// How far around the press the element is compared, and the most of a
// large element (a bar, a wide button) that is.
constexpr int kElementMargin = 4;
constexpr int kElementMostWidth = 96;
constexpr int kElementMostHeight = 64;

Rect Clamped(Rect r, int width, int height) {
    r.left = std::max(r.left, 0);
    r.top = std::max(r.top, 0);
    r.right = std::min(r.right, width - 1);
    r.bottom = std::min(r.bottom, height - 1);
    return r;
}

}  // namespace

Rect PressCheck::ElementAround(const Rect& pressArea) {
    Rect r{pressArea.left - kElementMargin, pressArea.top - kElementMargin, pressArea.right + kElementMargin,
           pressArea.bottom + kElementMargin};
    const Point c{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    if (r.right - r.left + 1 > kElementMostWidth) {
        r.left = c.x - kElementMostWidth / 2;
        r.right = r.left + kElementMostWidth - 1;
    }
    if (r.bottom - r.top + 1 > kElementMostHeight) {
        r.top = c.y - kElementMostHeight / 2;
        r.bottom = r.top + kElementMostHeight - 1;
    }
    return r;
}

bool PressCheck::MarkerArea(const GameLocator& locator, Rect& area) {
    const Marker* m = MarkerOf(locator.Kind());
    if (!m || !locator.GameFound()) return false;
    const Bitmap& picture = ResourcePicture(m->picture);
    if (picture.Empty()) return false;
    const Point at = locator.Discovery().lastMarkerPoint;
    const int left = at.x - picture.Width() / 2, top = at.y - picture.Height() / 2;
    area = Rect{left, top, left + picture.Width() - 1, top + picture.Height() - 1};
    return true;
}

bool PressCheck::StillShown(const GameLocator& locator, const Rect& pressArea) {
    const Bitmap& snapshot = locator.Pixels().snapshot;
    if (snapshot.Empty()) return true;
    const WindowId window = locator.GameWindow();
    Rect marker;
    if (MarkerArea(locator, marker) && !Unchanged(window, snapshot, marker, markerCopy_)) return false;
    return Unchanged(window, snapshot, ElementAround(pressArea), elementCopy_);
}

bool PressCheck::Unchanged(WindowId window, const Bitmap& snapshot, const Rect& wanted, Bitmap& fresh) {
    const Rect area = Clamped(wanted, snapshot.Width(), snapshot.Height());
    if (area.right < area.left || area.bottom < area.top) return true;
    if (!CaptureScreenArea(platform_, window, area.left, area.top, area.right, area.bottom, fresh, false))
        return false;
    const int width = area.right - area.left + 1, height = area.bottom - area.top + 1;
    if (fresh.Width() != width || fresh.Height() != height) return false;
    const int most = width * height / kChangedShare;
    int changed = 0;
    for (int y = 0; y < height; ++y) {
        const uint8_t* was = snapshot.Row(area.top + y) + 3 * area.left;
        const uint8_t* now = fresh.Row(y);
        for (int x = 0; x < width; ++x, was += 3, now += 3) {
            const int d = std::max({std::abs(int(was[0]) - int(now[0])), std::abs(int(was[1]) - int(now[1])),
                                    std::abs(int(was[2]) - int(now[2]))});
            if (d > kSamePixel && ++changed > most) return false;
        }
    }
    return true;
}

}  // namespace tk
