// What the generator makes for each font section: the face it renders,
// the colours and tolerance of the reading that uses the font, the ranges
// its glyphs keep to, how many references each character gets and how
// many entries the section should come to.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace makeglyphs {

struct CharPlan {
    char ch;
    uint32_t codepoint;  // what is rendered for it
    int references;
};

struct FontPlan {
    int id;
    int threshold;
    std::string face;  // file under the fonts folder
    double xScale;     // horizontal squeeze of the face
    uint32_t ink, paper;  // 0xRRGGBB
    int tolerance;
    int rowMin, rowMax, widthMin, widthMax;
    int entries;  // the section's length, header and closing 2000 included
    // Glyph heights (rows of an isolated '8') the game draws this font at.
    std::vector<int> drawnRows;
    std::vector<CharPlan> chars;
};

// The sections in table order.
const std::vector<FontPlan>& FontPlans();

}  // namespace makeglyphs
