/*
 * Walks the command line once, left to right, writing each recognised option straight into the
 * caller's Options. The first mistake ends the walk with a message in error, and options then
 * keeps whatever earlier words had set. A repeated option overwrites its earlier value.
 */
#include "frontends/linux/linux_options.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace tk::linux_edition {
namespace {

// A decimal whole number from 1 to most, nothing else in the word.
bool WholeNumber(const std::string& text, long most, int& out) {
    // Nine digits at most keeps strtol from overflowing even a 32-bit long, so errno need not be
    // checked; leading zeros count towards the nine.
    if (text.empty() || text.size() > 9) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    const long n = std::strtol(text.c_str(), nullptr, 10);
    if (n < 1 || n > most) return false;
    out = int(n);
    return true;
}

bool Minutes(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an old value would
    // reject a good number.
    errno = 0;
    const double m = std::strtod(text.c_str(), &end);
    // "5m" stops at the m and is refused; "1e2" is read as 100. "nan" and "inf" parse, hence
    // isfinite.
    if (errno != 0 || *end != '\0' || !std::isfinite(m) || m <= 0 || m > 100000) return false;
    out = m;
    return true;
}

}  // namespace

bool ParseOptions(const std::vector<std::string>& words, Options& options, std::string& error) {
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= words.size()) {
                error = w + ": a value is missing";
                return false;
            }
            // Advancing i here makes the loop skip the value, which is taken as it stands: "--ini
            // --help" names a file "--help".
            out = words[++i];
            return true;
        };
        std::string v;
        if (w == "--autoplay") {
            options.autoPlay = true;
        } else if (w == "--help" || w == "-h") {
            options.help = true;
        } else if (w == "--games") {
            if (!value(v)) return false;
            if (!WholeNumber(v, 1000000, options.games)) {
                error = "--games: '" + v + "' is not a whole number from 1 to 1000000";
                return false;
            }
        } else if (w == "--minutes") {
            if (!value(v)) return false;
            if (!Minutes(v, options.minutes)) {
                error = "--minutes: '" + v + "' is not a number of minutes above 0 and at most 100000";
                return false;
            }
        } else if (w == "--ini") {
            if (!value(options.ini)) return false;
        } else if (w == "--display") {
            if (!value(options.display)) return false;
        } else if (w == "--readings") {
            if (!value(options.readings)) return false;
            // An empty name would otherwise look the same as no --readings at all.
            if (options.readings.empty()) {
                error = "--readings: the file name is empty";
                return false;
            }
        } else {
            error = "unknown argument '" + w + "'";
            return false;
        }
    }
    return true;
}

}  // namespace tk::linux_edition
