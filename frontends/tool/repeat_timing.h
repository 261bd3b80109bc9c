// --repeat N of find and read: the work timed N times, so that scripts can
// compare timings; the median goes to stderr after the usual output.
#pragma once

#include <functional>

#include "frontends/tool/tool.h"

namespace tk::tool {

// The value of --repeat (1 to 100000), or 0 when the option is not given.
int RepeatCount(const Args& args);
// Runs work `times` times, timing each run, and prints median_us=X (the
// median run in microseconds) on stderr. Nothing when times is 0.
void PrintMedianOfRepeats(int times, const std::function<void()>& work);

}  // namespace tk::tool
