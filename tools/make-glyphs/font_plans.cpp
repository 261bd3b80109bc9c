/*
 * Builds the fixed list of font settings that steers the generator. The list is made on the first
 * call and handed out by reference afterwards, so pointers into it stay good for the rest of the
 * run.
 */
#include "tools/make-glyphs/font_plans.h"

namespace makeglyphs {
namespace {

std::vector<CharPlan> Digits(const char* chars, std::initializer_list<int> counts) {
    std::vector<CharPlan> out;
    auto n = counts.begin();
    // The end of counts is not checked, so it must hold at least one number per character. "12"
    // with {5, 9} gives '1' five references and '2' nine.
    for (const char* c = chars; *c; ++c, ++n) out.push_back({*c, uint32_t(*c), *n});
    return out;
}

}  // namespace

const std::vector<FontPlan>& FontPlans() {
    // Dark digits: 0x232223 on white, tolerance 15. Light digits: 0xEFEFEF
    // on black, tolerance 25. The star of the light font is a filled star.
    static const std::vector<FontPlan> plans = [] {
        std::vector<FontPlan> p;
        // Values are positional, in the order of FontPlan's fields. Widths include a blank column
        // on each side, so 6..10 admits 4 to 8 ink columns.
        p.push_back({2001, 75, "DejaVuSans-Bold.ttf", 0.85, 0x232223, 0xFFFFFF, 15, 9, 13, 6, 10,
                     3195, {10, 12, 13},
                     Digits("0123456789", {5, 9, 5, 5, 6, 7, 6, 5, 5, 6})});
        FontPlan light{2002, 65, "DejaVuSans-Bold.ttf", 1.0, 0xEFEFEF, 0x000000, 25, 21, 28, 10,
                       31, 8814, {23, 25, 28},
                       Digits("123456789", {5, 8, 8, 9, 9, 6, 7, 8, 7})};
        // Digits renders each character from its own code, so the star, kept as '*' but rendered
        // from 0x2605, is added by hand.
        light.chars.push_back({'*', 0x2605, 9});
        p.push_back(light);
        p.push_back({2004, 55, "DejaVuSansCondensed-Bold.ttf", 0.78, 0x232223, 0xFFFFFF, 15, 13,
                     22, 5, 14, 30574, {18, 19, 20, 21, 22},
                     Digits("123456789", {27, 41, 42, 27, 35, 37, 31, 57, 31})});
        p.push_back({2007, 75, "DejaVuSans-Bold.ttf", 0.9, 0x232223, 0xFFFFFF, 15, 16, 21, 7, 13,
                     2613, {17}, Digits("123456789", {2, 3, 4, 7, 3, 3, 2, 4, 3})});
        p.push_back({2005, 75, "DejaVuSansMono-Bold.ttf", 1.2, 0x232223, 0xFFFFFF, 15, 12, 12, 11,
                     12, 524, {12}, Digits("0123456789", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1})});
        p.push_back({2006, 75, "DejaVuSansMono-Bold.ttf", 1.0, 0x232223, 0xFFFFFF, 15, 10, 10, 8,
                     11, 474, {10}, Digits("0123456789", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1})});
        return p;
    }();
    return plans;
}

}  // namespace makeglyphs
