// settings: loads the settings file as the program does and prints them.
#include <cstdio>
#include <memory>

#include "platform/files.h"
#include "platform/sim/sim_platform.h"
#include "settings/config.h"
#include "settings/settings.h"
#include "frontends/tool/commands.h"
#include "frontends/tool/tool.h"

namespace tk::tool {

int CmdSettings(const Words& words) {
    Args args(words, {"ini"}, {});
    args.ExpectPositional(0);
    sim::SimPlatform platform(1, 1);
    platform.SetProgramPath(files::ExecutablePath());
    std::string ini = args.Has("ini") ? args.Value("ini") : CConfig(platform).Path();
    // A missing file gives the defaults, as it does for the program; one
    // too large to be a settings file, or one that is there but cannot be
    // read, is refused. The file is read once here and loaded from memory.
    auto store = std::make_unique<sim::MemoryFiles>();
    std::string text;
    bool tooLarge = false;
    const FileResult read = files::ReadAtMost(ini, text, kMostSettingsBytes, tooLarge);
    if (read) store->files_[ini] = std::move(text);
    else if (tooLarge)
        throw Failure(ini + ": larger than " + std::to_string(kMostSettingsBytes >> 20) + " MiB");
    else if (!read.missing)
        throw Failure(ini + ": cannot be read: " + read.reason);
    platform.SetFiles(std::move(store));
    Settings s;
    LoadSettings(platform, s, ini);
    std::printf("playSpeed=%d\n", s.playSpeed);
    std::printf("alwaysHint=%d\n", int(s.alwaysHint));
    std::printf("minimizeToTray=%d\n", int(s.minimizeToTray));
    std::printf("alwaysOnTop=%d\n", int(s.alwaysOnTop));
    std::printf("alwaysPlayAgain=%d\n", int(s.alwaysPlayAgain));
    std::printf("playTime=%d\n", s.playTime);
    std::printf("playSoundOnStart=%d\n", int(s.playSoundOnStart));
    std::printf("soundFile=%s\n", s.soundFile.c_str());
    std::printf("mega=%d\n", int(s.mega));
    std::printf("complete=%d\n", int(s.complete));
    return 0;
}

}  // namespace tk::tool
