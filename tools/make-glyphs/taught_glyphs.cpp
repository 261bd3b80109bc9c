/*
 * Turns a text file of glyph references into TaughtGlyph records. Each line loses its comment, is
 * split at blanks into font, character and runs, and the runs are split at commas into integers.
 * The first mistake throws, so a caller gets the complete list or nothing.
 */
#include "tools/make-glyphs/taught_glyphs.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace makeglyphs {

std::vector<TaughtGlyph> ReadTaughtGlyphs(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::vector<TaughtGlyph> out;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        auto fail = [&](const std::string& why) {
            throw std::runtime_error(path + ":" + std::to_string(number) + ": " + why);
        };
        if (size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        TaughtGlyph g;
        std::string ch, runs;
        if (!(words >> g.font)) continue;  // blank or comment line
        g.line = number;
        if (!(words >> ch >> runs) || ch.size() != 1) fail("expected FONT CHAR RUNS");
        g.ch = ch[0];
        if (g.ch == '?') fail("the glyph's character is still '?': name it");
        std::istringstream list(runs);
        std::string item;
        bool ended = false;
        while (std::getline(list, item, ',')) {
            if (item.empty()) continue;
            size_t used = 0;
            int v = 0;
            try {
                v = std::stoi(item, &used);
            } catch (const std::exception&) {
                // Text that stoi rejects, or a number too large for int, then fails the length
                // test below, just as "12x" does with 2 of 3 characters used.
                used = 0;
            }
            if (used != item.size()) fail("'" + item + "' is not a number");
            if (ended) fail("entries after -1");
            if (v == -1) ended = true;
            else if (v < 0 || v > 29) fail("run length " + item + " outside 1..29");
            else g.code.push_back(v);
        }
        // The closing -1 was never stored, so 4,3,0,-1 passes here and 4,3,-1 fails.
        if (g.code.empty() || g.code.back() != 0) fail("the last row is not closed by 0");
        out.push_back(std::move(g));
    }
    return out;
}

}  // namespace makeglyphs
