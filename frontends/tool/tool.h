// Shared pieces of the command-line tool: argument parsing and errors.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/bitmap.h"
#include "core/types.h"
#include "sim/desktop/browser.h"

namespace tk::tool {

// A usage or input error: printed as one line on stderr, exit code 2.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The words after the command name: positional arguments and --options.
class Args {
public:
    // flags: options that take no value.
    Args(const std::vector<std::string>& words, const std::vector<std::string>& valued,
         const std::vector<std::string>& flags);

    const std::vector<std::string>& Positional() const { return positional_; }
    std::string Positional(size_t i, const char* what) const;
    void ExpectPositional(size_t count) const;
    bool Has(const std::string& name) const { return values_.count(name) != 0; }
    std::string Value(const std::string& name) const;
    // Every value of an option that may repeat.
    std::vector<std::string> Values(const std::string& name) const;
    int Int(const std::string& name, int def, int min, int max) const;
    bool Flag(const std::string& name) const { return flags_.count(name) != 0; }

private:
    std::vector<std::string> positional_;
    std::multimap<std::string, std::string> values_;
    std::map<std::string, bool> flags_;
};

int ParseInt(const std::string& text, const std::string& what, int min, int max);
// "L,T,R,B" with right and bottom inclusive.
Rect ParseArea(const std::string& text);
// The area of --area, which must lie inside the picture.
Rect ParseAreaInside(const std::string& text, const Bitmap& picture);
// "0xRRGGBB" (or "RRGGBB") into the platform's colour word.
ColorWord ParseColour(const std::string& text);
// "chrome", "firefox" or "ie", the values of --browser.
simdesk::BrowserKind ParseBrowser(const std::string& name);
// Reads a BMP or PNG file.
Bitmap LoadPicture(const std::string& path);
// The whole file, refused when it is larger than most bytes (a device or
// a runaway file would otherwise be read until memory runs out).
std::string ReadInputFile(const std::string& path, size_t most);
// Largest picture file: a 4096 x 4096 picture of 32-bit pixels, with room.
inline constexpr size_t kMostPictureBytes = size_t(96) << 20;
// Largest debug log taken.
inline constexpr size_t kMostTextBytes = size_t(16) << 20;
// Largest settings file and reading: far above what the program writes
// (a settings file of a few hundred bytes, a reading of a few kilobytes),
// and small enough that any text of that size is parsed in a blink.
inline constexpr size_t kMostSettingsBytes = size_t(1) << 20;
inline constexpr size_t kMostReadingBytes = size_t(1) << 20;

}  // namespace tk::tool
