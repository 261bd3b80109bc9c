/*
 * Holds the glyph table to known facts about its fonts. kSections drives two tests: one walks the
 * raw table from closing mark to closing mark, the other fetches each font through FindGlyphFont
 * and measures its references row by row. The remaining tests pin one known shape and the mapping
 * between codes and characters.
 */
#include "textrecog/glyph_table.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "textrecog/glyph_font.h"

namespace tk {
namespace {

// Both ends of each range are allowed. The counts are compared as whole maps, so a character left
// out here must have no reference at all, such as '0' in font 2004.
struct SectionShape {
    int id, threshold;
    int rowMin, rowMax, widthMin, widthMax;
    std::map<char, int> references;
};

const SectionShape kSections[] = {
    {2001, 75, 9, 13, 6, 10,
     {{'0', 5}, {'1', 9}, {'2', 5}, {'3', 5}, {'4', 6}, {'5', 7}, {'6', 6}, {'7', 5}, {'8', 5}, {'9', 6}}},
    {2002, 65, 21, 28, 10, 31,
     {{'1', 5}, {'2', 8}, {'3', 8}, {'4', 9}, {'5', 9}, {'6', 6}, {'7', 7}, {'8', 8}, {'9', 7}, {'*', 9}}},
    {2004, 55, 13, 22, 5, 14,
     {{'1', 27}, {'2', 41}, {'3', 42}, {'4', 27}, {'5', 35}, {'6', 37}, {'7', 31}, {'8', 57}, {'9', 31}}},
    {2007, 75, 16, 21, 7, 13,
     {{'1', 2}, {'2', 3}, {'3', 4}, {'4', 7}, {'5', 3}, {'6', 3}, {'7', 2}, {'8', 4}, {'9', 3}}},
    {2005, 75, 12, 12, 11, 12,
     {{'0', 1}, {'1', 1}, {'2', 1}, {'3', 1}, {'4', 1}, {'5', 1}, {'6', 1}, {'7', 1}, {'8', 1}, {'9', 1}}},
    {2006, 75, 10, 10, 8, 11,
     {{'0', 1}, {'1', 1}, {'2', 1}, {'3', 1}, {'4', 1}, {'5', 1}, {'6', 1}, {'7', 1}, {'8', 1}, {'9', 1}}},
};

TEST(GlyphTable, HoldsTheSixSectionsInOrder) {
    const auto table = GlyphTable();
    size_t at = 0;
    for (const SectionShape& s : kSections) {
        SCOPED_TRACE("font " + std::to_string(s.id));
        // Keeps the three reads below in range; a table cut short stops the test here.
        ASSERT_LT(at + 3, table.size());
        EXPECT_EQ(table[at], s.id);
        EXPECT_EQ(table[at + 1], s.threshold);
        EXPECT_EQ(table[at + 2], 0);
        while (at < table.size() && table[at] != kGlyphSectionEnd) ++at;
        ++at;  // past the closing 2000
    }
    // Extra entries leave at short of the size, and a last section without its closing mark leaves
    // it one beyond, so both fail.
    EXPECT_EQ(at, table.size());
}

TEST(GlyphTable, ReferencesKeepToTheirFontsShape) {
    for (const SectionShape& s : kSections) {
        SCOPED_TRACE("font " + std::to_string(s.id));
        GlyphFont font;
        ASSERT_TRUE(FindGlyphFont(GlyphTable(), s.id, font));
        EXPECT_EQ(font.threshold, s.threshold);
        std::map<char, int> counts;
        for (const GlyphReference& ref : font.references) {
            ++counts[ref.character];
            int rows = 0;
            const int32_t* p = ref.runs;
            // Positive values are run lengths, 0 closes a row and a negative value closes the
            // reference. The row 4, 3, 1, 0 has width 8 from 3 runs.
            while (*p >= 0) {
                int width = 0, runs = 0;
                for (; *p > 0; ++p, ++runs) {
                    EXPECT_LE(*p, 29);
                    width += *p;
                }
                EXPECT_EQ(runs % 2, 1) << "a row starts and ends with background";
                EXPECT_GE(width, s.widthMin);
                EXPECT_LE(width, s.widthMax);
                ++rows;
                ++p;  // the row's 0
            }
            EXPECT_GE(rows, s.rowMin);
            EXPECT_LE(rows, s.rowMax);
        }
        EXPECT_EQ(counts, s.references);
    }
}

TEST(GlyphTable, KnowsTheDarkFontsSevenOfThirteenRows) {
    std::vector<int32_t> seven;
    auto row = [&](std::vector<int32_t> runs, int times) {
        for (int i = 0; i < times; ++i) {
            seven.insert(seven.end(), runs.begin(), runs.end());
            seven.push_back(0);
        }
    };
    row({4, 3, 1}, 4);
    row({3, 3, 2}, 3);
    row({3, 2, 3}, 1);
    row({2, 2, 4}, 4);
    row({1, 2, 5}, 1);
    // The rows number 4 + 3 + 1 + 4 + 1 = 13, each 8 wide. The closing -7 is compared too, so a
    // shape that merely begins with these rows does not match.
    seven.push_back(-7);
    GlyphFont font;
    ASSERT_TRUE(FindGlyphFont(GlyphTable(), 2004, font));
    bool found = false;
    for (const GlyphReference& ref : font.references)
        found |= std::equal(seven.begin(), seven.end(), ref.runs);
    EXPECT_TRUE(found);
}

TEST(GlyphTable, CharacterCodes) {
    EXPECT_EQ(GlyphCharacter(-9999), '0');
    EXPECT_EQ(GlyphCharacter(-1), '1');
    EXPECT_EQ(GlyphCharacter(-9), '9');
    EXPECT_EQ(GlyphCharacter(-42), '*');
    for (char c : std::string("0123456789*")) EXPECT_EQ(GlyphCharacter(GlyphCodeOf(c)), c);
}

}  // namespace
}  // namespace tk
