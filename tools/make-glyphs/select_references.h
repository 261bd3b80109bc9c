// Chooses which renders of a character become its references.
#pragma once

#include <cstddef>
#include <vector>

#include "tools/make-glyphs/glyph_cut.h"

namespace makeglyphs {

// The distinct renders of one character and which of them are chosen.
struct CharPool {
    std::vector<CutGlyph> candidates;
    // Whether a candidate is drawn at one of the game's own sizes; only
    // those need covering, the others may serve as references.
    std::vector<bool> drawn;
    // Whether a candidate may become a reference (renders at in-between
    // offsets only tell where the game's glyphs fall).
    std::vector<bool> referable;
    // covers[i][j]: candidate i, as a reference, scores at least the
    // needed score against candidate j as a glyph.
    std::vector<std::vector<bool>> covers;
    std::vector<size_t> chosen;
    std::vector<int> coverCount;  // chosen references covering each candidate

    // Fills covers with the recogniser's own score.
    void Score(int need);
    // Picks count references greedily, each covering as many candidates
    // not yet covered as it can (then as many covered only once).
    void Choose(int count);
    // Drawn candidates that no chosen reference covers.
    size_t Uncovered() const;
    // Entries the chosen references take.
    int Entries() const;
};

// Swaps chosen references for unchosen ones of the same character to bring
// the entries of all pools towards target; with keepCover, never leaving
// a candidate uncovered that was covered. Returns the entries reached.
int TuneEntries(std::vector<CharPool>& pools, int fixedEntries, int target, bool keepCover);

}  // namespace makeglyphs
