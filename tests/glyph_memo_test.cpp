/*
 * Pins the rule that remembered characters come back only for the exact font, mode and code they
 * were kept under. One test changes a single part of the key at a time; the other overfills the
 * memo and checks its answers against a map. Forgetting is allowed, a wrong character is not.
 */
#include "textrecog/glyph_memo.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

namespace tk {
namespace {

std::vector<int32_t> RandomCode(std::mt19937& rng, size_t length) {
    std::vector<int32_t> code(length);
    for (int32_t& v : code) v = int32_t(rng() % 12);
    // Needs a length of 1 or more, since back() on an empty vector is undefined. The other values
    // are 0 to 11, so -1 stands only at the end.
    code.back() = -1;
    return code;
}

TEST(GlyphMemo, AnswersOnlyTheSameCodeInTheSameFontAndMode) {
    GlyphMemo memo;
    const std::vector<int32_t> code{3, 4, 0, 2, 0, -1};
    EXPECT_FALSE(memo.Recall(2004, false, code));
    memo.Keep(2004, false, code, '7');
    EXPECT_EQ(memo.Recall(2004, false, code), '7');
    EXPECT_FALSE(memo.Recall(2007, false, code));
    EXPECT_FALSE(memo.Recall(2004, true, code));
    EXPECT_FALSE(memo.Recall(2004, false, std::vector<int32_t>{3, 4, 0, 2, 0}));
    EXPECT_FALSE(memo.Recall(2004, false, std::vector<int32_t>{3, 4, 0, 3, 0, -1}));

    const std::vector<int32_t> huge(GlyphMemo::kMaxCode + 1, 1);
    memo.Keep(2004, false, huge, '1');
    EXPECT_FALSE(memo.Recall(2004, false, huge));
}

// Far more shapes than slots: whatever is answered is what was kept for
// that very code, never another's character.
TEST(GlyphMemo, NeverAnswersWithAnotherCodesCharacter) {
    GlyphMemo memo;
    std::mt19937 rng(5);
    std::map<std::vector<int32_t>, char> kept;
    for (int i = 0; i < 4000; ++i) {
        const std::vector<int32_t> code = RandomCode(rng, 2 + rng() % 10);
        const char c = char('0' + rng() % 10);
        memo.Keep(2004, false, code, c);
        kept[code] = c;
    }
    int answered = 0;
    for (const auto& [code, c] : kept)
        if (const auto got = memo.Recall(2004, false, code)) {
            ++answered;
            EXPECT_EQ(*got, c);
        }
    // Without this, a memo that answered nothing would pass.
    EXPECT_GT(answered, int(GlyphMemo::kSlots) / 2);
}

}  // namespace
}  // namespace tk
