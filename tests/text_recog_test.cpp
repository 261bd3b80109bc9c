#include "textrecog/text_recog.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "app/context.h"
#include "imaging/color_tests.h"
#include "platform/sim/sim_platform.h"
#include "textrecog/glyph_code.h"

namespace tk {
namespace {

constexpr ColorWord kInk = Rgb(0x232223);
constexpr ColorWord kPaper = Rgb(0xFFFFFF);

// A picture drawn from text: '#' is ink, anything else paper.
Bitmap Art(const std::vector<std::string>& rows, ColorWord ink = kInk, ColorWord paper = kPaper) {
    Bitmap b(int(rows[0].size()), int(rows.size()));
    b.Fill(paper);
    for (int y = 0; y < int(rows.size()); ++y)
        for (int x = 0; x < int(rows[y].size()); ++x)
            if (rows[y][x] == '#') b.SetPixel(x, y, ink);
    return b;
}

// Small tables written out by hand. A bar: one ink column, three rows.
// An ell: the bar with a foot.
const std::vector<int32_t> kBarAndEll = {
    2004, 55, 0,
    1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 0, -1,            // '1': the bar
    1, 1, 2, 0, 1, 1, 2, 0, 1, 2, 1, 0, -2,            // '2': the ell
    2000,
    2007, 75, 0,
    1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1, 0, -7,  // '7': a thick bar of four rows
    2000,
};

class TextRecogTest : public ::testing::Test {
protected:
    TextRecogTest() {
        auto files = std::make_unique<sim::MemoryFiles>();
        files_ = files.get();
        platform_.SetFiles(std::move(files));
        platform_.SetProgramPath("C:\\Games\\Release\\Ticketeer.exe");
        game_ = platform_.AddWindow(Rect{0, 0, 100, 100});
        ctx_.debugLog.SetPath("C:\\Norvane\\DebugLog.txt");
    }

    // Reads the whole stored picture, with the settings of the dark digits.
    std::string Read(TextRecog& recog, bool dump = false, int gap = 1, bool trim = true) {
        std::string out;
        const Bitmap& s = ctx_.storedCapture;
        return recog.ReadText(out, 0, 0, s.Width() - 1, s.Height() - 1, kInk, kPaper, dump, 15,
                              gap, trim, false);
    }

    sim::SimPlatform platform_{64, 64};
    Context ctx_{platform_};
    sim::MemoryFiles* files_ = nullptr;
    WindowId game_ = kNoWindow;
};

TEST_F(TextRecogTest, GlyphsSeparatedByOneBlankColumnShareIt) {
    ctx_.storedCapture = Art({
        ".#.#...",
        ".#.#...",
        ".#.##..",
        ".......",
    });
    TextRecog recog(ctx_.Pixels(), ctx_.debugLog, ctx_.glyphDumps, kBarAndEll);
    recog.SetSource(game_, 2004);
    const Bitmap& p = ctx_.storedCapture;
    Rect area{0, 0, p.Width() - 1, p.Height() - 1};
    EXPECT_EQ(recog.FindGlyphStart(p, area, 0, kInk), 0);
    EXPECT_EQ(recog.FindGlyphEnd(p, area, 1, kInk), 2);
    EXPECT_EQ(recog.FindGlyphStart(p, area, 2, kInk), 2);  // column 2 again, for the second glyph

    EXPECT_EQ(Read(recog, false, 1), "12");
    EXPECT_EQ(Read(recog, false, 0), "12");
    // A gap that reaches past the second glyph's start skips it.
    EXPECT_EQ(Read(recog, false, 3), "1");
    // A gap that points back never rereads the glyph just read.
    EXPECT_EQ(Read(recog, false, -10), "12");
}

TEST_F(TextRecogTest, EdgeGlyphsAreNotRead) {
    TextRecog recog(ctx_.Pixels(), ctx_.debugLog, ctx_.glyphDumps, kBarAndEll);
    recog.SetSource(game_, 2004);
    struct Case {
        const char* what;
        std::vector<std::string> art;
        const char* text;
    } cases[] = {
        {"a glyph in the first column is passed over",
         {"#..#.", "#..#.", "#..#.", "....."}, "1"},
        {"a glyph cut by the right edge ends the reading",
         {".#..#", ".#..#", ".#..#", "....."}, "1"},
        {"an area without ink reads nothing", {"....", "....", "...."}, ""},
    };
    for (const Case& c : cases) {
        ctx_.storedCapture = Art(c.art);
        EXPECT_EQ(Read(recog), c.text) << c.what;
    }
}

TEST_F(TextRecogTest, TrimNeverLooksAtTheAreasLastRow) {
    TextRecog recog(ctx_.Pixels(), ctx_.debugLog, ctx_.glyphDumps, kBarAndEll);
    recog.SetSource(game_, 2004);
    // The bar over a blank row and stray ink in the last row: trimmed to
    // the bar's three rows, it is a perfect '1'.
    ctx_.storedCapture = Art({".#.", ".#.", ".#.", "...", ".#."});
    EXPECT_EQ(Read(recog, /*dump=*/true), "1");
    // Untrimmed, the blank and stray rows take it below a perfect match.
    EXPECT_EQ(Read(recog, /*dump=*/true, 1, /*trim=*/false), ".");
    // Ink only in the last row is not found by the row search; the glyph is
    // then read untrimmed.
    ctx_.storedCapture = Art({"...", "...", ".#."});
    EXPECT_EQ(Read(recog), ".");
}

TEST_F(TextRecogTest, InvertReadsTheBackgroundAsInk) {
    TextRecog recog(ctx_.Pixels(), ctx_.debugLog, ctx_.glyphDumps, kBarAndEll);
    recog.SetSource(game_, 2004);
    // Paper-coloured bar on an ink field.
    ctx_.storedCapture = Art({"#.#", "#.#", "#.#", "###"}, kInk, kPaper);
    std::string out;
    recog.ReadText(out, 0, 0, 2, 3, kInk, kPaper, false, 15, 1, true, /*invert=*/true);
    EXPECT_EQ(out, "1");
}

// Glyph pictures for the classifier: n rows of a full-width ink block.
Bitmap Block(int width, const std::vector<int>& inkPerRow) {
    std::vector<std::string> rows;
    for (int ink : inkPerRow) rows.push_back("." + std::string(ink, '#') + std::string(width - ink, '.') + ".");
    return Art(rows);
}

TEST_F(TextRecogTest, ThresholdIsInclusive) {
    // Reference: ten rows of ten ink pixels (ink 100).
    std::vector<int32_t> table = {2004, 55, 0};
    for (int i = 0; i < 10; ++i) table.insert(table.end(), {1, 10, 1, 0});
    table.insert(table.end(), {-5, 2000});
    TextRecog recog(ctx_.Pixels(), ctx_.debugLog, ctx_.glyphDumps, table);
    recog.SetSource(game_, 2004);
    // Five full rows and one of five: overlap 55 of 100.
    EXPECT_EQ(recog.ClassifyGlyph(Block(10, {10, 10, 10, 10, 10, 5}), kInk, kPaper, 15, false), '5');
    // ... of four: 54.
    EXPECT_EQ(recog.ClassifyGlyph(Block(10, {10, 10, 10, 10, 10, 4}), kInk, kPaper, 15, false), '.');
}

TEST_F(TextRecogTest, EqualScoresKeepTheEarlierReference) {
    // Two different characters with the same code, and a third that is a
    // better match further down.
    std::vector<int32_t> table = {2004, 55, 0,
                                  1, 2, 1, 0, 1, 2, 1, 0, -3,
                                  1, 2, 1, 0, 1, 2, 1, 0, -8,
                                  2000};
    TextRecog first(ctx_.Pixels(), ctx_.debugLog, ctx_.glyphDumps, table);
    first.SetSource(game_, 2004);
    const Bitmap glyph = Block(2, {2, 2});
    EXPECT_EQ(first.ClassifyGlyph(glyph, kInk, kPaper, 15, false), '3');

    table.insert(table.end() - 1, {1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1, 0, -6});
    TextRecog later(ctx_.Pixels(), ctx_.debugLog, ctx_.glyphDumps, table);
    later.SetSource(game_, 2004);
    EXPECT_EQ(later.ClassifyGlyph(Block(2, {2, 2, 2}), kInk, kPaper, 15, false), '6');
}

TEST_F(TextRecogTest, ScoresAGlyphWithAnExtraBottomRow) {
    // Reference: ten rows of two ink pixels (ink 20); the glyph adds a
    // row of two: 100 * 20 / 22 = 90.9.
    std::vector<int32_t> ref;
    for (int i = 0; i < 10; ++i) ref.insert(ref.end(), {1, 2, 1, 0});
    ref.push_back(-4);
    std::vector<int> rows(11, 2);
    GlyphCode code = BuildGlyphCode(Block(2, rows), kPaper);
    EXPECT_EQ(GlyphScore(code.runs.data(), ref.data()), 90);
    EXPECT_EQ(GlyphScore(ref.data(), ref.data()), 100);

    std::vector<int32_t> table = {2007, 75, 0};
    table.insert(table.end(), ref.begin(), ref.end());
    table.push_back(2000);
    TextRecog recog(ctx_.Pixels(), ctx_.debugLog, ctx_.glyphDumps, table);
    recog.SetSource(game_, 2007);
    EXPECT_EQ(recog.ClassifyGlyph(Block(2, rows), kInk, kPaper, 15, false), '4');
}

TEST(GlyphScore, PairsRowsByPositionAndCountsUnpairedInk) {
    // Rows of different lengths and run structure: row 1 of the glyph has
    // ink at 1..3, the reference's at 2..5 (overlap 2); the glyph's second
    // row has no partner.
    const int32_t glyph[] = {1, 3, 2, 0, 1, 1, 1, 0, -1};  // ink 3 + 1
    const int32_t ref[] = {2, 4, 1, 0, -2};                // ink 4
    // overlap 2, d = max(4, 4) = 4 -> 50.
    EXPECT_EQ(GlyphScore(glyph, ref), 50);
    EXPECT_EQ(GlyphScore(ref, glyph), 50);
    EXPECT_EQ(GlyphInkTotal(ref), 4);
    const int32_t blank[] = {3, 0, -1};
    EXPECT_EQ(GlyphScore(blank, blank), 0);  // no ink at all
}

TEST(GlyphScore, MasksScoreAsTheRunWalkDoes) {
    // Random glyphs of different sizes against each other: the mask form
    // the classifier uses must give the run walk's score every time.
    std::mt19937 rng(5);
    auto randomGlyph = [&] {
        int w = std::uniform_int_distribution<int>(1, 40)(rng);
        int h = std::uniform_int_distribution<int>(1, 12)(rng);
        std::vector<std::string> rows(size_t(h), std::string(size_t(w) + 2, '.'));
        for (auto& r : rows)
            for (int x = 1; x <= w; ++x) r[size_t(x)] = rng() % 3 ? '#' : '.';
        return BuildGlyphCode(Art(rows), kPaper);
    };
    for (int i = 0; i < 500; ++i) {
        GlyphCode g = randomGlyph(), r = randomGlyph();
        std::vector<uint64_t> gm, rm;
        ASSERT_TRUE(GlyphRowMasks(g.runs.data(), gm));
        ASSERT_TRUE(GlyphRowMasks(r.runs.data(), rm));
        EXPECT_EQ(GlyphMaskScore(gm.data(), gm.size(), g.inkTotal, rm.data(), rm.size(), r.inkTotal),
                  GlyphScore(g.runs.data(), r.runs.data()));
    }
    // Rows wider than a mask are refused, so the walk takes them.
    std::vector<uint64_t> masks;
    const int32_t wide[] = {1, 64, 1, 0, -1};
    EXPECT_FALSE(GlyphRowMasks(wide, masks));
}

TEST_F(TextRecogTest, ReadsOnlyTheCurrentFont) {
    TextRecog recog(ctx_.Pixels(), ctx_.debugLog, ctx_.glyphDumps, kBarAndEll);
    const Bitmap thick = Block(2, {2, 2, 2, 2});
    recog.SetSource(game_, 2007);
    EXPECT_EQ(recog.ClassifyGlyph(thick, kInk, kPaper, 15, false), '7');
    const Bitmap bar = Block(1, {1, 1, 1});
    EXPECT_EQ(recog.ClassifyGlyph(bar, kInk, kPaper, 15, false), '.');
    recog.SetSource(game_, 2004);
    EXPECT_EQ(recog.ClassifyGlyph(bar, kInk, kPaper, 15, false), '1');
    recog.SetSource(game_, 1999);  // not in the table
    EXPECT_EQ(recog.ClassifyGlyph(bar, kInk, kPaper, 15, false), '.');
}

TEST(TextToNumber, TakesTheDigitsInOrder) {
    struct Case {
        const char* text;
        int value;
    } cases[] = {{"0", 0},   {"007", 7}, {"12", 12}, {"-", 0},   {"4-2", 42}, {"1.5", 15},
                 {"*7", 7},  {"...", 0}, {"", 0},    {"-12", -12}, {"1 2", 12}};
    for (const Case& c : cases) EXPECT_EQ(TextRecog::TextToNumber(c.text), c.value) << c.text;
}

TEST_F(TextRecogTest, DumpPrefixKeepsThePathUpToItsLastCapitalR) {
    struct Case {
        const char* program;
        const char* prefix;
    } cases[] = {
        {"C:\\Games\\Release\\Ticketeer.exe", "C:\\Games\\unknown\\new_lett_"},
        {"C:\\Games\\Ticketeer.exe", "unknown\\new_lett_"},
        {"C:\\Ra\\Rb\\x.exe", "C:\\Ra\\unknown\\new_lett_"},
        {"/home/u/Release/ticketeer", "/home/u/unknown/new_lett_"},
    };
    TextRecog recog(ctx_.Pixels(), ctx_.debugLog, ctx_.glyphDumps, kBarAndEll);
    for (const Case& c : cases) {
        platform_.SetProgramPath(c.program);
        EXPECT_EQ(recog.DumpPrefix(), c.prefix) << c.program;
    }
}

TEST_F(TextRecogTest, DumpsAnUnknownGlyphOncePerRun) {
    files_->AddFolder("C:\\Games\\unknown");
    files_->AddFolder("C:\\Norvane");
    TextRecog recog(ctx_.Pixels(), ctx_.debugLog, ctx_.glyphDumps, kBarAndEll);
    recog.SetSource(game_, 2004);
    // The bar with a one-pixel spur scores 75 against the bar: enough
    // without the dump flag, but with it only a perfect match counts.
    ctx_.storedCapture = Art({".#..", ".##.", ".#..", "...."});
    EXPECT_EQ(Read(recog), "1");
    EXPECT_EQ(Read(recog, true), ".");
    EXPECT_EQ(Read(recog, true), ".");  // the same glyph again

    const std::string first = "C:\\Games\\unknown\\new_lett_1.bmp";
    ASSERT_TRUE(files_->Exists(first));
    EXPECT_FALSE(files_->Exists("C:\\Games\\unknown\\new_lett_2.bmp"));
    uint32_t hash = 0;
    Bitmap glyph = Art({".#..", ".##.", ".#.."});
    ASSERT_TRUE(BitmapHash(glyph, hash));
    char expected[128];
    std::snprintf(expected, sizeof expected,
                  "case 0x%x: return 'new lett 1' ; ,1,1,2,0,1,2,1,0,1,1,2,0,-1\n", hash);
    std::string log;
    ASSERT_TRUE(files_->Read("C:\\Norvane\\DebugLog.txt", log));
    EXPECT_EQ(log, expected);

    // Another unknown glyph gets the next number.
    ctx_.storedCapture = Art({".##.", ".#..", ".#..", "...."});
    EXPECT_EQ(Read(recog, true), ".");
    EXPECT_TRUE(files_->Exists("C:\\Games\\unknown\\new_lett_2.bmp"));
    EXPECT_EQ(ctx_.glyphDumps.counter, 2);
}

TEST_F(TextRecogTest, DumpWithoutItsFolderStillLogsAndCounts) {
    files_->AddFolder("C:\\Norvane");
    TextRecog recog(ctx_.Pixels(), ctx_.debugLog, ctx_.glyphDumps, kBarAndEll);
    recog.SetSource(game_, 2004);
    ctx_.storedCapture = Art({".#..", ".##.", ".#..", "...."});
    EXPECT_EQ(Read(recog, true), ".");
    EXPECT_FALSE(files_->Exists("C:\\Games\\unknown\\new_lett_1.bmp"));
    std::string log;
    ASSERT_TRUE(files_->Read("C:\\Norvane\\DebugLog.txt", log));
    EXPECT_NE(log.find("'new lett 1' ; ,1,1,2,0,1,2,1,0,1,1,2,0,-1"), std::string::npos);
    EXPECT_EQ(ctx_.glyphDumps.counter, 1);
}

TEST_F(TextRecogTest, ReadingsComeFromTheStoredSnapshotAtTheArea) {
    TextRecog recog(ctx_.Pixels(), ctx_.debugLog, ctx_.glyphDumps, kBarAndEll);
    recog.SetSource(game_, 2004);
    Bitmap snap(20, 10);
    snap.Fill(Rgb(0x808080));
    // Ink within tolerance of the text colour, away from the corner.
    for (int y = 3; y <= 5; ++y) snap.SetPixel(11, y, Rgb(0x2F2D20));
    ctx_.storedCapture = snap;
    std::string out;
    EXPECT_EQ(recog.ReadText(out, 10, 3, 12, 6, kInk, kPaper, false, 15, 1, true, false), "1");
    EXPECT_EQ(out, "1");
    // Outside the tolerance, the same pixels are background.
    EXPECT_EQ(recog.ReadText(out, 10, 3, 12, 6, kInk, kPaper, false, 10, 1, true, false), "");
}

}  // namespace
}  // namespace tk
