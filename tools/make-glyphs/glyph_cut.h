// Turns a coverage mask into the glyph code the recogniser would read:
// blend the mask's ink over the paper, isolate the ink with the reading's
// tolerance, cut at blank columns and trim to the ink rows.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/make-glyphs/font_plans.h"

namespace makeglyphs {

struct CutGlyph {
    std::vector<int32_t> code;  // rows of run lengths, each closed by 0
    int rows = 0;
    int width = 0;  // with the blank column on each side
};

// alpha holds width * height coverages of 0..full, rows from the top, or
// with channels 3 three a pixel (red, green, blue), each blending its own
// colour channel. False when the isolated ink is empty, falls apart into
// more than one glyph, or leaves the plan's ranges (rows, width, runs of
// 1..29).
bool CutGlyphFrom(const std::vector<uint8_t>& alpha, int width, int height, int full,
                  const FontPlan& plan, CutGlyph& out, int channels = 1);

// Entries a reference takes in the table: its runs, row ends and code.
inline int EntriesOf(const CutGlyph& g) { return int(g.code.size()) + 1; }

}  // namespace makeglyphs
