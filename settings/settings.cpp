/*
 * Moves the program's settings and window position between their structures and the settings file,
 * and builds the paths and messages that go with them. Each load or save opens its own CConfig, so
 * a save starts from the file as it is then and carries over keys it does not set. Loading repairs
 * out-of-range values after reading them; saving writes what it is given. Section and key names
 * must match between the load and save functions, or a value would silently return to its default.
 */
#include "settings/settings.h"

#include <cstdint>
#include <memory>

#include "platform/platform.h"
#include "settings/config.h"
#include "settings/ini_file.h"

namespace tk {
namespace {

std::unique_ptr<CConfig> OpenConfig(Platform& platform, const std::string& iniPath) {
    return iniPath.empty() ? std::make_unique<CConfig>(platform)
                           : std::make_unique<CConfig>(platform, iniPath);
}

struct PathParts {
    std::string drive, dir, name, ext;
};

// Splits a path the way the platform's path splitting does: "X:" drive,
// directory up to the last separator, then the name and its extension.
PathParts SplitPath(const std::string& path) {
    PathParts p;
    size_t pos = 0;
    if (path.size() >= 2 && path[1] == ':') {
        p.drive = path.substr(0, 2);
        pos = 2;
    }
    size_t lastSep = path.find_last_of("\\/");
    // The second test matters when a separator comes before the colon: for "/:x" the length below
    // would wrap around.
    if (lastSep != std::string::npos && lastSep >= pos) {
        p.dir = path.substr(pos, lastSep + 1 - pos);
        pos = lastSep + 1;
    }
    std::string rest = path.substr(pos);
    // The last dot counts, and ext keeps it, so joining the parts gives the path back: "a.b.wav"
    // splits into "a.b" and ".wav".
    size_t dot = rest.rfind('.');
    if (dot == std::string::npos) {
        p.name = rest;
    } else {
        p.name = rest.substr(0, dot);
        p.ext = rest.substr(dot);
    }
    return p;
}

// Far beyond any screen: a larger number in the file is taken for garbage.
constexpr int32_t kFarthestCoordinate = 1000000;

// A whole number with an optional sign and nothing else.
std::optional<int32_t> ParseCoordinate(const std::string& text) {
    size_t i = text.size() > 0 && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    // Refuses an empty text and a lone sign, which also makes text[0] valid at the end.
    if (i == text.size()) return std::nullopt;
    int64_t n = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        n = n * 10 + (text[i] - '0');
        // Checked after each digit, so n cannot overflow however long the text is. 1000000 itself
        // still passes.
        if (n > kFarthestCoordinate) return std::nullopt;
    }
    return int32_t(text[0] == '-' ? -n : n);
}

}  // namespace

// The result has no separator at its end, unlike the prefix BesideProgram keeps.
std::string GetProgramFolder(Platform& platform) {
    std::string path = platform.ProgramPath();
    size_t cut = path.find_last_of("\\/");
    return cut == std::string::npos ? std::string() : path.substr(0, cut);
}

std::string MakeAbsolutePath(const std::string& folder, const std::string& path) {
    std::string f = folder;
    for (char& c : f)
        if (c == '/') c = '\\';
    // The closing separator makes SplitPath take the whole folder as the directory; without it the
    // last folder would be split off as a name and lost. "C:\Game" with "snd\a.wav" gives
    // "C:\Game\snd\a.wav".
    f += '\\';
    for (size_t at; (at = f.find("\\\\")) != std::string::npos;) f.erase(at, 1);

    PathParts p = SplitPath(path);
    // A path with a drive is returned unchanged, whatever the folder.
    if (!p.drive.empty()) return path;
    PathParts base = SplitPath(f);
    return base.drive + base.dir + p.dir + p.name + p.ext;
}

std::string SettingsPath(Platform& platform, const std::string& iniPath) {
    // Asking for the path does not read the file.
    return OpenConfig(platform, iniPath)->Path();
}

std::string SettingsNotSavedText(const std::string& path, const FileResult& failure) {
    return "The settings could not be saved to " + path + ": " + failure.reason + ".";
}

std::string SettingsNotReadText(const std::string& path, const FileResult& failure) {
    return "The settings file " + path + " could not be read (" + failure.reason +
           "); the defaults are in use and the file is left as it is.";
}

std::string SoundFileFromProfile(Platform& platform, const std::string& stored) {
    // Plain ASCII counts as UTF-8, so only text with other bytes can reach the code page
    // conversion.
    return IsUtf8(stored) ? stored : platform.TextFromCodePage(stored);
}

// Fills every field even when the file cannot be read, since the getters then give their defaults;
// the result tells the caller which happened.
FileResult LoadSettings(Platform& platform, Settings& s, const std::string& iniPath) {
    auto config = OpenConfig(platform, iniPath);
    s.playSpeed = config->GetInt("SPEED", "PlaySpeed:", 4);
    s.alwaysHint = config->GetInt("GENERAL", "AlwaysHint:", 1) != 0;
    s.minimizeToTray = config->GetInt("GENERAL", "MinimizeToTray:", 0) != 0;
    s.alwaysOnTop = config->GetInt("GENERAL", "AlwaysOnTop:", 1) != 0;
    s.alwaysPlayAgain = config->GetInt("AUTO-PLAY", "AlwaysPlayAgain:", 1) != 0;
    s.playTime = config->GetInt("AUTO-PLAY", "PlayTime:", 6);
    s.playSoundOnStart = config->GetInt("SOUND", "PlaySoundOnStart2:", 0) != 0;
    s.soundFile = SoundFileFromProfile(platform, config->GetString("SOUND", "SoundFile:", "Norvane.wav"));
    s.mega = config->GetInt("GAME", "mega", 0) != 0;
    s.complete = config->GetInt("GAME", "complete", 1) != 0;
    // A speed outside 1 to 10 goes back to 4, not to the nearest limit: 11 gives 4, and so does
    // text that reads as 0.
    if (s.playSpeed < 1 || s.playSpeed > 10) s.playSpeed = 4;
    // A play time under 6 switches alwaysPlayAgain on; playTime itself keeps the number read.
    if (s.playTime < 6 && !s.alwaysPlayAgain) s.alwaysPlayAgain = true;
    return config->ReadResult();
}

std::optional<Point> LoadWindowPlace(Platform& platform, const std::string& iniPath) {
    auto config = OpenConfig(platform, iniPath);
    // Read as strings because GetInt would turn garbage into 0, which is a valid coordinate. Here
    // a missing or malformed value gives no place at all.
    const auto left = ParseCoordinate(config->GetString(kWindowSection, kWindowLeftKey, ""));
    const auto top = ParseCoordinate(config->GetString(kWindowSection, kWindowTopKey, ""));
    if (!left || !top) return std::nullopt;
    return Point{*left, *top};
}

FileResult SaveWindowPlace(Platform& platform, Point place, const std::string& iniPath) {
    auto config = OpenConfig(platform, iniPath);
    config->WriteInt(kWindowSection, kWindowLeftKey, place.x);
    config->WriteInt(kWindowSection, kWindowTopKey, place.y);
    // Both coordinates reach the file in this one write, so it does not pair a new left with an
    // old top.
    return config->Save();
}

FileResult SaveSettings(Platform& platform, const Settings& v, const std::string& iniPath) {
    auto config = OpenConfig(platform, iniPath);
    config->WriteInt("SPEED", "PlaySpeed:", v.playSpeed);
    // Flags are written as 1 or 0; loading takes any number but 0 as true.
    config->WriteInt("GENERAL", "AlwaysHint:", v.alwaysHint);
    config->WriteInt("GENERAL", "MinimizeToTray:", v.minimizeToTray);
    config->WriteInt("GENERAL", "AlwaysOnTop:", v.alwaysOnTop);
    config->WriteInt("AUTO-PLAY", "AlwaysPlayAgain:", v.alwaysPlayAgain);
    config->WriteInt("AUTO-PLAY", "PlayTime:", v.playTime);
    config->WriteInt("SOUND", "PlaySoundOnStart2:", v.playSoundOnStart);
    config->WriteString("SOUND", "SoundFile:", v.soundFile);
    config->WriteInt("GAME", "mega", v.mega);
    config->WriteInt("GAME", "complete", v.complete);
    return config->Save();
}

}  // namespace tk
