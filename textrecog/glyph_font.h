// One font section of a glyph table, indexed for the classifier.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tk {

struct GlyphReference {
    const int32_t* runs;  // first run of the first row
    int inkTotal;
    char character;
    // Its rows as ink masks in GlyphFont::rowMasks; rows is -1 when a row
    // is too wide for a mask.
    uint32_t firstRow;
    int rows;
};

struct GlyphFont {
    int id = 0;
    int threshold = 0;
    std::vector<GlyphReference> references;  // in table order
    std::vector<uint64_t> rowMasks;
};

// The section of the font id; false (font untouched) when the table has
// none or the section is not closed by 2000.
bool FindGlyphFont(std::span<const int32_t> table, int fontId, GlyphFont& font);

}  // namespace tk
