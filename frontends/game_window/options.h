// The game window's command line: which game it shows, how the browser
// starts (zoom, default zoom, page area, place) and where the run log goes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tk::gamewindow {

struct Options {
    uint32_t seed = 1;
    int zoom = 125;         // percent, as Chrome's zoom
    int defaultZoom = 100;  // percent: where Ctrl+0 leads (the user's setting)
    int displayScale = 100; // percent: the screen's, from the system, not an option
    int pageWidth = 856;    // the page area: a little larger than the
    int pageHeight = 612;   // game's 848 x 600, as people leave it
    bool placed = false;    // --at given: the frame's top-left corner
    int x = 0;
    int y = 0;
    std::wstring logPath;   // empty: no log
};

// Reads the arguments after the program's name. Returns an empty text when
// they are all understood, or one line saying what is wrong.
std::string ParseOptions(const std::vector<std::wstring>& args, Options& out);

// The usage line printed with an error.
const char* UsageText();

}  // namespace tk::gamewindow
