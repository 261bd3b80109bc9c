/*
 * Reads the command line as pairs of option and value, in order, and writes each value into the
 * caller's Options. The returned text is the error, empty on success. Parsing stops at the first
 * error with out possibly part-filled, so out should be used only after success. A repeated option
 * overrides the earlier one.
 */
#include "frontends/game_window/options.h"

#include <charconv>

namespace tk::gamewindow {
namespace {

// The numbers are plain decimal ASCII; anything else in them is an error.
bool Narrow(const std::wstring& text, std::string& out) {
    out.clear();
    for (wchar_t c : text) {
        if (c > 0x7F) return false;
        out.push_back(char(c));
    }
    return true;
}

// The at == end test refuses trailing text: "12px" stops at the p. from_chars takes neither
// leading spaces nor a plus sign, and reports overflow as an error. After a false result out may
// still hold an out-of-range number.
bool ParseInt(const std::string& text, long long low, long long high, long long& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [at, err] = std::from_chars(text.data(), end, out, 10);
    return err == std::errc() && at == end && out >= low && out <= high;
}

// "A<sep>B" with both parts in range.
bool ParsePair(const std::string& text, char sep, long long low, long long high, int& a, int& b) {
    // Cuts at the first separator, so "800x600x2" leaves "600x2", which ParseInt refuses. a and b
    // are written only when both parts are good.
    size_t cut = text.find(sep);
    if (cut == std::string::npos) return false;
    long long first = 0, second = 0;
    if (!ParseInt(text.substr(0, cut), low, high, first) ||
        !ParseInt(text.substr(cut + 1), low, high, second))
        return false;
    a = int(first);
    b = int(second);
    return true;
}

}  // namespace

const char* UsageText() {
    return "usage: ticketeer-game [--seed N] [--zoom P] [--default-zoom P] [--page WxH] [--at X,Y] "
           "[--log FILE]";
}

std::string ParseOptions(const std::vector<std::wstring>& args, Options& out) {
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name;
        if (!Narrow(args[i], name)) return "unknown option";
        if (name != "--seed" && name != "--zoom" && name != "--default-zoom" && name != "--page" &&
            name != "--at" && name != "--log")
            return "unknown option " + name;
        // The next argument is taken as the value whatever it looks like: "--seed --zoom" fails as
        // a bad value for --seed.
        if (i + 1 >= args.size()) return name + " needs a value";
        const std::wstring& wide = args[++i];
        if (name == "--log") {
            if (wide.empty()) return "--log needs a file name";
            // The path stays wide because a file name need not be ASCII.
            out.logPath = wide;
            continue;
        }
        std::string value;
        long long n = 0;
        bool ok = Narrow(wide, value);
        if (name == "--seed") {
            // The upper limit is the largest uint32_t, so an accepted seed survives the cast;
            // 4294967296 is refused.
            ok = ok && ParseInt(value, 0, 0xFFFFFFFFll, n);
            out.seed = uint32_t(n);
        } else if (name == "--zoom") {
            // Chrome's zoom runs from 25 % to 500 %.
            ok = ok && ParseInt(value, 25, 500, n);
            out.zoom = int(n);
        } else if (name == "--default-zoom") {
            ok = ok && ParseInt(value, 25, 500, n);
            out.defaultZoom = int(n);
        } else if (name == "--page") {
            ok = ok && ParsePair(value, 'x', 100, 4096, out.pageWidth, out.pageHeight);
        } else {
            // Negative positions are allowed, as monitors can lie left of or above the primary
            // one.
            ok = ok && ParsePair(value, ',', -16384, 16384, out.x, out.y);
            out.placed = ok;
        }
        if (!ok) return "bad value for " + name;
    }
    return {};
}

}  // namespace tk::gamewindow
