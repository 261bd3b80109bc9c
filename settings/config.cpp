/*
 * Answers gets and changes from one in-memory text, filled by whichever public call needs it
 * first. A failed read is remembered beside that text, so getters then fall back to defaults while
 * Save refuses to write.
 */
#include "settings/config.h"

#include <cstdio>

#include "platform/platform.h"
#include "settings/ini_file.h"

namespace tk {

std::string BesideProgram(Platform& platform, const std::string& name) {
    std::string path = platform.ProgramPath();
    size_t cut = path.find_last_of("\\/");
    return (cut == std::string::npos ? std::string() : path.substr(0, cut + 1)) + name;
}

CConfig::CConfig(Platform& platform) : platform_(platform), path_(BesideProgram(platform, kFileName)) {}

CConfig::CConfig(Platform& platform, std::string path) : platform_(platform), path_(std::move(path)) {}

IniText& CConfig::Text() {
    if (!text_) {
        // The text is set before the outcome is known, so a failed read is not tried again by this
        // object.
        text_.emplace();
        read_ = ReadProfileFile(platform_, path_, *text_);
    }
    return *text_;
}

FileResult CConfig::ReadResult() {
    // Forces the read; otherwise read_ would still hold its initial value.
    Text();
    return read_;
}

FileResult CConfig::Save() {
    IniText& text = Text();
    if (!read_) return UnreadableForWriting(read_);
    return platform_.WriteFile(path_, text.Text());
}

int32_t CConfig::GetInt(const char* section, const char* key, int32_t def) {
    return ProfileGetInt(Text(), section, key, def);
}

std::string CConfig::GetString(const char* section, const char* key, const char* def) {
    return ProfileGetString(Text(), section, key, def, 32766);
}

void CConfig::WriteInt(const char* section, const char* key, int32_t value) {
    // The longest value, -2147483648, takes 11 characters and the NUL.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    WriteString(section, key, text);
}

void CConfig::WriteString(const char* section, const char* key, const std::string& text) {
    Text().Set(section, key, text);
}

}  // namespace tk
