// The settings file: any bytes read, written out and read again give the
// same value for every section and key of the first reading.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "settings/ini_file.h"

namespace {

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

// Sections and keys named by the lines of the text, paired the simple way:
// every key name with the section header above it (and with the nameless
// section at the top).
std::vector<std::pair<std::string, std::string>> Probes(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> probes;
    std::string section;
    size_t start = 0;
    while (start <= text.size() && probes.size() < 64) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        std::string line = Trim(text.substr(start, end - start));
        start = end + 1;
        if (!line.empty() && line[0] == '[') {
            size_t close = line.find(']');
            section = Trim(line.substr(1, close == std::string::npos ? std::string::npos : close - 1));
        } else if (size_t eq = line.find('='); eq != std::string::npos) {
            probes.emplace_back(section, Trim(line.substr(0, eq)));
        }
    }
    return probes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    (void)tk::ProfileTextFromFile(bytes);

    tk::IniText first(bytes);
    std::string written = first.Text();
    tk::IniText second(written);
    for (const auto& [section, key] : Probes(tk::ProfileTextFromFile(bytes))) {
        std::string a, b;
        bool inFirst = first.Find(section, key, a);
        if (!inFirst) continue;
        if (!second.Find(section, key, b) || a != b) {
            std::fprintf(stderr, "[%s] %s read '%s', after writing out '%s'\n", section.c_str(),
                         key.c_str(), a.c_str(), b.c_str());
            std::abort();
        }
        (void)tk::ParseProfileInt(a);
    }
    return 0;
}
