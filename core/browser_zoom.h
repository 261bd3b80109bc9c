// The page zoom levels browsers step through with their zoom keys
// (Ctrl with minus or plus), as factors, smallest first. Chrome, Edge and
// Chromium share one table and Firefox has its own; Internet Explorer
// is only ever reset (Ctrl+0), so it has none here.
#pragma once

#include <span>

namespace tk {

enum class ZoomFamily { kChromium, kFirefox, kNoSteps };

std::span<const double> ZoomStepsOf(ZoomFamily family);

// The index of the step nearest the factor (by ratio); -1 for no steps.
int NearestZoomStep(std::span<const double> steps, double factor);
// The index of the step that equals the factor (within a fifth of a per
// cent); -1 when no step does.
int ExactZoomStep(std::span<const double> steps, double factor);
// The zoom a browser goes to from factor with one press: the next step
// above (up) or below it; the factor itself at the end of the table.
double NextZoomStep(std::span<const double> steps, double factor, bool up);

}  // namespace tk
