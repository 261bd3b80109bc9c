// Glyph codes: a glyph picture as run lengths, and the score of a
// reference against one.
//
// A glyph code lists, for each row from the top, the lengths of the row's
// runs of equal kind from left to right, then 0; after the last row comes
// -1. A pixel is background when it equals the background colour exactly,
// ink otherwise. Runs alternate background, ink, background, ...
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/bitmap.h"
#include "core/types.h"

namespace tk {

struct GlyphCode {
    std::vector<int32_t> runs;  // rows of runs, each closed by 0, then -1
    int inkTotal = 0;
};

GlyphCode BuildGlyphCode(const Bitmap& glyph, ColorWord background);
// The same into a code whose memory is reused.
void BuildGlyphCode(const Bitmap& glyph, ColorWord background, GlyphCode& code);

// Rows are paired from the top; overlap counts the positions that are ink
// in both rows of a pair, d is the larger of the two ink totals, and the
// score is trunc(float(overlap) / float(d) * 100) in single precision (0
// when d is 0). reference points at the first run of a reference and ends
// at any negative entry; glyph ends at -1.
int GlyphScore(const int32_t* glyph, const int32_t* reference);
// trunc(float(overlap) / float(d) * 100) in single precision; 0 when d is 0.
inline int GlyphScoreOf(int overlap, int d) {
    if (d == 0) return 0;
    float ratio = float(overlap) / float(d);
    float score = ratio * 100.0f;
    return int(score);
}
// The best score a pair with these ink totals can reach.
inline int GlyphScoreBound(int inkA, int inkB) {
    return inkA < inkB ? GlyphScoreOf(inkA, inkB) : GlyphScoreOf(inkB, inkA);
}
// The score of GlyphScore from the codes' row ink masks (GlyphRowMasks)
// and ink totals: the overlap of a pair of rows is the ink their masks
// share.
int GlyphMaskScore(const uint64_t* glyph, size_t glyphRows, int glyphInk,
                   const uint64_t* reference, size_t referenceRows, int referenceInk);
// Set bits of a row mask, without relying on a popcount instruction.
inline int InkCount(uint64_t m) {
    m = m - ((m >> 1) & 0x5555555555555555ull);
    m = (m & 0x3333333333333333ull) + ((m >> 2) & 0x3333333333333333ull);
    m = (m + (m >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return int((m * 0x0101010101010101ull) >> 56);
}
// The ink positions of each row of a code (up to its closing negative
// entry) as bit masks, bit x for position x, appended to masks. False when
// a row is wider than 64 pixels.
bool GlyphRowMasks(const int32_t* code, std::vector<uint64_t>& masks);
// Ink positions of a reference (up to its closing negative entry).
int GlyphInkTotal(const int32_t* reference);

// The code as the dump writes it: ",r,r,...,0,r,...,0,-1".
std::string DescribeGlyphCode(const GlyphCode& code);

}  // namespace tk
