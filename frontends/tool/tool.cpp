/*
 * Turns the words of a command line into checked values, and files into text or pictures. Args
 * first sorts the words into positional arguments, valued options and flags; commands then ask for
 * them by place or name, and the Parse functions convert the texts. Bad input throws Failure with
 * a message ready to print, so callers need no error codes. Files are read up to a size limit
 * before they are decoded.
 */
#include "frontends/tool/tool.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "imaging/image_files.h"
#include "platform/files.h"

namespace tk::tool {

// Accepts "--name value" and "--name=value". A flag written with "=" misses the first branch and,
// unless it is also a valued option, ends as unknown.
Args::Args(const std::vector<std::string>& words, const std::vector<std::string>& valued,
           const std::vector<std::string>& flags) {
    auto known = [](const std::vector<std::string>& list, const std::string& w) {
        for (const auto& n : list)
            if (n == w) return true;
        return false;
    };
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        // A lone "--" and words with one dash, such as "-5", count as positional.
        if (w.size() > 2 && w.compare(0, 2, "--") == 0) {
            std::string name = w.substr(2), value;
            size_t eq = name.find('=');
            bool inlineValue = eq != std::string::npos;
            if (inlineValue) {
                value = name.substr(eq + 1);
                name = name.substr(0, eq);
            }
            if (known(flags, name) && !inlineValue) {
                flags_[name] = true;
            } else if (known(valued, name)) {
                if (!inlineValue) {
                    if (i + 1 >= words.size()) throw Failure("--" + name + " needs a value");
                    // Takes the next word whatever it looks like, so "--seed -5" works. Advancing
                    // i keeps the loop from reading the value again as an argument.
                    value = words[++i];
                }
                // A multimap keeps equal keys in the order they were added, on which Value and
                // Values depend.
                values_.emplace(name, value);
            } else {
                throw Failure("unknown option --" + name);
            }
        } else {
            positional_.push_back(w);
        }
    }
}

std::string Args::Positional(size_t i, const char* what) const {
    if (i >= positional_.size()) throw Failure(std::string("missing ") + what);
    return positional_[i];
}

// The test for too many comes first, where index count is sure to exist and names the first extra
// word.
void Args::ExpectPositional(size_t count) const {
    if (positional_.size() > count) throw Failure("unexpected argument '" + positional_[count] + "'");
    if (positional_.size() < count) throw Failure("missing argument");
}

// When an option is repeated, the last one wins.
std::string Args::Value(const std::string& name) const {
    auto range = values_.equal_range(name);
    if (range.first == range.second) throw Failure("missing --" + name);
    std::string last;
    for (auto it = range.first; it != range.second; ++it) last = it->second;
    return last;
}

std::vector<std::string> Args::Values(const std::string& name) const {
    std::vector<std::string> out;
    auto range = values_.equal_range(name);
    for (auto it = range.first; it != range.second; ++it) out.push_back(it->second);
    return out;
}

// The default is not held to the range, so RepeatCount can use 0 for "not given" with a minimum of
// 1.
int Args::Int(const std::string& name, int def, int min, int max) const {
    return Has(name) ? ParseInt(Value(name), "--" + name, min, max) : def;
}

int ParseInt(const std::string& text, const std::string& what, int min, int max) {
    if (text.empty()) throw Failure(what + ": expected a number");
    // Decimal only: an optional minus and digits. A leading zero does not
    // make a number octal, and hexadecimal is for colours.
    const size_t digits = text[0] == '-' ? 1 : 0;
    // The first test refuses a lone "-". The second refuses "+5", " 5" and "5x", which strtoll
    // would accept at least in part.
    if (digits == text.size() || text.find_first_not_of("0123456789", digits) != std::string::npos)
        throw Failure(what + ": '" + text + "' is not a decimal number");
    // A successful strtoll leaves errno as it was, so an old ERANGE would look like a failure
    // here.
    errno = 0;
    long long v = std::strtoll(text.c_str(), nullptr, 10);
    if (errno == ERANGE) throw Failure(what + ": " + text + " is out of range");
    // Compared as long long, before narrowing: 3000000000 is refused here and does not wrap into
    // an int.
    if (v < min || v > max)
        throw Failure(what + ": " + text + " is outside " + std::to_string(min) + ".." +
                      std::to_string(max));
    return int(v);
}

Rect ParseArea(const std::string& text) {
    int v[4];
    size_t pos = 0;
    for (int i = 0; i < 4; ++i) {
        size_t comma = text.find(',', pos);
        // The first three numbers must be followed by a comma and the fourth must not, which
        // refuses both "1,2,3" and "1,2,3,4,5".
        if ((i < 3) != (comma != std::string::npos))
            throw Failure("--area: expected L,T,R,B, got '" + text + "'");
        // For the last number comma is npos, so the length is huge and substr takes the rest of
        // the text.
        v[i] = ParseInt(text.substr(pos, comma - pos), "--area", -1000000, 1000000);
        pos = comma + 1;
    }
    // Equal edges pass: "5,5,5,5" is a single pixel, as both ends are inclusive.
    if (v[2] < v[0] || v[3] < v[1]) throw Failure("--area: right and bottom must not be below left and top");
    return Rect{v[0], v[1], v[2], v[3]};
}

// One to six digits are enough, read as a plain number: "0xFF" means 0x0000FF. A bare "0x" keeps
// its prefix and fails on the x.
ColorWord ParseColour(const std::string& text) {
    std::string hex = text;
    if (hex.size() > 2 && (hex.compare(0, 2, "0x") == 0 || hex.compare(0, 2, "0X") == 0))
        hex = hex.substr(2);
    if (hex.empty() || hex.size() > 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        throw Failure("colour must be 0xRRGGBB, got '" + text + "'");
    return Rgb(uint32_t(std::strtoul(hex.c_str(), nullptr, 16)));
}

Rect ParseAreaInside(const std::string& text, const Bitmap& picture) {
    const Rect area = ParseArea(text);
    // Right and bottom are inclusive, so a picture 100 wide allows 99 at most.
    if (area.left < 0 || area.top < 0 || area.right >= picture.Width() ||
        area.bottom >= picture.Height())
        throw Failure("--area: " + text + " is not inside the " + std::to_string(picture.Width()) +
                      "x" + std::to_string(picture.Height()) + " picture");
    return area;
}

std::string ReadInputFile(const std::string& path, size_t most) {
    std::string data;
    bool tooLarge = false;
    if (!files::ReadAtMost(path, data, most, tooLarge)) {
        // Shown in whole MiB, so a limit below 1 MiB would read as 0.
        if (tooLarge)
            throw Failure(path + ": larger than " + std::to_string(most >> 20) + " MiB");
        throw Failure("cannot read " + path);
    }
    return data;
}

Bitmap LoadPicture(const std::string& path) {
    const std::string data = ReadInputFile(path, kMostPictureBytes);
    Bitmap out;
    std::string error;
    if (!DecodeImage(reinterpret_cast<const unsigned char*>(data.data()), data.size(), out, error))
        throw Failure(path + ": " + error);
    return out;
}

simdesk::BrowserKind ParseBrowser(const std::string& name) {
    if (name == "chrome") return simdesk::BrowserKind::kChrome;
    if (name == "firefox") return simdesk::BrowserKind::kFirefox;
    if (name == "ie") return simdesk::BrowserKind::kInternetExplorer;
    throw Failure("--browser must be chrome, firefox or ie, not '" + name + "'");
}

}  // namespace tk::tool
