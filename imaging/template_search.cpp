/*
 * Finds a template picture in a bitmap, in ready-made colour planes or in a window, and reports
 * the centre of the first match. All routes end in Search, which checks the sizes, prepares the
 * template steps and turns the corner found into a centre. Bitmaps pass through SearchPicture,
 * which first builds planes in per-thread scratch storage, while ready-made planes go straight to
 * Search. The window searches choose where the pixels come from and bring the result back to
 * window coordinates. The caller's point is written only on success.
 */
#include "imaging/template_search.h"

#include <algorithm>
#include <vector>

#include "imaging/capture.h"
#include "imaging/placement_search.h"

namespace tk {
namespace {

// The searches of one thread reuse these between calls.
struct Scratch {
    // Rebuilt by each SearchPicture call, so the contents last only until the next one on the same
    // thread.
    ColourPlanes planes;
    std::vector<TemplateStep> steps;
};

// Being per thread, the scratch needs no lock. The reference must not be handed to another thread.
Scratch& ThreadScratch() {
    thread_local Scratch scratch;
    return scratch;
}

bool Search(const ColourPlanes& planes, const Rect& area, const Bitmap& tmpl, int tolerance,
            int allowed, std::vector<TemplateStep>& steps, Point& point) {
    // The placement search needs an area inside the planes. Right and bottom are inclusive, so a
    // value equal to the width or height is already outside.
    if (planes.Empty() || tmpl.Empty() || area.left < 0 || area.top < 0 ||
        area.right >= planes.Width() || area.bottom >= planes.Height())
        return false;
    if (tmpl.Width() > area.Width() || tmpl.Height() > area.Height()) return false;
    // The steps hold offsets that depend on the pitch, so they are prepared again for each search.
    if (!PrepareTemplate(tmpl, tolerance, planes.Pitch(), steps)) return false;
    Point corner;
    if (!SearchPlacements(planes, area, tmpl.Width(), tmpl.Height(), steps, std::max(allowed, 0),
                          BestSearchKernel(), corner))
        return false;
    // Halves are truncated: a template 5 wide with its corner at x = 10 reports 12.
    point = Point{corner.x + tmpl.Width() / 2, corner.y + tmpl.Height() / 2};
    return true;
}

// The whole picture (or, with an area, that part of it: outside the
// picture black) searched through this thread's scratch planes.
bool SearchPicture(const Bitmap& picture, const Rect& area, const Bitmap& tmpl, int tolerance,
                   int allowed, Point& point) {
    // Tested before the planes are built, so that a search that cannot succeed does not pay for
    // building them.
    if (tmpl.Width() > area.Width() || tmpl.Height() > area.Height() || tmpl.Empty() ||
        tolerance < 0)
        return false;
    Scratch& s = ThreadScratch();
    s.planes.Build(picture, area);
    Point found;
    // The planes hold just the area, so the search runs from 0, 0 and the point found is relative
    // to the area's corner. Callers with an offset area add it back.
    if (!Search(s.planes, Rect{0, 0, area.Width() - 1, area.Height() - 1}, tmpl, tolerance, allowed,
                s.steps, found))
        return false;
    point = found;
    return true;
}

// Corners are inclusive: a 100 x 50 bitmap gives right 99 and bottom 49.
Rect Whole(const Bitmap& b) { return Rect{0, 0, b.Width() - 1, b.Height() - 1}; }

}  // namespace

int AllowedMismatches(int percent, int templateWidth, int templateHeight) {
    // The fraction is cut off: 10 percent of a 7 x 5 template is 3.5, so 3 pixels may miss. For 5
    // percent of 4 x 4 it is 0.8, which leaves an exact search.
    float allowed = (float(percent) / 100.0f) * float(templateWidth * templateHeight);
    return int(allowed);
}

bool FindInPlanes(const ColourPlanes& planes, const Rect& area, const Bitmap& tmpl, int tolerance,
                  int allowed, Point& point) {
    // Only the step list is borrowed from the scratch; the planes are the caller's, and area and
    // point share their coordinates.
    return Search(planes, area, tmpl, tolerance, allowed, ThreadScratch().steps, point);
}

bool MatchTemplate(const Bitmap& searched, const Bitmap& tmpl, int tolerance, Point& point) {
    return SearchPicture(searched, Whole(searched), tmpl, tolerance, 0, point);
}

bool MatchTemplateApprox(const Bitmap& searched, const Bitmap& tmpl, int tolerance, int percent,
                         Point& point) {
    return SearchPicture(searched, Whole(searched), tmpl, tolerance,
                         AllowedMismatches(percent, tmpl.Width(), tmpl.Height()), point);
}

static bool FindInWindow(const PixelSource& source, WindowId window, const Bitmap& tmpl,
                         int tolerance, Point& point, int left, int top, int right, int bottom,
                         bool outlineFound, bool outlineArea, int percent) {
    const Rect area{left, top, right, bottom};
    // A negative percent marks the exact search.
    const int allowed = percent < 0 ? 0 : AllowedMismatches(percent, tmpl.Width(), tmpl.Height());
    Point found = point;
    bool ok;
    if (window == source.platform.DesktopWindow()) {
        Bitmap capture;
        // The capture starts at the area's corner, so a match at x = 30 with left = 200 becomes
        // 230 below.
        CaptureArea(source, window, left, top, right, bottom, capture, false);
        ok = SearchPicture(capture, Whole(capture), tmpl, tolerance, allowed, found);
        if (ok) found = Point{found.x + left, found.y + top};
    } else if (source.planes && !source.snapshot.Empty() && left >= 0 && top >= 0 &&
               right < source.snapshot.Width() && bottom < source.snapshot.Height()) {
        // The snapshot's own planes: no copy of the area at all.
        ok = FindInPlanes(source.planes->Of(source.snapshot, top, bottom), area, tmpl, tolerance, allowed,
                          found);
    } else {
        // Taken when no plane cache is given or the area reaches beyond the snapshot.
        ok = SearchPicture(source.snapshot, area, tmpl, tolerance, allowed, found);
        if (ok) found = Point{found.x + left, found.y + top};
    }
    // Drawn whether or not a match was found, and only after the search, so that the frame does
    // not get into the pixels this call captures.
    if (outlineArea) source.platform.DrawScreenFrame(window, area, kAreaPen);
    if (ok) {
        point = found;
        if (outlineFound) {
            int hw = tmpl.Width() / 2, hh = tmpl.Height() / 2;
            source.platform.DrawScreenFrame(
                window, Rect{point.x - hw, point.y - hh, point.x + hw, point.y + hh}, kFoundPen);
        }
    }
    return ok;
}

bool FindTemplateInWindow(const PixelSource& source, WindowId window, const Bitmap& tmpl,
                          int tolerance, Point& point, int left, int top, int right, int bottom,
                          bool outlineFound, bool outlineArea) {
    return FindInWindow(source, window, tmpl, tolerance, point, left, top, right, bottom,
                        outlineFound, outlineArea, -1);
}

bool FindTemplateInWindowApprox(const PixelSource& source, WindowId window, const Bitmap& tmpl,
                                int tolerance, Point& point, int left, int top, int right,
                                int bottom, bool outlineFound, bool outlineArea, int percent) {
    // A negative percent becomes 0, which lets no pixel miss.
    return FindInWindow(source, window, tmpl, tolerance, point, left, top, right, bottom,
                        outlineFound, outlineArea, std::max(percent, 0));
}

bool FindImage(const PixelSource& source, WindowId window, int id, int tolerance, Point& point,
               int left, int top, int right, int bottom, bool outlineFound, bool outlineArea) {
    // If this picture is empty the result is false and the point stays as it was, though the area
    // outline is still drawn when asked for.
    const Bitmap& tmpl = ResourcePicture(id);
    return FindTemplateInWindow(source, window, tmpl, tolerance, point, left, top, right, bottom,
                                outlineFound, outlineArea);
}

bool FindImageApprox(const PixelSource& source, WindowId window, int id, int tolerance,
                     Point& point, int left, int top, int right, int bottom, bool outlineFound,
                     bool outlineArea, int percent) {
    const Bitmap& tmpl = ResourcePicture(id);
    return FindTemplateInWindowApprox(source, window, tmpl, tolerance, point, left, top, right,
                                      bottom, outlineFound, outlineArea, percent);
}

bool FindImageInBitmap(const Bitmap& bitmap, int id, int tolerance, Point& point) {
    const Bitmap& tmpl = ResourcePicture(id);
    return MatchTemplate(bitmap, tmpl, tolerance, point);
}

}  // namespace tk
