/*
 * Turns a settings file's bytes into a list of lines, answers lookups and changes on that list,
 * and joins it back into bytes. The constructor notes the encoding, converts the text to one-byte
 * form and gives each line a section number that rises down the list; Find and Set rely on that
 * order to see where a section ends. Text() converts back with the encoding noted at the start.
 * The profile functions at the end add defaults, number parsing and file access; those that take a
 * Platform read the whole file at each call.
 */
#include "settings/ini_file.h"

#include <cctype>

#include "platform/platform.h"

namespace tk {
namespace {

// Line ends are not blanks here: the constructor splits on them before it trims.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b])) ++b;
    while (e > b && IsBlank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// Compares byte by byte without regard to case. The casts matter because std::tolower is undefined
// for a negative char, which bytes from 0x80 up can be.
bool SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string StripQuotes(const std::string& v) {
    // The size check keeps a lone quote, which is both front and back, from being taken for a
    // pair. Only the outer pair goes: "'a'" becomes 'a'.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

}  // namespace

TextEncoding EncodingOf(const std::string& bytes) {
    // A file shorter than the mark compares unequal, so an empty file ends up as kBytes.
    auto starts = [&](const char* bom, size_t n) { return bytes.compare(0, n, bom, n) == 0; };
    if (starts("\xEF\xBB\xBF", 3)) return TextEncoding::kUtf8Mark;
    if (starts("\xFF\xFE", 2)) return TextEncoding::kUtf16Le;
    if (starts("\xFE\xFF", 2)) return TextEncoding::kUtf16Be;
    return TextEncoding::kBytes;
}

namespace {

// Writes c as one to four bytes, six bits in each byte after the first: 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, uint32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// The code point of the UTF-8 sequence at text[i], and its length; a byte
// that starts no valid sequence is its own code point, one byte long.
uint32_t NextCodePoint(const std::string& text, size_t i, size_t& length) {
    const auto byte = [&](size_t k) { return uint8_t(text[k]); };
    const uint8_t b = byte(i);
    length = 1;
    size_t n = b >= 0xF0 && b <= 0xF4 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 && b < 0xE0 ? 2 : 1;
    if (b < 0x80 || n == 1 || i + n > text.size()) return b;
    // The mask drops the length bits of the first byte. For E2 82 AC it leaves 2, then the loop
    // gives 0x82 and finally 0x20AC.
    uint32_t c = b & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) {
        // length is still 1 on this return, so the caller goes on at the very next byte and loses
        // nothing.
        if ((byte(i + k) & 0xC0) != 0x80) return b;
        c = c << 6 | (byte(i + k) & 0x3F);
    }
    // The smallest code point that needs n bytes, indexed by n. A longer spelling than needed is
    // refused: E0 80 80 decodes to 0, below 0x800, so E0 stands alone.
    const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < least[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return b;
    length = n;
    return c;
}

}  // namespace

std::string ProfileTextFromFile(const std::string& bytes) {
    const TextEncoding encoding = EncodingOf(bytes);
    if (encoding == TextEncoding::kUtf8Mark) return bytes.substr(3);
    if (encoding == TextEncoding::kBytes) return bytes;
    const bool little = encoding == TextEncoding::kUtf16Le;
    std::string text;
    text.reserve(bytes.size() / 2);
    auto unitAt = [&](size_t i) {
        return uint32_t(uint8_t(bytes[little ? i + 1 : i])) << 8 | uint8_t(bytes[little ? i : i + 1]);
    };
    // A last odd byte is dropped.
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
        uint32_t unit = unitAt(i);
        // Both halves of a pair must lie within the bytes before the second is read.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < bytes.size()) {
            const uint32_t low = unitAt(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra step of i passes
                // over the low half.
                AppendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        // A lone half uses up only its own unit, so the character after it is still read.
        AppendUtf8(text, unit >= 0xD800 && unit <= 0xDFFF ? 0xFFFD : unit);
    }
    return text;
}

bool IsUtf8(const std::string& text) {
    // A valid sequence of several bytes sets n above 1 and ASCII stays below 0x80, so a high value
    // with length 1 marks a stray byte.
    for (size_t i = 0, n = 0; i < text.size(); i += n)
        if (NextCodePoint(text, i, n) >= 0x80 && n == 1) return false;
    return true;
}

std::string Utf16FileFromText(const std::string& text, bool littleEndian) {
    std::string out = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    out.reserve(2 + text.size() * 2);
    auto put = [&](uint32_t unit) {
        const char hi = char(unit >> 8), lo = char(unit & 0xFF);
        out += littleEndian ? lo : hi;
        out += littleEndian ? hi : lo;
    };
    for (size_t i = 0, n = 0; i < text.size(); i += n) {
        const uint32_t c = NextCodePoint(text, i, n);
        if (c >= 0x10000) {
            // The reverse of the pairing in ProfileTextFromFile: 0x1F600 less 0x10000 is 0xF600,
            // whose upper bits give D83D and lower ten bits DE00.
            put(0xD800 + ((c - 0x10000) >> 10));
            put(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            put(c);
        }
    }
    return out;
}

// Splits the text into lines and sorts them into headers, keys and blanks. Each line keeps its
// original text, so lines that Set does not touch are written back as they were, apart from their
// line ends.
IniText::IniText(const std::string& fileText) : encoding_(EncodingOf(fileText)) {
    const std::string text = ProfileTextFromFile(fileText);
    size_t pos = 0;
    size_t section = 0;
    while (pos < text.size()) {
        size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string::npos) end = text.size();
        Line line;
        line.text = text.substr(pos, end - pos);
        // "\r\n" is one line end; a lone "\r" or "\n" is one too.
        pos = end;
        if (pos < text.size() && text[pos] == '\r') ++pos;
        if (pos < text.size() && text[pos] == '\n') ++pos;

        std::string t = Trim(line.text);
        if (t.empty()) {
            // A run of blank lines is kept as one, each line's text and
            // end in it: a file of nothing but line ends stays small.
            if (!lines_.empty() && lines_.back().kind == Line::kOther) {
                lines_.back().text += "\r\n";
                lines_.back().text += line.text;
                continue;
            }
            line.section = section;
            lines_.push_back(std::move(line));
            continue;
        }
        if (t[0] == '[') {
            // The last bracket closes the name. A line without one falls through and is kept as a
            // key line.
            size_t close = t.rfind(']');
            if (close != std::string::npos) {
                line.kind = Line::kSection;
                line.name = Trim(t.substr(1, close - 1));
                // Each header gets a fresh number, even when its name repeats, so two sections of
                // the same name stay apart.
                section = sections_++;
                line.section = section;
                lines_.push_back(std::move(line));
                continue;
            }
        }
        // Everything else counts as a key line, comments included: "; note" becomes a key of that
        // name without a value.
        line.kind = Line::kKey;
        line.section = section;
        size_t eq = t.find('=');
        if (eq == std::string::npos) {
            line.name = t;
        } else {
            line.name = Trim(t.substr(0, eq));
            line.value = Trim(t.substr(eq + 1));
            line.hasValue = true;
        }
        lines_.push_back(std::move(line));
    }
}

bool IniText::Find(const std::string& section, const std::string& key, std::string& value) const {
    // Only the first section of that name is searched, as the OS does.
    size_t found = SIZE_MAX;
    // An empty section name means the lines before the first header, which carry number 0.
    if (section.empty()) found = 0;
    for (const Line& l : lines_) {
        if (found == SIZE_MAX) {
            if (l.kind == Line::kSection && SameName(l.name, section)) found = l.section;
            continue;
        }
        if (l.section != found) {
            // Numbers only rise down the list, so a higher one means the section is over.
            if (l.section > found) break;
            continue;
        }
        if (l.kind == Line::kKey && SameName(l.name, key)) {
            // The first line with this name decides: a bare "Key" hides a later "Key=1", and the
            // caller gets its default.
            if (!l.hasValue) return false;
            value = StripQuotes(l.value);
            return true;
        }
    }
    return false;
}

// Changes the first matching key in the first matching section, the same one Find would pick, or
// adds what is lacking.
void IniText::Set(const std::string& section, const std::string& key, const std::string& value) {
    size_t found = SIZE_MAX;
    size_t insertAt = lines_.size();  // after the section's last key line
    for (size_t i = 0; i < lines_.size(); ++i) {
        Line& l = lines_[i];
        if (found == SIZE_MAX) {
            if (l.kind == Line::kSection && SameName(l.name, section)) {
                found = l.section;
                insertAt = i + 1;
            }
            continue;
        }
        if (l.section != found) break;
        if (l.kind == Line::kKey) {
            if (SameName(l.name, key)) {
                // The name keeps the file's spelling, but blanks around the equals sign go: "Speed
                // = 4" set to 5 becomes "Speed=5".
                l.text = l.name + "=" + value;
                l.value = Trim(value);
                l.hasValue = true;
                return;
            }
            // Blank lines do not move this point, so a new key lands above the gap before the next
            // header.
            insertAt = i + 1;
        }
    }
    Line k;
    k.kind = Line::kKey;
    k.name = key;
    k.value = Trim(value);
    k.hasValue = true;
    k.text = key + "=" + value;
    if (found == SIZE_MAX) {
        Line s;
        s.kind = Line::kSection;
        s.name = section;
        s.text = "[" + section + "]";
        // The new section takes the next number at the end of the list, which keeps the numbers
        // rising.
        s.section = sections_++;
        k.section = s.section;
        lines_.push_back(std::move(s));
        lines_.push_back(std::move(k));
        return;
    }
    k.section = found;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), std::move(k));
}

// Each line gets an end, the last one too, even if the file had none there.
std::string IniText::Text() const {
    std::string out;
    for (const Line& l : lines_) {
        out += l.text;
        out += "\r\n";
    }
    switch (encoding_) {
    case TextEncoding::kUtf16Le:
    case TextEncoding::kUtf16Be:
        return Utf16FileFromText(out, encoding_ == TextEncoding::kUtf16Le);
    case TextEncoding::kUtf8Mark:
        return "\xEF\xBB\xBF" + out;
    case TextEncoding::kBytes:
        break;
    }
    // Text that itself begins like a byte-order mark (say a file whose
    // first characters were U+00FF U+00FE in Latin-1) would be read back
    // as another encoding: a UTF-8 mark in front keeps it as it is.
    for (const char* mark : {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"})
        if (out.rfind(mark, 0) == 0) return "\xEF\xBB\xBF" + out;
    return out;
}

int32_t ParseProfileInt(const std::string& value) {
    size_t i = 0;
    while (i < value.size() && static_cast<unsigned char>(value[i]) <= ' ') ++i;
    bool negative = false;
    if (i < value.size() && (value[i] == '+' || value[i] == '-')) negative = value[i++] == '-';
    // Unsigned arithmetic makes overflow wrap in a defined way: "4294967295" reads as -1. Reading
    // stops at the first non-digit, so "12abc" is 12 and "abc" is 0.
    uint32_t n = 0;
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i)
        n = n * 10u + uint32_t(value[i] - '0');
    if (negative) n = 0u - n;
    return static_cast<int32_t>(n);
}

FileResult ReadProfileFile(Platform& platform, const std::string& file, IniText& text) {
    std::string bytes;
    FileResult read = platform.ReadFile(file, bytes);
    // Replaces whatever text held before, also on failure, so no old values linger in it.
    text = IniText(read ? bytes : std::string());
    return read || read.missing ? FileResult{} : read;
}

IniText ReadProfileFile(Platform& platform, const std::string& file) {
    IniText text;
    ReadProfileFile(platform, file, text);
    return text;
}

FileResult UnreadableForWriting(const FileResult& read) {
    // A folder where the file should be is the same obstacle to a write.
    if (read.reason == kReasonFolderInTheWay) return read;
    return FileResult::Failed("it could not be read (" + read.reason + ")");
}

int32_t ProfileGetInt(const IniText& ini, const std::string& section, const std::string& key,
                      int32_t def) {
    std::string value;
    if (!ini.Find(section, key, value)) return def;
    value = value.substr(0, value.find('\0'));
    // An empty value counts as missing and gives def, whereas text that is no number gives 0.
    if (value.empty()) return def;
    return ParseProfileInt(value);
}

std::string ProfileGetString(const IniText& ini, const std::string& section,
                             const std::string& key, const std::string& def, size_t maxChars) {
    std::string value;
    // Only a missing key brings in def; "Key=" gives an empty string. The cuts below apply to def
    // as well.
    if (!ini.Find(section, key, value)) value = def;
    value = value.substr(0, value.find('\0'));
    if (value.size() > maxChars) value.resize(maxChars);
    return value;
}

int32_t ProfileGetInt(Platform& platform, const std::string& file, const std::string& section,
                      const std::string& key, int32_t def) {
    return ProfileGetInt(ReadProfileFile(platform, file), section, key, def);
}

std::string ProfileGetString(Platform& platform, const std::string& file,
                             const std::string& section, const std::string& key,
                             const std::string& def, size_t maxChars) {
    return ProfileGetString(ReadProfileFile(platform, file), section, key, def, maxChars);
}

FileResult ProfileWriteString(Platform& platform, const std::string& file, const std::string& section,
                              const std::string& key, const std::string& value) {
    IniText ini;
    FileResult read = ReadProfileFile(platform, file, ini);
    // A missing file passes this test, so the first write creates the file from an empty text.
    if (!read) return UnreadableForWriting(read);
    ini.Set(section, key, value);
    return platform.WriteFile(file, ini.Text());
}

}  // namespace tk
