// make-glyphs: renders the game's digit fonts with FreeType and writes
//   - the recogniser's glyph table (textrecog/glyph_table.cpp), and
//   - the anti-aliased digit masks the simulated game draws numbers with
//     (sim/digit_masks.cpp).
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
#include <map>
#include <stdexcept>
#include <string>

#include "textrecog/glyph_table.h"
#include "tools/make-glyphs/face_render.h"
#include "tools/make-glyphs/font_plans.h"
#include "tools/make-glyphs/glyph_cut.h"
#include "tools/make-glyphs/taught_glyphs.h"

namespace makeglyphs {
namespace {

struct Candidate {
    CutGlyph glyph;
    int sizeIndex;  // which of the font's drawn sizes it belongs to
};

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
int CharSize(const FontPlan& plan, const CharPlan& c, int size64) {
    (void)plan;
    return c.codepoint == 0x2605 ? size64 * 13 / 10 : size64;
}

// Picks `count` of the candidates spread evenly over sizes and shapes.
std::vector<size_t> Spread(const std::vector<Candidate>& cands, int count) {
    std::vector<size_t> pick;
    const size_t n = cands.size();
    if (count <= 0 || n == 0) return pick;
    if (size_t(count) >= n) {
        for (size_t i = 0; i < n; ++i) pick.push_back(i);
        return pick;
    }
    for (int i = 0; i < count; ++i) pick.push_back(size_t((i + 0.5) * n / count));
    return pick;
}

struct Section {
    const FontPlan* plan;
    // Per character: chosen references (taught ones first), in plan order.
    std::vector<std::vector<std::vector<int32_t>>> refs;
    int entries = 0;
};

Section BuildSection(FaceRenderer& r, const FontPlan& plan, const std::vector<TaughtGlyph>& taught,
                     std::vector<Mask>& masks, bool wantMasks) {
    std::vector<int> sizes;
    for (int rows : plan.drawnRows) sizes.push_back(SizeForRows(r, plan, rows));

    Section sec{&plan, {}, 0};
    int body = 0;
    // Candidates per character, and the chosen ones.
    std::vector<std::vector<Candidate>> cands(plan.chars.size());
    std::vector<std::vector<size_t>> chosen(plan.chars.size());
    std::vector<int> taughtEntries(plan.chars.size(), 0);

    for (size_t ci = 0; ci < plan.chars.size(); ++ci) {
        const CharPlan& c = plan.chars[ci];
        std::vector<std::vector<int32_t>> mine;
        for (const TaughtGlyph& t : taught)
            if (t.font == plan.id && t.ch == c.ch) mine.push_back(t.code);
        std::map<std::vector<int32_t>, bool> seen;
        for (const auto& m : mine) seen[m] = true;
        for (size_t si = 0; si < sizes.size(); ++si) {
            for (int jitter : {0, -4, 4, -8, 8, -12, 12, -16, 16})
                for (int dy : {0, 16, 32, 48})
                    for (int dx : {0, 16, 32, 48}) {
                        Coverage cov;
                        int s = CharSize(plan, c, sizes[si]) + jitter;
                        if (!r.Render(c.codepoint, s, dx, dy, plan.xScale, cov)) continue;
                        Candidate cand{{}, int(si)};
                        if (!CutGlyphFrom(cov.alpha, cov.width, cov.height, 255, plan, cand.glyph))
                            continue;
                        if (seen.emplace(cand.glyph.code, true).second)
                            cands[ci].push_back(std::move(cand));
                    }
            if (!wantMasks) continue;
            for (int dy : {8, 40})
                for (int dx : {8, 24, 40, 56}) {
                    Mask m{plan.id, c.ch, CharSize(plan, c, sizes[si]), dx, dy, {}};
                    if (!r.Render(c.codepoint, m.size64, dx, dy, plan.xScale, m.cov)) continue;
                    for (auto& a : m.cov.alpha) a = uint8_t((a * 15 + 127) / 255);
                    CutGlyph check;
                    if (CutGlyphFrom(m.cov.alpha, m.cov.width, m.cov.height, 15, plan, check))
                        masks.push_back(std::move(m));
                }
        }
        std::stable_sort(cands[ci].begin(), cands[ci].end(), [](const Candidate& a, const Candidate& b) {
            return a.sizeIndex != b.sizeIndex ? a.sizeIndex < b.sizeIndex : a.glyph.rows < b.glyph.rows;
        });
        int wanted = c.references - int(mine.size());
        chosen[ci] = Spread(cands[ci], wanted);
        if (int(chosen[ci].size()) < wanted)
            std::fprintf(stderr, "font %d '%c': only %zu of %d references\n", plan.id, c.ch,
                         chosen[ci].size(), wanted);
        for (const auto& m : mine) taughtEntries[ci] += int(m.size()) + 1;
        body += taughtEntries[ci];
        for (size_t k : chosen[ci]) body += EntriesOf(cands[ci][k].glyph);
        sec.refs.push_back(std::move(mine));
    }

    // Bring the section's length towards its target by swapping a chosen
    // reference for another of the same character and size.
    const int target = plan.entries - 4;
    for (bool improved = true; improved && body != target;) {
        improved = false;
        for (size_t ci = 0; ci < cands.size() && body != target; ++ci) {
            std::vector<bool> used(cands[ci].size(), false);
            for (size_t k : chosen[ci]) used[k] = true;
            for (size_t& k : chosen[ci]) {
                const Candidate& have = cands[ci][k];
                size_t best = k;
                int bestGap = std::abs(body - target);
                for (size_t j = 0; j < cands[ci].size(); ++j) {
                    const Candidate& other = cands[ci][j];
                    if (used[j] || other.sizeIndex != have.sizeIndex) continue;
                    int gap = std::abs(body - EntriesOf(have.glyph) + EntriesOf(other.glyph) - target);
                    if (gap < bestGap) {
                        bestGap = gap;
                        best = j;
                    }
                }
                if (best != k) {
                    body += EntriesOf(cands[ci][best].glyph) - EntriesOf(have.glyph);
                    used[k] = false;
                    used[best] = true;
                    k = best;
                    improved = true;
                }
                if (body == target) break;
            }
        }
    }
    for (size_t ci = 0; ci < cands.size(); ++ci) {
        std::sort(chosen[ci].begin(), chosen[ci].end());
        for (size_t k : chosen[ci]) sec.refs[ci].push_back(cands[ci][k].glyph.code);
    }
    sec.entries = body + 4;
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
    out << "// Generated by tools/make-glyphs (the make-glyphs program) from DejaVu fonts.\n"
           "// Do not edit: run the generator again.\n"
           "#include \"sim/digit_masks.h\"\n\nnamespace tk::sim {\nnamespace {\n\n"
           "const DigitMask kMasks[] = {\n";
    const char* hex = "0123456789abcdef";
    for (const Mask& m : masks) {
        out << "    {" << m.font << ", '" << m.ch << "', " << m.size64 << ", " << m.dx64 << ", "
            << m.dy64 << ", " << m.cov.width << ", " << m.cov.height << ", " << m.cov.left << ", "
            << m.cov.top << ",\n";
        for (int y = 0; y < m.cov.height; ++y) {
            out << "     \"";
            for (int x = 0; x < m.cov.width; ++x) out << hex[m.cov.alpha[size_t(y) * m.cov.width + x]];
            out << "\"" << (y + 1 == m.cov.height ? "},\n" : "\n");
        }
    }
    out << "};\n\n}  // namespace\n\nstd::span<const DigitMask> DigitMasks() { return kMasks; }\n\n"
           "}  // namespace tk::sim\n";
}

int Run(int argc, char** argv) {
    std::string fonts = "/usr/share/fonts/truetype/dejavu";
    std::string taughtPath = "tools/make-glyphs/taught_glyphs.txt";
    std::string tablePath = "textrecog/glyph_table.cpp";
    std::string masksPath = "sim/digit_masks.cpp";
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
