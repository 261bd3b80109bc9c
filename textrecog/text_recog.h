// Reads short lines of digits (and a star) that the game draws in one
// colour on a plain field, and turns them into numbers.
//
// A reading captures the area from the game window, reduces it to two
// colours, cuts it into glyphs at blank columns, trims each glyph to the
// rows that hold ink and classifies it against one font of the glyph
// table. Unrecognised glyphs read as '.'; on request they are saved as BMP
// files and described in the debug log, so that they can be taught.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/bitmap.h"
#include "core/types.h"
#include "diag/debug_log.h"
#include "imaging/capture.h"
#include "textrecog/glyph_code.h"
#include "textrecog/glyph_dump_state.h"
#include "textrecog/glyph_font.h"
#include "textrecog/glyph_memo.h"

namespace tk {

class TextRecog {
public:
    // Reads pixels from the source with the glyph table built into the
    // program; unknown glyphs are described in the log and remembered in
    // the run's dump record.
    TextRecog(const PixelSource& source, DebugLog& log, GlyphDumpState& dumps);
    // Reads with another table laid out the same way.
    TextRecog(const PixelSource& source, DebugLog& log, GlyphDumpState& dumps,
              std::span<const int32_t> table);

    // The window whose pixels are read and the font the glyphs are
    // compared with. A reading is only meaningful after this.
    void SetSource(WindowId window, int fontId);

    // Reads the area (window coordinates, right and bottom inclusive):
    // pixels within tolerance of a are ink, all others background (roles
    // swapped when invert is set). The next glyph is looked for from
    // gap columns after the end of the previous one; trim cuts each glyph
    // to its ink rows, never looking at the area's last row. With dump set
    // only perfect matches count, and each glyph not recognised is saved
    // once per run. Returns the text, also stored in out.
    std::string ReadText(std::string& out, int left, int top, int right, int bottom, ColorWord a,
                         ColorWord b, bool dump, int tolerance, int gap, bool trim, bool invert);

    // Column scans of a two-colour picture; the area fixes only its width
    // and height. A column is blank when none of its pixels equals ink.
    // Start: walks from start, passes columns until a blank one has been
    // met, then returns the column just left of the first column with ink;
    // -1 when the columns run out.
    int FindGlyphStart(const Bitmap& picture, const Rect& area, int start, ColorWord ink) const;
    // The first blank column at or after start; -1 when there is none.
    int FindGlyphEnd(const Bitmap& picture, const Rect& area, int start, ColorWord ink) const;

    // The character of the best reference of the current font whose score
    // reaches the font's threshold (100 with dump set); '.' when none does.
    // Equal scores keep the earlier reference. Ink and tolerance are not
    // used: every pixel that is not exactly the background is ink.
    char ClassifyGlyph(const Bitmap& glyph, ColorWord ink, ColorWord background, int tolerance,
                       bool dump);
    // Saves the glyph as prefix<n>.bmp and logs its code, the first time a
    // glyph with its hash is met in the run.
    void DumpUnknownGlyph(const Bitmap& glyph, ColorWord ink, ColorWord background, int tolerance,
                          const std::string& prefix);

    // The digits of the text, in order, as one number; other characters
    // are passed over. A leading '-' makes it negative.
    static int TextToNumber(const std::string& text);

    // Where unknown glyphs are saved: the program's folder up to its last
    // capital R, then "unknown", then "new_lett_".
    std::string DumpPrefix() const;

private:
    const GlyphFont* CurrentFont();

    PixelSource source_;
    DebugLog& log_;
    GlyphDumpState& dumps_;
    std::span<const int32_t> table_;
    WindowId window_ = kNoWindow;
    int fontId_ = 0;
    std::vector<GlyphFont> fonts_;  // sections indexed so far
    // The shapes classified so far.
    GlyphMemo memo_;
    // Reused from read to read.
    Bitmap capture_, picture_, glyph_;
    GlyphCode code_;
    std::vector<uint64_t> rows_;
};

}  // namespace tk
