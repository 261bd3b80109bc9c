// teach-glyphs: turns the unknown-glyph lines of a debug log into
// references in the glyph generator's input, so that the next generated
// table knows them.
#include <cstdio>
#include <cstring>
#include <map>
#include <sstream>

#include "platform/files.h"
#include "textrecog/glyph_font.h"
#include "textrecog/glyph_table.h"
#include "frontends/tool/commands.h"
#include "frontends/tool/tool.h"

namespace tk::tool {
namespace {

struct DumpLine {
    unsigned hash = 0;
    int number = 0;
    std::string code;  // ",r,r,...,0,-1"
};

// Takes the literal text at pos and moves past it.
bool Expect(const std::string& line, size_t& pos, const char* text) {
    const size_t n = std::strlen(text);
    if (line.compare(pos, n, text) != 0) return false;
    pos += n;
    return true;
}

// Reads 1 to maxDigits digits of the base at pos; a longer number is no
// number (it would not fit), not one wrapped round.
bool Digits(const std::string& line, size_t& pos, int base, size_t maxDigits, unsigned& value) {
    const char* set = base == 16 ? "0123456789abcdefABCDEF" : "0123456789";
    size_t end = line.find_first_not_of(set, pos);
    if (end == std::string::npos) end = line.size();
    if (end == pos || end - pos > maxDigits) return false;
    value = unsigned(std::stoul(line.substr(pos, end - pos), nullptr, base));
    pos = end;
    return true;
}

// A line "case 0x<hash>: return 'new lett <n>' ; <code>"; false for any
// other line.
bool ParseDumpLine(std::string line, DumpLine& out) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    size_t pos = 0;
    unsigned number = 0;
    if (!Expect(line, pos, "case 0x") || !Digits(line, pos, 16, 8, out.hash) ||
        !Expect(line, pos, ": return 'new lett ") || !Digits(line, pos, 10, 9, number) ||
        !Expect(line, pos, "' ;"))
        return false;
    out.number = int(number);
    while (pos < line.size() && line[pos] == ' ') ++pos;
    out.code = line.substr(pos);
    // Run lengths and row ends only, closed by -1.
    if (out.code.size() < 4 || out.code.compare(out.code.size() - 3, 3, ",-1") != 0) return false;
    return out.code.find_first_not_of("0123456789,-") == std::string::npos;
}

}  // namespace

int CmdTeachGlyphs(const Words& words) {
    Args args(words, {"font", "into", "as"}, {});
    args.ExpectPositional(1);
    const std::string logPath = args.Positional(0, "LOG");
    const int font = ParseInt(args.Value("font"), "--font", 0, 1000000);
    GlyphFont known;
    if (!FindGlyphFont(GlyphTable(), font, known))
        throw Failure("--font: " + std::to_string(font) + " is not a font of the glyph table");
    const std::string into = args.Value("into");
    // --as N=C names the character of dump number N.
    std::map<int, char> names;
    for (const std::string& as : args.Values("as")) {
        size_t eq = as.find('=');
        if (eq == std::string::npos || eq + 2 != as.size() || as[eq + 1] == '?' || as[eq + 1] == ' ')
            throw Failure("--as: expected N=C (a dump number and one character), got '" + as + "'");
        names[ParseInt(as.substr(0, eq), "--as", 1, 1 << 30)] = as[eq + 1];
    }

    std::string log;
    log = ReadInputFile(logPath, kMostTextBytes);
    std::istringstream lines(log);
    std::string line, added;
    int count = 0, unnamed = 0;
    while (std::getline(lines, line)) {
        DumpLine d;
        if (!ParseDumpLine(line, d)) continue;
        auto name = names.find(d.number);
        char ch = name == names.end() ? '?' : name->second;
        unnamed += ch == '?';
        char note[64];
        std::snprintf(note, sizeof note, "  # new lett %d, hash 0x%x\n", d.number, d.hash);
        added += std::to_string(font) + " " + ch + " " + d.code + note;
        ++count;
    }
    if (count == 0) throw Failure(logPath + " holds no unknown-glyph lines");
    if (!files::AppendText(into, added)) throw Failure("cannot append to " + into);
    std::printf("%d references added to %s", count, into.c_str());
    if (unnamed) std::printf(" (%d still '?': name them before running make-glyphs)", unnamed);
    std::printf("\n");
    return 0;
}

}  // namespace tk::tool
