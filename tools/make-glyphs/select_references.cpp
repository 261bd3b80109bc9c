#include "tools/make-glyphs/select_references.h"

#include <cstdlib>

#include "textrecog/glyph_code.h"

namespace makeglyphs {

void CharPool::Score(int need) {
    const size_t n = candidates.size();
    std::vector<std::vector<int32_t>> codes(n);
    for (size_t i = 0; i < n; ++i) {
        codes[i] = candidates[i].code;
        codes[i].push_back(-1);
    }
    covers.assign(n, std::vector<bool>(n, false));
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j)
            covers[i][j] = drawn[j] && tk::GlyphScore(codes[j].data(), codes[i].data()) >= need;
    coverCount.assign(n, 0);
    chosen.clear();
}

void CharPool::Choose(int count) {
    const size_t n = candidates.size();
    std::vector<bool> used(n, false);
    for (int k = 0; k < count; ++k) {
        size_t best = n;
        long bestGain = -1;
        for (size_t i = 0; i < n; ++i) {
            if (used[i] || !referable[i]) continue;
            long gain = 0;
            for (size_t j = 0; j < n; ++j)
                if (covers[i][j]) gain += coverCount[j] == 0 ? 1000 : coverCount[j] == 1 ? 1 : 0;
            if (gain > bestGain) {
                bestGain = gain;
                best = i;
            }
        }
        if (best == n) break;
        used[best] = true;
        chosen.push_back(best);
        for (size_t j = 0; j < n; ++j) coverCount[j] += covers[best][j];
    }
}

size_t CharPool::Uncovered() const {
    size_t u = 0;
    for (size_t j = 0; j < coverCount.size(); ++j) u += drawn[j] && coverCount[j] == 0;
    return u;
}

int CharPool::Entries() const {
    int e = 0;
    for (size_t k : chosen) e += EntriesOf(candidates[k]);
    return e;
}

int TuneEntries(std::vector<CharPool>& pools, int fixedEntries, int target, bool keepCover) {
    int body = fixedEntries;
    for (const auto& p : pools) body += p.Entries();
    for (bool improved = true; improved && body != target;) {
        improved = false;
        for (CharPool& p : pools) {
            const size_t n = p.candidates.size();
            std::vector<bool> used(n, false);
            for (size_t k : p.chosen) used[k] = true;
            for (size_t& k : p.chosen) {
                if (body == target) break;
                size_t best = k;
                int bestGap = std::abs(body - target);
                for (size_t j = 0; j < n; ++j) {
                    if (used[j] || !p.referable[j]) continue;
                    int gap = std::abs(body - EntriesOf(p.candidates[k]) + EntriesOf(p.candidates[j]) - target);
                    if (gap >= bestGap) continue;
                    // Coverage may move but never shrink.
                    long lost = 0, gained = 0;
                    for (size_t g = 0; g < n; ++g) {
                        if (p.covers[k][g] && !p.covers[j][g] && p.coverCount[g] == 1) ++lost;
                        if (!p.covers[k][g] && p.covers[j][g] && p.coverCount[g] == 0) ++gained;
                    }
                    if (keepCover && gained < lost) continue;
                    bestGap = gap;
                    best = j;
                }
                if (best == k) continue;
                body += EntriesOf(p.candidates[best]) - EntriesOf(p.candidates[k]);
                for (size_t g = 0; g < n; ++g)
                    p.coverCount[g] += int(p.covers[best][g]) - int(p.covers[k][g]);
                used[k] = false;
                used[best] = true;
                k = best;
                improved = true;
            }
        }
    }
    return body;
}

}  // namespace makeglyphs
