/*
 * Picks each character's references and then refines the choice. Score and Choose work on one
 * character's pool, leaving in coverCount how many chosen references cover each candidate;
 * TuneEntries swaps references to approach a wanted length and keeps those counts in step.
 * SectionCheck then reads the drawn glyphs against all characters' references together, and its
 * Repair swaps references to lower the misreads. Repair changes chosen but not coverCount, so
 * steps that rely on the counts belong before it.
 */
#include "tools/make-glyphs/select_references.h"

#include <algorithm>
#include <cstdlib>

#include "textrecog/glyph_code.h"

namespace makeglyphs {

// Must run before Choose, which reads the matrix built here. It scores each drawn candidate
// against all candidates, so the work grows with the square of the pool, and it drops any earlier
// choice.
void CharPool::Score(int need) {
    const size_t n = candidates.size();
    std::vector<std::vector<int32_t>> codes(n);
    for (size_t i = 0; i < n; ++i) {
        codes[i] = candidates[i].code;
        // GlyphScore gets bare pointers without a length, so each code is closed with -1.
        codes[i].push_back(-1);
    }
    covers.assign(n, std::vector<bool>(n, false));
    // i is the reference and j the glyph being read. Columns of candidates that are not drawn stay
    // false, so they never add to a gain or a cover count.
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
            // A candidate covering 2 uncovered glyphs and 5 covered once gains 2005, ahead of one
            // with 1 and 900, which gains 1900.
            for (size_t j = 0; j < n; ++j)
                if (covers[i][j]) gain += coverCount[j] == 0 ? 1000 : coverCount[j] == 1 ? 1 : 0;
            // Starting from -1 lets a candidate with no gain be taken, so the count is still
            // filled once everything is covered. On a tie the lower index stays.
            if (gain > bestGain) {
                bestGain = gain;
                best = i;
            }
        }
        // No referable candidate is left, so chosen may end up shorter than count.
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
    // Each swap brings body strictly nearer to target, so the passes must come to an end, at the
    // target or when no swap helps.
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
                    // The gap after the swap: with body 100, target 103, k taking 40 entries and j
                    // 42, it falls from 3 to 1.
                    int gap = std::abs(body - EntriesOf(p.candidates[k]) + EntriesOf(p.candidates[j]) - target);
                    if (gap >= bestGap) continue;
                    // Coverage may move but never shrink.
                    long lost = 0, gained = 0;
                    for (size_t g = 0; g < n; ++g) {
                        // A count of 1 on a glyph k covers means k is its sole cover, so swapping
                        // k out for a j that misses it would uncover it.
                        if (p.covers[k][g] && !p.covers[j][g] && p.coverCount[g] == 1) ++lost;
                        if (!p.covers[k][g] && p.covers[j][g] && p.coverCount[g] == 0) ++gained;
                    }
                    // Only totals are compared: losing 2 and gaining 2 passes, losing 2 and
                    // gaining 1 does not.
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
                // k refers into p.chosen, so it is overwritten last, after the counts and flags
                // were updated from its old value. The released candidate may be picked again for
                // another slot.
                k = best;
                improved = true;
            }
        }
    }
    return body;
}

// taught is kept by reference and must outlive this object. Cached scores are keyed by candidate
// index, so the pools' candidates must keep their order and codes while it is in use; only chosen
// may change.
SectionCheck::SectionCheck(const std::vector<CharPool>& pools,
                           const std::vector<std::vector<std::vector<int32_t>>>& taught, int threshold)
    : taught_(taught), threshold_(threshold) {
    for (size_t c = 0; c < pools.size(); ++c)
        for (size_t k = 0; k < pools[c].candidates.size(); ++k) {
            if (!pools[c].drawn[k]) continue;
            glyphs_.push_back({int(c), pools[c].candidates[k].code});
            glyphs_.back().code.push_back(-1);
        }
}

std::vector<SectionCheck::Ref> SectionCheck::TableOrder(const std::vector<CharPool>& pools) const {
    std::vector<Ref> refs;
    for (size_t c = 0; c < pools.size(); ++c) {
        for (size_t t = 0; t < taught_[c].size(); ++t) refs.push_back({int(c), int(t), 0});
        // Sorting a copy leaves the slots of chosen in place, which Repair relies on when it puts
        // a slot back.
        std::vector<size_t> chosen = pools[c].chosen;
        std::sort(chosen.begin(), chosen.end());  // as the table is written
        for (size_t k : chosen) refs.push_back({int(c), -1, k});
    }
    return refs;
}

// Scores a reference against all glyphs the first time it is asked for and serves it from rows_
// afterwards, which keeps the many trial counts in Repair affordable. Scores are stored in a byte,
// so they must fit 0..255.
const std::vector<uint8_t>& SectionCheck::Row(const std::vector<CharPool>& pools, const Ref& r) {
    auto [it, fresh] = rows_.try_emplace(std::tuple{r.ch, r.taught, r.candidate});
    if (!fresh) return it->second;
    std::vector<int32_t> code = r.taught >= 0 ? taught_[size_t(r.ch)][size_t(r.taught)]
                                              : pools[size_t(r.ch)].candidates[r.candidate].code;
    code.push_back(-1);
    it->second.resize(glyphs_.size());
    for (size_t g = 0; g < glyphs_.size(); ++g)
        it->second[g] = uint8_t(tk::GlyphScore(glyphs_[g].code.data(), code.data()));
    return it->second;
}

size_t SectionCheck::Count(const std::vector<CharPool>& pools, const std::vector<Ref>& refs,
                           std::vector<int>* readAs) {
    std::vector<const std::vector<uint8_t>*> rows;
    // Pointers into rows_ stay valid while further rows are added, because std::map does not move
    // its elements.
    for (const Ref& r : refs) rows.push_back(&Row(pools, r));
    size_t wrong = 0;
    if (readAs) readAs->assign(glyphs_.size(), -1);
    for (size_t g = 0; g < glyphs_.size(); ++g) {
        int best = 0, read = -1;
        for (size_t i = 0; i < refs.size(); ++i) {
            const int score = (*rows[i])[g];
            // With threshold 75, scores of 74, 80 and 80 select the second reference: the first is
            // too low and the third only ties.
            if (score >= threshold_ && score > best) {
                best = score;
                read = refs[i].ch;
            }
        }
        if (readAs) (*readAs)[g] = read;
        // A glyph no reference reads keeps -1, which matches no character index, so it counts as
        // wrong too.
        wrong += read != glyphs_[g].ch;
    }
    return wrong;
}

size_t SectionCheck::Misreads(const std::vector<CharPool>& pools,
                              std::map<std::pair<int, int>, int>* wrong) {
    std::vector<int> readAs;
    const size_t n = Count(pools, TableOrder(pools), &readAs);
    // Counts are added to what the map already holds, so pass an empty one for a fresh tally.
    if (wrong)
        for (size_t g = 0; g < glyphs_.size(); ++g)
            if (readAs[g] != glyphs_[g].ch) ++(*wrong)[{glyphs_[g].ch, readAs[g]}];
    return n;
}

size_t SectionCheck::Repair(std::vector<CharPool>& pools) {
    constexpr size_t kTriedRenders = 32;
    std::vector<int> readAs;
    size_t now = Count(pools, TableOrder(pools), &readAs);
    for (bool improved = true; improved && now > 0;) {
        improved = false;
        for (size_t g = 0; g < glyphs_.size() && now > 0; ++g) {
            if (readAs[g] == glyphs_[g].ch) continue;
            CharPool& pool = pools[size_t(glyphs_[g].ch)];
            // The renders of its character that read it best.
            std::vector<std::pair<int, size_t>> best;
            for (size_t j = 0; j < pool.candidates.size(); ++j) {
                if (!pool.referable[j] ||
                    std::find(pool.chosen.begin(), pool.chosen.end(), j) != pool.chosen.end())
                    continue;
                std::vector<int32_t> code = pool.candidates[j].code;
                code.push_back(-1);
                const int score = tk::GlyphScore(glyphs_[g].code.data(), code.data());
                // The score is negated so that an ascending sort puts the best first, with the
                // lower index ahead on a tie.
                if (score >= threshold_) best.emplace_back(-score, j);
            }
            std::sort(best.begin(), best.end());
            if (best.size() > kTriedRenders) best.resize(kTriedRenders);
            // Starting at the current count means a swap must lower the misreads of the whole
            // section, not just fix this glyph. That also ends the outer loop, as now drops with
            // each swap.
            size_t bestCount = now, bestSlot = 0, bestRender = 0;
            for (const auto& [negScore, j] : best)
                for (size_t slot = 0; slot < pool.chosen.size(); ++slot) {
                    const size_t old = pool.chosen[slot];
                    // Tried in place and undone after counting. With no chosen references, as when
                    // taught ones fill the plan, there is no slot to try.
                    pool.chosen[slot] = j;
                    const size_t n = Count(pools, TableOrder(pools), nullptr);
                    pool.chosen[slot] = old;
                    if (n < bestCount) {
                        bestCount = n;
                        bestSlot = slot;
                        bestRender = j;
                    }
                }
            if (bestCount < now) {
                pool.chosen[bestSlot] = bestRender;
                // The recount refreshes readAs, so later glyphs in this pass are judged against
                // the new references.
                now = Count(pools, TableOrder(pools), &readAs);
                improved = true;
            }
        }
    }
    return now;
}

}  // namespace makeglyphs
