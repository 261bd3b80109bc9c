/*
 * Runs a piece of work repeatedly against the steady clock and reports the median time.
 */
#include "frontends/tool/repeat_timing.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace tk::tool {

int RepeatCount(const Args& args) { return args.Int("repeat", 0, 1, 100000); }

void PrintMedianOfRepeats(int times, const std::function<void()>& work) {
    if (times <= 0) return;
    std::vector<double> us(size_t(times), 0.0);
    for (double& t : us) {
        const auto start = std::chrono::steady_clock::now();
        work();
        t = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    }
    // An even count takes the lower middle: 4 runs give index 1, the second fastest. One slow run
    // hardly shifts it.
    std::nth_element(us.begin(), us.begin() + (times - 1) / 2, us.end());
    std::fflush(stdout);
    std::fprintf(stderr, "median_us=%.1f\n", us[size_t(times - 1) / 2]);
}

}  // namespace tk::tool
