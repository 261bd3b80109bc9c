// make-glyphs: renders the game's digit fonts with FreeType and writes
//   - the recogniser's glyph table (textrecog/glyph_table.cpp), and
//   - the anti-aliased digit masks the simulated game draws numbers with
//     (res/digit_masks.txt, built into the program as data).
// The table's references come from renders at quarter-pixel offsets around
// each size the game draws; the masks from the same sizes at offsets
// between those, so the game draws what the table describes without the
// two being pixel copies of each other.
//
// usage: make-glyphs [--fonts DIR] [--taught FILE] [--table OUT] [--masks OUT]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>

#include "textrecog/glyph_table.h"
#include "tools/make-glyphs/face_render.h"
#include "tools/make-glyphs/font_plans.h"
#include "tools/make-glyphs/glyph_cut.h"
#include "tools/make-glyphs/select_references.h"
#include "tools/make-glyphs/taught_glyphs.h"

namespace makeglyphs {
namespace {

struct Mask {
    int font;
    char ch;
    int size64, dx64, dy64;
    Coverage cov;  // alpha quantised to 0..15
};

// The size (1/64 pixel) at which an isolated '8' of the font is first
// `rows` rows tall.
int SizeForRows(FaceRenderer& r, const FontPlan& plan, int rows) {
    for (int size64 = 4 * 64; size64 <= 80 * 64; size64 += 8) {
        Coverage cov;
        if (!r.Render('8', size64, 0, 0, plan.xScale, cov)) continue;
        // Measure with the ranges opened up: only the height counts here.
        FontPlan open = plan;
        open.rowMin = open.widthMin = 1;
        open.rowMax = open.widthMax = 1000;
        CutGlyph g;
        if (CutGlyphFrom(cov.alpha, cov.width, cov.height, 255, open, g) && g.rows == rows)
            return size64;
    }
    throw std::runtime_error("font " + std::to_string(plan.id) + ": no size draws an 8 of " +
                             std::to_string(rows) + " rows");
}

// Size of a character relative to the digits: the star is drawn larger so
// that it stands as tall as they do.
int CharSize(const CharPlan& c, int size64) {
    return c.codepoint == 0x2605 ? size64 * 13 / 10 : size64;
}

struct Section {
    const FontPlan* plan;
    // Per character: chosen references (taught ones first), in plan order.
    std::vector<std::vector<std::vector<int32_t>>> refs;
    int entries = 0;
};

Section BuildSection(FaceRenderer& r, const FontPlan& plan, const std::vector<TaughtGlyph>& taught,
                     std::vector<Mask>& masks, bool readByProgram) {
    std::vector<int> sizes;
    for (int rows : plan.drawnRows) sizes.push_back(SizeForRows(r, plan, rows));

    Section sec{&plan, {}, 0};
    std::vector<CharPool> pools(plan.chars.size());
    int taughtEntries = 0;
    size_t uncovered = 0;
    // A reference should reach the font's threshold with some room to spare.
    const int need = std::max(85, plan.threshold + 10);
    FontPlan thinner = plan, fatter = plan;
    thinner.tolerance -= plan.tolerance / 2;
    fatter.tolerance += plan.tolerance / 2;

    for (size_t ci = 0; ci < plan.chars.size(); ++ci) {
        const CharPlan& c = plan.chars[ci];
        std::vector<std::vector<int32_t>> mine;
        for (const TaughtGlyph& t : taught)
            if (t.font == plan.id && t.ch == c.ch) mine.push_back(t.code);
        // Code -> its candidate; taught codes are kept out of the pool.
        std::map<std::vector<int32_t>, size_t> seen;
        for (const auto& m : mine) seen.emplace(m, SIZE_MAX);
        for (const auto& m : mine) taughtEntries += int(m.size()) + 1;
        CharPool& pool = pools[ci];
        auto add = [&](const Coverage& cov, const FontPlan& cutBy, bool drawn, bool canRefer) {
            CutGlyph g;
            if (!CutGlyphFrom(cov.alpha, cov.width, cov.height, 255, cutBy, g, cov.channels)) return;
            auto [it, fresh] = seen.emplace(g.code, pool.candidates.size());
            if (fresh) {
                pool.candidates.push_back(std::move(g));
                pool.drawn.push_back(drawn);
                pool.referable.push_back(canRefer);
            } else if (it->second != SIZE_MAX) {
                pool.drawn[it->second] = pool.drawn[it->second] || drawn;
                pool.referable[it->second] = pool.referable[it->second] || canRefer;
            }
        };
        // Colour noise moves the edge of the isolated ink: the glyph as a
        // thinner or fatter tolerance cuts it needs covering too.
        auto addWithNoise = [&](const Coverage& cov, bool canRefer) {
            add(cov, plan, true, canRefer);
            for (const FontPlan* p : {&thinner, &fatter}) add(cov, *p, true, false);
        };
        for (int size64 : sizes) {
            const int s0 = CharSize(c, size64);
            // References come from quarter-pixel offsets around the size;
            // the eighth-pixel offsets at the size itself are what the game
            // draws, and only need covering.
            for (int jitter : {0, -4, 4, -8, 8, -12, 12, -16, 16})
                for (int dy = 0; dy < 64; dy += 8)
                    for (int dx = 0; dx < 64; dx += 8) {
                        const bool referable = dx % 16 == 0 && dy % 16 == 0;
                        if (!referable && jitter != 0) continue;
                        Coverage cov;
                        if (!r.Render(c.codepoint, s0 + jitter, dx, dy, plan.xScale, cov)) continue;
                        if (jitter == 0) addWithNoise(cov, referable);
                        else add(cov, plan, false, referable);
                    }
            // A browser prints the game's numbers with its own rasteriser:
            // hinted to the pixel rows, with grey or LCD anti-aliasing, at
            // sizes up to half a pixel either way of the game's (zoom and
            // rounding) and at any horizontal place. Those need covering
            // as well, and may serve as references.
            if (readByProgram)
                for (Raster raster : {Raster::kLightHinted, Raster::kLightHintedLcd})
                    for (int jitter = -32; jitter <= 32; jitter += 8)
                        for (int dx = 0; dx < 64; dx += 16) {
                            Coverage cov;
                            if (r.Render(c.codepoint, s0 + jitter, dx, 0, plan.xScale, cov, raster))
                                addWithNoise(cov, true);
                        }
            if (!readByProgram) continue;
            for (int dy : {8, 40})
                for (int dx : {8, 24, 40, 56}) {
                    Mask m{plan.id, c.ch, s0, dx, dy, {}};
                    if (!r.Render(c.codepoint, s0, dx, dy, plan.xScale, m.cov)) continue;
                    for (auto& a : m.cov.alpha) a = uint8_t((a * 15 + 127) / 255);
                    CutGlyph check;
                    if (CutGlyphFrom(m.cov.alpha, m.cov.width, m.cov.height, 15, plan, check))
                        masks.push_back(std::move(m));
                }
        }
        const int wanted = c.references - int(mine.size());
        pool.Score(need);
        pool.Choose(wanted);
        if (int(pool.chosen.size()) < wanted)
            std::fprintf(stderr, "font %d '%c': only %zu of %d references\n", plan.id, c.ch,
                         pool.chosen.size(), wanted);
        uncovered += pool.Uncovered();
        sec.refs.push_back(std::move(mine));
    }

    // Bring the section's length towards its target; the fonts the game
    // is read with keep their references' cover.
    int body = TuneEntries(pools, taughtEntries, plan.entries - 4, readByProgram);
    // Cover counts each character on its own; read against the whole
    // section a render may still go to another character or to none.
    if (readByProgram) {
        SectionCheck check(pools, sec.refs, plan.threshold);
        const size_t before = check.Misreads(pools);
        check.Repair(pools);
        std::map<std::pair<int, int>, int> wrong;
        const size_t after = check.Misreads(pools, &wrong);
        std::printf("font %d: %zu renders that need covering read wrong (%zu before swapping references)",
                    plan.id, after, before);
        for (const auto& [pair, n] : wrong)
            std::printf(" %c->%c:%d", plan.chars[size_t(pair.first)].ch,
                        pair.second < 0 ? '.' : plan.chars[size_t(pair.second)].ch, n);
        std::printf("\n");
        body = taughtEntries;
        for (const CharPool& p : pools) body += p.Entries();
    }
    for (size_t ci = 0; ci < pools.size(); ++ci) {
        std::sort(pools[ci].chosen.begin(), pools[ci].chosen.end());
        for (size_t k : pools[ci].chosen) sec.refs[ci].push_back(pools[ci].candidates[k].code);
    }
    sec.entries = body + 4;
    if (uncovered)
        std::printf("font %d: %zu renders at the drawn sizes score below %d against every reference\n",
                    plan.id, uncovered, need);
    return sec;
}

void WriteTable(const std::string& path, const std::vector<Section>& sections) {
    std::ofstream out(path);
    if (!out) throw std::runtime_error("cannot write " + path);
    size_t total = 0;
    for (const auto& s : sections) total += size_t(s.entries);
    out << "// Generated by tools/make-glyphs (the make-glyphs program) from DejaVu fonts and\n"
           "// tools/make-glyphs/taught_glyphs.txt. Do not edit: run the generator again.\n"
           "#include \"textrecog/glyph_table.h\"\n\nnamespace tk {\nnamespace {\n\n"
        << "const int32_t kGlyphTable[" << total << "] = {\n";
    for (const auto& s : sections) {
        out << "    // font " << s.plan->id << "\n    " << s.plan->id << ", " << s.plan->threshold
            << ", 0,\n";
        for (size_t ci = 0; ci < s.refs.size(); ++ci)
            for (const auto& code : s.refs[ci]) {
                out << "    ";
                for (int32_t v : code) out << v << ",";
                out << tk::GlyphCodeOf(s.plan->chars[ci].ch) << ",\n";
            }
        out << "    " << tk::kGlyphSectionEnd << ",\n";
    }
    out << "};\n\n}  // namespace\n\nstd::span<const int32_t> GlyphTable() { return kGlyphTable; }\n\n"
           "}  // namespace tk\n";
}

void WriteMasks(const std::string& path, const std::vector<Mask>& masks) {
    std::ofstream out(path);
    if (!out) throw std::runtime_error("cannot write " + path);
    out << "# The simulated game's anti-aliased digit masks, written by tools/make-glyphs: do not edit.\n"
           "# One mask a line: font char size64 dx64 dy64 width height left top alpha, where alpha holds\n"
           "# width * height coverages 0..f, rows from the top (see sim/game/digit_masks.h).\n";
    const char* hex = "0123456789abcdef";
    for (const Mask& m : masks) {
        out << m.font << ' ' << m.ch << ' ' << m.size64 << ' ' << m.dx64 << ' ' << m.dy64 << ' '
            << m.cov.width << ' ' << m.cov.height << ' ' << m.cov.left << ' ' << m.cov.top << ' ';
        for (size_t i = 0; i < size_t(m.cov.width) * m.cov.height; ++i) out << hex[m.cov.alpha[i]];
        out << '\n';
    }
}

int Run(int argc, char** argv) {
    std::string fonts = "/usr/share/fonts/truetype/dejavu";
    std::string taughtPath = "tools/make-glyphs/taught_glyphs.txt";
    std::string tablePath = "textrecog/glyph_table.cpp";
    std::string masksPath = "res/digit_masks.txt";
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (i + 1 >= argc) throw std::runtime_error("usage: make-glyphs [--fonts DIR] [--taught FILE] [--table OUT] [--masks OUT]");
        std::string v = argv[++i];
        if (a == "--fonts") fonts = v;
        else if (a == "--taught") taughtPath = v;
        else if (a == "--table") tablePath = v;
        else if (a == "--masks") masksPath = v;
        else throw std::runtime_error("unknown option " + a);
    }
    const std::vector<TaughtGlyph> taught = ReadTaughtGlyphs(taughtPath);
    for (const TaughtGlyph& t : taught) {
        bool known = false;
        for (const FontPlan& plan : FontPlans())
            for (const CharPlan& c : plan.chars) known |= plan.id == t.font && c.ch == t.ch;
        if (!known)
            throw std::runtime_error(taughtPath + ":" + std::to_string(t.line) + ": font " +
                                     std::to_string(t.font) + " has no character '" + t.ch + "'");
    }
    FaceRenderer renderer;
    std::vector<Section> sections;
    std::vector<Mask> masks;
    for (const FontPlan& plan : FontPlans()) {
        renderer.Load(fonts + "/" + plan.face);
        bool reading = plan.id == 2002 || plan.id == 2004 || plan.id == 2007;
        sections.push_back(BuildSection(renderer, plan, taught, masks, reading));
        const Section& s = sections.back();
        size_t refs = 0;
        for (const auto& r : s.refs) refs += r.size();
        std::printf("font %d: %zu references, %d entries (target %d, %+d)\n", plan.id, refs,
                    s.entries, plan.entries, s.entries - plan.entries);
    }
    WriteTable(tablePath, sections);
    WriteMasks(masksPath, masks);
    std::printf("%zu digit masks\n", masks.size());
    return 0;
}

}  // namespace
}  // namespace makeglyphs

int main(int argc, char** argv) {
    try {
        return makeglyphs::Run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make-glyphs: %s\n", e.what());
        return 2;
    }
}
