/*
 * Finds zoom steps in per-browser tables, comparing by ratio rather than by difference.
 * ExactZoomStep takes the nearest step and accepts it only within kSameRatio, while NextZoomStep
 * walks the table itself and so needs it in ascending order. A family without steps gives an empty
 * span, which leads to -1 or the unchanged factor.
 */
#include "core/browser_zoom.h"

#include <cmath>

namespace tk {
namespace {

constexpr double kChromiumSteps[] = {0.25, 1.0 / 3, 0.5, 2.0 / 3, 0.75, 0.8, 0.9, 1.0, 1.1,
                                     1.25, 1.5,     1.75, 2.0,    2.5,  3.0, 4.0, 5.0};
constexpr double kFirefoxSteps[] = {0.3, 0.5, 0.67, 0.8, 0.9, 1.0, 1.1,
                                    1.2, 1.33, 1.5, 1.7, 2.0, 2.4, 3.0};
// Two zoom levels closer than this ratio are the same level.
constexpr double kSameRatio = 1.002;

}  // namespace

std::span<const double> ZoomStepsOf(ZoomFamily family) {
    switch (family) {
        case ZoomFamily::kChromium: return kChromiumSteps;
        case ZoomFamily::kFirefox: return kFirefoxSteps;
        case ZoomFamily::kNoSteps:
        default: return {};
    }
}

int NearestZoomStep(std::span<const double> steps, double factor) {
    int best = -1;
    double bestDistance = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        // The logarithm turns distance into a ratio, so factor must be above 0. 4.48 is nearer to
        // 5 (ratio 1.116) than to 4 (1.12).
        const double d = std::fabs(std::log(steps[i] / factor));
        if (best < 0 || d < bestDistance) {
            best = int(i);
            bestDistance = d;
        }
    }
    return best;
}

int ExactZoomStep(std::span<const double> steps, double factor) {
    const int i = NearestZoomStep(steps, factor);
    if (i < 0) return -1;
    const double ratio = steps[size_t(i)] / factor;
    return ratio < kSameRatio && ratio > 1 / kSameRatio ? i : -1;
}

double NextZoomStep(std::span<const double> steps, double factor, bool up) {
    if (up) {
        // The margin skips the step already in use: going up from 0.9999 gives 1.1, not 1.0.
        for (double s : steps)
            if (s > factor * kSameRatio) return s;
    } else {
        for (size_t i = steps.size(); i-- > 0;)
            if (steps[i] < factor / kSameRatio) return steps[i];
    }
    return factor;
}

}  // namespace tk
