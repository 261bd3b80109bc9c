/*
 * Turns an area of a window into text in one pass from left to right. ReadText captures the area
 * and isolates its colours, then alternates the two column scans to cut out glyphs, and
 * ClassifyGlyph answers each from the memo or by scoring it against the current font. The working
 * bitmaps, code and masks are members that the next reading overwrites, so one object cannot serve
 * two readings at once.
 */
#include "textrecog/text_recog.h"

#include <algorithm>
#include <optional>

#include "imaging/capture.h"
#include "imaging/color_tests.h"
#include "textrecog/glyph_code.h"
#include "textrecog/glyph_table.h"

namespace tk {
namespace {

// Whether column x holds a pixel exactly equal to ink, read from the
// picture's buffer.
bool ColumnHasInk(const Bitmap& picture, int x, int height, ColorWord ink) {
    if (x < 0 || x >= picture.Width()) return false;
    const uint8_t b = BlueOf(ink), g = GreenOf(ink), r = RedOf(ink);
    height = std::min(height, picture.Height());
    // Skips the rows below the scanned height: with 20 rows and height 15, p starts 5 rows in, at
    // y = 14 from the top.
    const int stride = picture.Stride();
    // Walk the column in memory order: the bottom row comes first.
    const uint8_t* p = picture.Data() + size_t(picture.Height() - height) * stride + 3 * x;
    for (int y = 0; y < height; ++y, p += stride)
        if (p[0] == b && p[1] == g && p[2] == r) return true;
    return false;
}

}  // namespace

TextRecog::TextRecog(const PixelSource& source, DebugLog& log, GlyphDumpState& dumps)
    : TextRecog(source, log, dumps, GlyphTable()) {}

TextRecog::TextRecog(const PixelSource& source, DebugLog& log, GlyphDumpState& dumps,
                     std::span<const int32_t> table)
    : source_(source), log_(log), dumps_(dumps), table_(table) {}

void TextRecog::SetSource(WindowId window, int fontId) {
    window_ = window;
    fontId_ = fontId;
}

// With columns 0 to 2 blank and ink at 3, a start of 0 gives 2, so the result is itself a blank
// column and never less than start.
int TextRecog::FindGlyphStart(const Bitmap& picture, const Rect& area, int start,
                              ColorWord ink) const {
    const int W = area.Width(), H = area.Height();
    bool metBlank = false;
    for (int x = std::max(start, 0); x < W; ++x) {
        bool hasInk = ColumnHasInk(picture, x, H, ink);
        if (!metBlank) {
            metBlank = !hasInk;
        } else if (hasInk) {
            return x - 1;
        }
    }
    return -1;
}

int TextRecog::FindGlyphEnd(const Bitmap& picture, const Rect& area, int start,
                            ColorWord ink) const {
    const int W = area.Width(), H = area.Height();
    for (int x = std::max(start, 0); x < W; ++x)
        if (!ColumnHasInk(picture, x, H, ink)) return x;
    return -1;
}

// Sections are indexed on first use. The pointer leads into fonts_, so a later call that adds a
// font can invalidate it.
const GlyphFont* TextRecog::CurrentFont() {
    for (const auto& f : fonts_)
        if (f.id == fontId_) return &f;
    GlyphFont font;
    if (!FindGlyphFont(table_, fontId_, font)) return nullptr;
    fonts_.push_back(std::move(font));
    return &fonts_.back();
}

char TextRecog::ClassifyGlyph(const Bitmap& glyph, ColorWord /*ink*/, ColorWord background,
                              int /*tolerance*/, bool dump) {
    const GlyphFont* font = CurrentFont();
    if (!font) return '.';  // a font the table does not know reads nothing
    GlyphCode& code = code_;
    BuildGlyphCode(glyph, background, code);
    // The mode is part of the key because it changes the minimum score. A remembered '.' is
    // returned too, so ReadText still passes repeats to the dump.
    if (const std::optional<char> known = memo_.Recall(fontId_, dump, code.runs)) return *known;
    std::vector<uint64_t>& rows = rows_;
    rows.clear();
    // False for a glyph wider than 64 pixels in some row; the partial masks are then ignored and
    // GlyphScore walks the runs instead.
    const bool masked = GlyphRowMasks(code.runs.data(), rows);
    const int minimum = dump ? 100 : font->threshold;
    int bestScore = 0;
    char best = '.';
    for (const GlyphReference& ref : font->references) {
        // A reference whose ink total alone keeps it from beating the best
        // so far (or from reaching the minimum) cannot change the result.
        const int bound = GlyphScoreBound(code.inkTotal, ref.inkTotal);
        // Ink totals of 30 and 40 cap the score at 75, so the reference is skipped once the best
        // is 75 or when the minimum is 80.
        if (bound < minimum || bound <= bestScore) continue;
        const int score =
            masked && ref.rows >= 0
                ? GlyphMaskScore(rows.data(), rows.size(), code.inkTotal,
                                 font->rowMasks.data() + ref.firstRow, size_t(ref.rows), ref.inkTotal)
                : GlyphScore(code.runs.data(), ref.runs);
        // The strict comparison keeps the earlier of equal references, and a score of 0 never
        // wins, even with a threshold of 0.
        if (score >= minimum && score > bestScore) {
            bestScore = score;
            best = ref.character;
        }
    }
    memo_.Keep(fontId_, dump, code.runs, best);
    return best;
}

std::string TextRecog::ReadText(std::string& out, int left, int top, int right, int bottom,
                                ColorWord a, ColorWord b, bool dump, int tolerance, int gap,
                                bool trim, bool invert) {
    const Rect area{left, top, right, bottom};
    const int H = area.Height();

    Bitmap& picture = picture_;
    CaptureArea(source_, window_, left, top, right, bottom, capture_, false);
    IsolateColor(capture_, a, b, picture, tolerance);
    const ColorWord ink = invert ? b : a;
    const ColorWord paper = invert ? a : b;

    out.clear();
    int u = 0;
    // Each pass resumes at s + 1 or later, and s is never below u, so the loop ends even with a
    // negative gap.
    for (;;) {
        const int s = FindGlyphStart(picture, area, u, ink);
        if (s == -1) break;
        const int e = FindGlyphEnd(picture, area, s + 1, ink);
        // A glyph needs a blank column after it inside the area; ink reaching the last column ends
        // the reading without adding a character.
        if (e == -1) break;

        // The full height stands unless both row searches succeed.
        int t = 0, bRow = H - 1;
        if (trim) {
            Point first, last;
            // The area's last row is left out of the row search.
            if (FindColorPixel(picture, ink, 0, first, s, 0, e, H - 1, 1, 0, false) &&
                FindColorPixel(picture, ink, 0, last, s, 0, e, H - 1, 1, 1, false)) {
                t = first.y;
                bRow = last.y;
            }
        }
        Bitmap& glyph = glyph_;
        CopyBitmapArea(picture, s, t, e, bRow, glyph);
        char c = ClassifyGlyph(glyph, ink, paper, tolerance, dump);
        if (c == '.' && dump) DumpUnknownGlyph(glyph, ink, paper, tolerance, DumpPrefix());
        out += c;

        // Never step back onto the glyph just read, whatever the gap.
        u = std::max(e - 1 + gap, s + 1);
    }
    return out;
}

int TextRecog::TextToNumber(const std::string& text) {
    static const std::string digits = "0123456789";
    int value = 0;
    for (char c : text) {
        size_t d = digits.find(c);
        // Unsigned arithmetic makes long digit strings wrap instead of overflowing a signed int:
        // "4294967297" gives 1.
        if (d != std::string::npos) value = int(unsigned(value) * 10u + unsigned(d));
    }
    return !text.empty() && text[0] == '-' ? int(0u - unsigned(value)) : value;
}

}  // namespace tk
