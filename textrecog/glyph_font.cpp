#include "textrecog/glyph_font.h"

#include "textrecog/glyph_code.h"
#include "textrecog/glyph_table.h"

namespace tk {

bool FindGlyphFont(std::span<const int32_t> table, int fontId, GlyphFont& font) {
    // Section headers sit at the start and right after each closing 2000;
    // hopping from header to header never mistakes a run length for an id.
    size_t at = 0;
    while (at + 3 <= table.size()) {
        size_t end = at + 3;
        while (end < table.size() && table[end] != kGlyphSectionEnd) ++end;
        if (end == table.size()) return false;
        if (table[at] == fontId) {
            GlyphFont found;
            found.id = fontId;
            found.threshold = table[at + 1];
            const int32_t* p = table.data() + at + 3;
            const int32_t* stop = table.data() + end;
            while (p < stop) {
                const int32_t* q = p;
                while (q < stop && *q >= 0) ++q;
                if (q == stop) return false;  // a reference without its character
                GlyphReference ref{p, GlyphInkTotal(p), GlyphCharacter(*q),
                                   uint32_t(found.rowMasks.size()), 0};
                if (GlyphRowMasks(p, found.rowMasks)) {
                    ref.rows = int(found.rowMasks.size() - ref.firstRow);
                } else {
                    found.rowMasks.resize(ref.firstRow);
                    ref.rows = -1;
                }
                found.references.push_back(ref);
                p = q + 1;
            }
            font = std::move(found);
            return true;
        }
        at = end + 1;
    }
    return false;
}

}  // namespace tk
