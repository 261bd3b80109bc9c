#include "settings/ini_file.h"

#include <cctype>

#include "platform/platform.h"

namespace tk {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b])) ++b;
    while (e > b && IsBlank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

bool SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string StripQuotes(const std::string& v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

}  // namespace

std::string ProfileTextFromFile(const std::string& bytes) {
    auto starts = [&](const char* bom, size_t n) { return bytes.compare(0, n, bom, n) == 0; };
    if (starts("\xEF\xBB\xBF", 3)) return bytes.substr(3);
    const bool little = starts("\xFF\xFE", 2), big = starts("\xFE\xFF", 2);
    if (!little && !big) return bytes;
    // UTF-16: characters of the first 256 code points keep their byte (the
    // Latin-1 and ASCII range the program's own values use); any other
    // becomes '?', as a conversion to the ANSI code page marks what it
    // cannot show. A last odd byte is dropped.
    std::string text;
    text.reserve(bytes.size() / 2);
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
        const unsigned lo = uint8_t(bytes[little ? i : i + 1]);
        const unsigned hi = uint8_t(bytes[little ? i + 1 : i]);
        const unsigned unit = hi << 8 | lo;
        if (unit >= 0xDC00 && unit <= 0xDFFF) continue;  // second half of a pair
        text += unit < 0x100 ? char(unit) : '?';
    }
    return text;
}

IniText::IniText(const std::string& fileText) {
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
            size_t close = t.rfind(']');
            if (close != std::string::npos) {
                line.kind = Line::kSection;
                line.name = Trim(t.substr(1, close - 1));
                section = sections_++;
                line.section = section;
                lines_.push_back(std::move(line));
                continue;
            }
        }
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
    if (section.empty()) found = 0;
    for (const Line& l : lines_) {
        if (found == SIZE_MAX) {
            if (l.kind == Line::kSection && SameName(l.name, section)) found = l.section;
            continue;
        }
        if (l.section != found) {
            if (l.section > found) break;
            continue;
        }
        if (l.kind == Line::kKey && SameName(l.name, key)) {
            if (!l.hasValue) return false;
            value = StripQuotes(l.value);
            return true;
        }
    }
    return false;
}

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
                l.text = l.name + "=" + value;
                l.value = Trim(value);
                l.hasValue = true;
                return;
            }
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
        s.section = sections_++;
        k.section = s.section;
        lines_.push_back(std::move(s));
        lines_.push_back(std::move(k));
        return;
    }
    k.section = found;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), std::move(k));
}

std::string IniText::Text() const {
    std::string out;
    for (const Line& l : lines_) {
        out += l.text;
        out += "\r\n";
    }
    // Text that itself begins like a byte-order mark (say a UTF-16 file
    // whose first characters are U+00FF U+00FE) would be read back as
    // another encoding: a UTF-8 mark in front keeps it as it is.
    for (const char* mark : {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"})
        if (out.rfind(mark, 0) == 0) return "\xEF\xBB\xBF" + out;
    return out;
}

int32_t ParseProfileInt(const std::string& value) {
    size_t i = 0;
    while (i < value.size() && static_cast<unsigned char>(value[i]) <= ' ') ++i;
    bool negative = false;
    if (i < value.size() && (value[i] == '+' || value[i] == '-')) negative = value[i++] == '-';
    uint32_t n = 0;
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i)
        n = n * 10u + uint32_t(value[i] - '0');
    if (negative) n = 0u - n;
    return static_cast<int32_t>(n);
}

IniText ReadProfileFile(Platform& platform, const std::string& file) {
    std::string text;
    if (!platform.ReadFile(file, text)) text.clear();
    return IniText(text);
}

int32_t ProfileGetInt(const IniText& ini, const std::string& section, const std::string& key,
                      int32_t def) {
    std::string value;
    if (!ini.Find(section, key, value)) return def;
    value = value.substr(0, value.find('\0'));
    if (value.empty()) return def;
    return ParseProfileInt(value);
}

std::string ProfileGetString(const IniText& ini, const std::string& section,
                             const std::string& key, const std::string& def, size_t maxChars) {
    std::string value;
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

bool ProfileWriteString(Platform& platform, const std::string& file, const std::string& section,
                        const std::string& key, const std::string& value) {
    IniText ini = ReadProfileFile(platform, file);
    ini.Set(section, key, value);
    return platform.WriteFile(file, ini.Text());
}

}  // namespace tk
