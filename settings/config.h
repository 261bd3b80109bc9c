// CConfig: the thin accessor of the settings file "Norvane.ini" beside the
// program. Each load or save makes its own; nothing keeps the file open.
// The file is read once, at the first value asked for or changed; changes
// are made to that text and reach the file together, at Save.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "settings/ini_file.h"

namespace tk {

class Platform;

class CConfig {
public:
    // The settings file beside the program file.
    explicit CConfig(Platform& platform);
    // A settings file chosen by the caller (the tools' --ini).
    CConfig(Platform& platform, std::string path);

    int32_t GetInt(const char* section, const char* key, int32_t def);
    // At most 32766 characters, cut at the first NUL.
    std::string GetString(const char* section, const char* key, const char* def);
    // Change the value in the text read; nothing is written before Save.
    void WriteInt(const char* section, const char* key, int32_t value);
    void WriteString(const char* section, const char* key, const std::string& text);
    // Writes the text with every change made so far as one replacement of
    // the file. A file that is there but could not be read is never
    // written over: its text is not known.
    FileResult Save();
    // How reading the file went (a missing file is no failure).
    FileResult ReadResult();

    const std::string& Path() const { return path_; }

    static constexpr const char* kFileName = "Norvane.ini";

private:
    IniText& Text();

    Platform& platform_;
    std::string path_;
    std::optional<IniText> text_;
    FileResult read_;
};

// The program path with everything after its last separator replaced by
// name.
std::string BesideProgram(Platform& platform, const std::string& name);

}  // namespace tk
