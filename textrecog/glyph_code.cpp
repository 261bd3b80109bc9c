#include "textrecog/glyph_code.h"

#include <algorithm>
#include <cstdio>

namespace tk {

GlyphCode BuildGlyphCode(const Bitmap& glyph, ColorWord background) {
    GlyphCode code;
    BuildGlyphCode(glyph, background, code);
    return code;
}

void BuildGlyphCode(const Bitmap& glyph, ColorWord background, GlyphCode& code) {
    code.runs.clear();
    code.inkTotal = 0;
    const uint8_t b = BlueOf(background), g = GreenOf(background), r = RedOf(background);
    const int w = glyph.Width();
    code.runs.reserve(size_t(glyph.Height()) * 6 + 1);
    for (int y = 0; y < glyph.Height(); ++y) {
        const uint8_t* p = glyph.Row(y);
        bool ink = false;  // every row starts with a (possibly empty) background run
        int run = 0;
        for (int x = 0; x < w; ++x, p += 3) {
            bool here = !(p[0] == b && p[1] == g && p[2] == r);
            if (here != ink && run > 0) {
                code.runs.push_back(run);
                if (ink) code.inkTotal += run;
                run = 0;
            }
            ink = here;
            ++run;
        }
        if (run > 0) {
            code.runs.push_back(run);
            if (ink) code.inkTotal += run;
        }
        code.runs.push_back(0);
    }
    code.runs.push_back(-1);
}

namespace {

// A cursor over the runs of one row: the length left of the current run
// and whether that run is ink. Runs alternate, starting with background.
struct RowCursor {
    const int32_t* p;
    int left;
    bool ink;

    explicit RowCursor(const int32_t* row) : p(row), left(*row > 0 ? *row : 0), ink(false) {}
    // Steps to the next run of the row; left stays 0 at the row's end.
    void Next() {
        ++p;
        if (*p > 0) {
            left = *p;
            ink = !ink;
        } else {
            left = 0;
        }
    }
    // Adds the rest of the row's ink to total and stops on the row's 0.
    void Drain(int& total) {
        while (left > 0) {
            if (ink) total += left;
            Next();
        }
    }
};

}  // namespace

bool GlyphRowMasks(const int32_t* code, std::vector<uint64_t>& masks) {
    while (*code >= 0) {
        uint64_t mask = 0;
        int x = 0;
        bool ink = false;
        for (; *code > 0; ++code, ink = !ink) {
            if (x + *code > 64) return false;
            if (ink) mask |= (*code == 64 ? ~uint64_t(0) : ((uint64_t(1) << *code) - 1)) << x;
            x += *code;
        }
        masks.push_back(mask);
        ++code;  // the row's 0
    }
    return true;
}

int GlyphScore(const int32_t* g, const int32_t* r) {
    int overlap = 0, inkG = 0, inkR = 0;
    // Paired rows.
    while (*g >= 0 && *r >= 0) {
        RowCursor a(g), b(r);
        while (a.left > 0 && b.left > 0) {
            int n = std::min(a.left, b.left);
            if (a.ink) {
                inkG += n;
                if (b.ink) overlap += n;
            }
            if (b.ink) inkR += n;
            a.left -= n;
            b.left -= n;
            if (a.left == 0) a.Next();
            if (b.left == 0) b.Next();
        }
        a.Drain(inkG);
        b.Drain(inkR);
        g = a.p + 1;
        r = b.p + 1;
    }
    // Rows of the longer code without a partner.
    while (*g >= 0) {
        RowCursor a(g);
        a.Drain(inkG);
        g = a.p + 1;
    }
    while (*r >= 0) {
        RowCursor b(r);
        b.Drain(inkR);
        r = b.p + 1;
    }
    return GlyphScoreOf(overlap, std::max(inkG, inkR));
}

namespace {

int MaskOverlapPlain(const uint64_t* glyph, const uint64_t* reference, size_t rows) {
    int overlap = 0;
    for (size_t i = 0; i < rows; ++i) overlap += InkCount(glyph[i] & reference[i]);
    return overlap;
}

#if defined(__x86_64__) || defined(__i386__)
// The same with the processor's bit count: every glyph read is scored
// against each reference of its font, and this is most of the work.
__attribute__((target("popcnt"))) int MaskOverlapPopcnt(const uint64_t* glyph,
                                                        const uint64_t* reference, size_t rows) {
    int overlap = 0;
    for (size_t i = 0; i < rows; ++i) overlap += __builtin_popcountll(glyph[i] & reference[i]);
    return overlap;
}

bool CpuHasPopcnt() {
    static const bool popcnt = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("popcnt") != 0;
    }();
    return popcnt;
}
#endif

int MaskOverlap(const uint64_t* glyph, const uint64_t* reference, size_t rows) {
#if defined(__x86_64__) || defined(__i386__)
    if (CpuHasPopcnt()) return MaskOverlapPopcnt(glyph, reference, rows);
#endif
    return MaskOverlapPlain(glyph, reference, rows);
}

}  // namespace

int GlyphMaskScore(const uint64_t* glyph, size_t glyphRows, int glyphInk,
                   const uint64_t* reference, size_t referenceRows, int referenceInk) {
    const int overlap = MaskOverlap(glyph, reference, std::min(glyphRows, referenceRows));
    return GlyphScoreOf(overlap, std::max(glyphInk, referenceInk));
}

int GlyphInkTotal(const int32_t* r) {
    int ink = 0;
    while (*r >= 0) {
        RowCursor b(r);
        b.Drain(ink);
        r = b.p + 1;
    }
    return ink;
}

std::string DescribeGlyphCode(const GlyphCode& code) {
    std::string text = ",";
    char buf[16];
    for (size_t i = 0; i + 1 < code.runs.size(); ++i) {
        bool lastRowEnd = code.runs[i] == 0 && code.runs[i + 1] == -1;
        std::snprintf(buf, sizeof buf, lastRowEnd ? "%d,-1" : "%d,", code.runs[i]);
        text += buf;
    }
    return text;
}

}  // namespace tk
