#include "game/zoom_plan.h"

#include <cmath>
#include <cstdio>

#include "core/browser_zoom.h"

namespace tk {
namespace {

// Measured scales this close to 1 are 1 (a measurement is good to about a
// per cent; the nearest zoom levels are 10 % apart).
constexpr double kAtOne = 0.03;
// The display scales people choose, in per cent.
constexpr int kDisplayScales[] = {100, 125, 150, 175, 200, 225, 250, 300};

}  // namespace

bool AtOneToOne(double effective) { return std::fabs(effective - 1) < kAtOne; }

int PercentOf(double factor) { return int(std::lround(factor * 100)); }

std::string AdviceGameAt(double effective, double zoom) {
    char text[80];
    std::snprintf(text, sizeof text, "Game at %d%%: set browser zoom to %d%%", PercentOf(effective), PercentOf(zoom));
    return text;
}

// The display scales at which some zoom level shows the page at 1:1.
static std::string FittingDisplayScales(std::span<const double> steps) {
    std::string list;
    int fits[std::size(kDisplayScales)];
    int n = 0;
    for (int d : kDisplayScales)
        if (ExactZoomStep(steps, 100.0 / d) >= 0) fits[n++] = d;
    for (int i = 0; i < n; ++i) {
        if (i > 0) list += i == n - 1 ? " or " : ", ";
        list += std::to_string(fits[i]) + "%";
    }
    return list;
}

std::string AdviceDisplayScale(std::span<const double> steps, double display) {
    char text[160];
    std::snprintf(text, sizeof text, "Display scaling %d%%: use %s", PercentOf(display),
                  FittingDisplayScales(steps).c_str());
    return text;
}

std::string AdviceNoZoomFits(std::span<const double> steps, double effective) {
    char text[160];
    std::snprintf(text, sizeof text, "Game at %d%%: use display scaling %s", PercentOf(effective),
                  FittingDisplayScales(steps).c_str());
    return text;
}

ZoomPlan PlanZoom(std::span<const double> steps, double display, double effective) {
    ZoomPlan plan;
    if (AtOneToOne(effective)) return plan;
    if (steps.empty()) {
        plan.action = ZoomPlan::Action::kAdvise;
        plan.advice = AdviceGameAt(effective);
        return plan;
    }
    if (display > 0) {
        const int target = ExactZoomStep(steps, 1 / display);
        if (target < 0) {
            plan.action = ZoomPlan::Action::kAdvise;
            plan.advice = AdviceDisplayScale(steps, display);
            return plan;
        }
        const double zoom = effective / display;
        const int now = NearestZoomStep(steps, zoom);
        // A zoom between the browser's levels (set some other way) is
        // approached a step at a time.
        const double off = std::fabs(std::log(steps[size_t(now)] / zoom));
        if (off < 0.03) {
            plan.action = target == now ? ZoomPlan::Action::kNothing : ZoomPlan::Action::kPress;
            plan.presses = target - now;
            return plan;
        }
    }
    plan.action = ZoomPlan::Action::kPress;
    plan.presses = effective > 1 ? -1 : 1;
    plan.measureAfter = true;
    return plan;
}

}  // namespace tk
