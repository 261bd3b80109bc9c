// What to do about a game shown at another scale than one screen pixel
// per page pixel: which zoom keys bring it to 1:1, or what to tell the
// user when no zoom level of the browser does.
//
// The scale the game shows at is the display's scale times the page's
// zoom. Where the display's scale is known (Windows tells it per window),
// the zoom is worked out and the presses that reach 1 / display are
// planned at once; where it is not (X11), display and zoom cannot be told
// apart from one measurement, so the plan is one press toward 1:1 and a
// new measurement after it.
#pragma once

#include <span>
#include <string>

namespace tk {

struct ZoomPlan {
    enum class Action {
        kNothing,  // the game is at 1:1 already
        kPress,    // press the zoom keys: presses > 0 zooms in, < 0 out
        kAdvise,   // no zoom level fits: tell the user (advice)
    } action = Action::kNothing;
    int presses = 0;
    // Measure again after the presses before pressing more (the display's
    // scale was not known, so the plan is one step).
    bool measureAfter = false;
    std::string advice;
};

// steps: the browser's zoom levels (empty when it has no zoom keys);
// display: the window's display scale (1.5 for 150 %), 0 when unknown;
// effective: the scale the game was measured at.
ZoomPlan PlanZoom(std::span<const double> steps, double display, double effective);

// The status texts when no zoom fits. zoom: the browser zoom that shows
// the page at 1:1 (1 unless the display's scale is known).
std::string AdviceGameAt(double effective, double zoom = 1);
std::string AdviceDisplayScale(std::span<const double> steps, double display);
// When the display's scale is not known and no zoom level reaches 1:1.
std::string AdviceNoZoomFits(std::span<const double> steps, double effective);

// A measured scale this close to 1 is 1:1: a measurement is good to about
// a per cent, the nearest zoom levels are 10 % apart.
bool AtOneToOne(double effective);

// Whole per cent, for the texts and logs (117 for 7/6).
int PercentOf(double factor);

}  // namespace tk
