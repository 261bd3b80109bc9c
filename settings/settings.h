// The in-memory settings record and its loading and saving.
#pragma once

#include <optional>
#include <string>

#include "core/types.h"
#include "platform/file_result.h"

namespace tk {

class Platform;

struct Settings {
    int playSpeed = 4;          // 1..10; play steps every playSpeed x 301 ms
    bool alwaysHint = true;
    bool minimizeToTray = false;
    bool alwaysOnTop = true;
    bool alwaysPlayAgain = true;
    int playTime = 6;           // 0..5 = 1, 2, 4, 8, 16, 24 hours; 6 = never stop
    bool playSoundOnStart = false;
    std::string soundFile = "Norvane.wav";  // UTF-8
    bool mega = false;
    bool complete = true;
};

// The program file's folder: its full path cut before the last separator.
std::string GetProgramFolder(Platform& platform);

// Resolves path against folder the way the start-up sound is resolved: a
// path with a drive letter stands as it is, anything else is put after
// folder's drive and directory.
std::string MakeAbsolutePath(const std::string& folder, const std::string& path);

// Fills settings from the settings file beside the program (defaults for
// anything missing), then puts playSpeed back in range and forces
// alwaysPlayAgain on while a play-time limit is set. iniPath, when given,
// names another settings file (the tools use it). A file that is there but
// cannot be read gives the defaults and a failure; a missing one is none.
FileResult LoadSettings(Platform& platform, Settings& settings, const std::string& iniPath = "");

// Sets every key from the values the options dialog passes, in the file's
// order, and writes the file once, as one change.
FileResult SaveSettings(Platform& platform, const Settings& values, const std::string& iniPath = "");

// The main window's place, in a section of its own: the top-left corner of
// its normal (not minimised) outer rectangle, in screen coordinates. The
// options dialog never touches it.
inline constexpr const char* kWindowSection = "WINDOW";
inline constexpr const char* kWindowLeftKey = "Left";
inline constexpr const char* kWindowTopKey = "Top";

// The place kept in the settings file; none when either key is missing
// or is not a whole number a screen could have (blanks around it aside),
// or when the file cannot be read.
std::optional<Point> LoadWindowPlace(Platform& platform, const std::string& iniPath = "");

// Sets both keys and writes the file once, as one change, every other
// line kept. A file that is there but could not be read is left alone.
FileResult SaveWindowPlace(Platform& platform, Point place, const std::string& iniPath = "");

// The settings file: iniPath, or the one beside the program when empty.
std::string SettingsPath(Platform& platform, const std::string& iniPath = "");

// What the user is told when the settings could not be saved, or read.
std::string SettingsNotSavedText(const std::string& path, const FileResult& failure);
std::string SettingsNotReadText(const std::string& path, const FileResult& failure);

// The sound file's name as stored: UTF-8 as it is (plain ASCII is both);
// any other bytes were written in the ANSI code page by older versions.
std::string SoundFileFromProfile(Platform& platform, const std::string& stored);

}  // namespace tk
