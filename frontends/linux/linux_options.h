// The command line of the Linux edition.
#pragma once

#include <string>
#include <vector>

namespace tk::linux_edition {

struct Options {
    bool autoPlay = false;  // press AutoPlay once the game is monitored
    int games = 0;          // stop after this many games counted; 0: no limit
    double minutes = 0;     // stop after this long; 0: no limit
    std::string ini;        // the settings file; "" for the one beside the program
    std::string display;    // the X display; "" for $DISPLAY
    std::string readings;   // a file for each fresh reading; "" for none
    bool help = false;
};

// Reads the words after the program's name. On a mistake, error says
// what is wrong and false comes back.
bool ParseOptions(const std::vector<std::string>& words, Options& options, std::string& error);

inline constexpr const char* kUsage =
    "usage: ticketeer [--autoplay] [--games N] [--minutes M] [--ini PATH] [--display NAME]\n"
    "                 [--readings FILE]";

}  // namespace tk::linux_edition
