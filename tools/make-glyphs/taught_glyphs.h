// References written by hand or taught from dumps, read from the
// generator's input file.
//
// One reference per line: the font id, the character, then the glyph's
// code in the dump's notation (rows of run lengths each closed by 0,
// commas between; a leading comma and a closing -1 may be present):
//     2004 7 ,4,3,1,0,4,3,1,0,...,1,2,5,0,-1
// A character of '?' stands for a glyph nobody has named yet; the
// generator refuses to run until it is replaced. '#' starts a comment.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace makeglyphs {

struct TaughtGlyph {
    int font = 0;
    char ch = '?';
    std::vector<int32_t> code;  // rows each closed by 0, no closing -1
    int line = 0;
};

// Throws std::runtime_error naming the line of the first mistake.
std::vector<TaughtGlyph> ReadTaughtGlyphs(const std::string& path);

}  // namespace makeglyphs
