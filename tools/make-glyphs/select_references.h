// Chooses which renders of a character become its references.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <tuple>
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

// The renders of a section's characters that need covering, read against
// the section's references as the recogniser reads them: the best score
// at or above the threshold wins, the earlier reference on a tie.
class SectionCheck {
public:
    // taught[c]: the taught references of character c (they come first).
    SectionCheck(const std::vector<CharPool>& pools,
                 const std::vector<std::vector<std::vector<int32_t>>>& taught, int threshold);

    // Renders read as another character or as none, with the chosen
    // references of pools; wrong, when given, receives their count per
    // (character index, read character index or -1).
    size_t Misreads(const std::vector<CharPool>& pools,
                    std::map<std::pair<int, int>, int>* wrong = nullptr);
    // Swaps chosen references for other renders of the same character
    // while that lowers the misreads, trying the renders that score best
    // against each misread one. Returns the misreads left.
    size_t Repair(std::vector<CharPool>& pools);

private:
    struct Ref {
        int ch;
        int taught;        // index into taught_[ch], or -1
        size_t candidate;  // index into the pool when not taught
    };
    std::vector<Ref> TableOrder(const std::vector<CharPool>& pools) const;
    const std::vector<uint8_t>& Row(const std::vector<CharPool>& pools, const Ref& r);
    size_t Count(const std::vector<CharPool>& pools, const std::vector<Ref>& refs,
                 std::vector<int>* readAs);

    const std::vector<std::vector<std::vector<int32_t>>>& taught_;
    int threshold_;
    struct Glyph {
        int ch;
        std::vector<int32_t> code;  // closed by -1
    };
    std::vector<Glyph> glyphs_;
    // Scores of a reference against every glyph, by (ch, taught, candidate).
    std::map<std::tuple<int, int, size_t>, std::vector<uint8_t>> rows_;
};

}  // namespace makeglyphs
