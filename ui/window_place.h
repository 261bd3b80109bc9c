// Where the main window goes on the monitors: the place the user left it
// in while the window can be seen there, else the nearest place on a
// monitor where it can; on a first start beside the game's browser
// window. The Windows dialog asks with the monitors the system lists.
#pragma once

#include <optional>
#include <vector>

#include "core/types.h"

namespace tk {

// One monitor in screen coordinates (inclusive rectangles): all of it,
// and the part windows may use (without the task bar and other bars).
struct MonitorArea {
    Rect full;
    Rect work;
    bool primary = false;
};

// Whether the window rectangle lies wholly inside the work areas taken
// together (across the edge between two monitors too).
bool WhollyVisible(const Rect& window, const std::vector<MonitorArea>& monitors);

// The monitor a rectangle belongs to: the one it overlaps most, or when it
// overlaps none, the nearest; -1 when there is no monitor.
int NearestMonitor(const Rect& r, const std::vector<MonitorArea>& monitors);

// The top-left corner for a window of width x height (its outer size).
// saved: a place to keep (the one the settings kept, or where the window
// is now): kept as it is while the window is wholly visible there, else
// moved into the work area of the nearest monitor just far enough to be
// wholly visible (a window larger than the work area at its top-left).
// Without one (the first start): beside browser, the game's browser
// window, right of it or else left of it, top with its top but inside the
// work area, when its monitor's work area has the room; else at the right
// edge of that work area, top at its top. A browser on no monitor (a
// minimised one) counts as none; without one, at the right edge of the
// primary monitor's work area. With no monitor at all: saved, or 0,0.
Point ChooseWindowPlace(int width, int height, const std::vector<MonitorArea>& monitors,
                        std::optional<Point> saved, std::optional<Rect> browser);

}  // namespace tk
