/*
 * Reduces a rendered coverage mask to run lengths in one pass: threshold the blended colours, find
 * the ink's bounding box, then code each row inside it. A mask that breaks a rule along the way is
 * rejected, and out is written only on success.
 */
#include "tools/make-glyphs/glyph_cut.h"

#include <cmath>
#include <cstdlib>

namespace makeglyphs {

bool CutGlyphFrom(const std::vector<uint8_t>& alpha, int width, int height, int full,
                  const FontPlan& plan, CutGlyph& out, int channels) {
    auto channel = [](uint32_t rgb, int shift) { return int((rgb >> shift) & 0xFF); };
    std::vector<uint8_t> ink(size_t(width) * height, 0);
    bool any = false;
    for (size_t i = 0; i < ink.size(); ++i) {
        bool in = true;
        for (int c = 0; c < 3; ++c) {
            const int shift = 16 - 8 * c;  // red, green, blue
            // With one channel the same coverage blends all three colours.
            const uint8_t a = alpha[i * channels + (channels == 3 ? c : 0)];
            int p = channel(plan.paper, shift), k = channel(plan.ink, shift);
            // For paper 255, ink 35, full 255 and tolerance 15, coverage 240 blends to 48, 13 from
            // the ink, and counts; 230 blends to 57, 22 away, and does not.
            int v = int(std::lround(p + double(k - p) * a / full));
            if (std::abs(v - k) > plan.tolerance) in = false;
        }
        ink[i] = in;
        any |= in;
    }
    if (!any) return false;

    auto columnInk = [&](int x) {
        for (int y = 0; y < height; ++y)
            if (ink[size_t(y) * width + x]) return true;
        return false;
    };
    int first = -1, last = -1;
    for (int x = 0; x < width; ++x) {
        if (!columnInk(x)) continue;
        if (first == -1) first = x;
        else if (last != x - 1) return false;  // a blank column would split it
        last = x;
    }
    int top = -1, bottom = -1;
    for (int y = 0; y < height; ++y)
        for (int x = first; x <= last; ++x)
            if (ink[size_t(y) * width + x]) {
                if (top == -1) top = y;
                bottom = y;
                break;
            }

    CutGlyph g;
    g.rows = bottom - top + 1;
    // The ink columns plus one blank on each side: ink in columns 4 to 9 gives width 8.
    g.width = last - first + 3;
    if (g.rows < plan.rowMin || g.rows > plan.rowMax || g.width < plan.widthMin ||
        g.width > plan.widthMax)
        return false;
    for (int y = top; y <= bottom; ++y) {
        bool kind = false;
        int run = 1;  // the blank column on the left
        // Going one column past the ink adds the right-hand blank to the last run. Ink columns
        // 1,1,0,0,1 come out as 1,2,2,1,1 and the closing 0; a blank row inside the glyph is a
        // single run of the full width.
        for (int x = first; x <= last + 1; ++x) {
            bool here = x <= last && ink[size_t(y) * width + x];
            if (here != kind) {
                g.code.push_back(run);
                run = 0;
                kind = here;
            }
            ++run;
        }
        g.code.push_back(run);
        g.code.push_back(0);
    }
    for (int32_t r : g.code)
        if (r > 29) return false;
    out = std::move(g);
    return true;
}

}  // namespace makeglyphs
