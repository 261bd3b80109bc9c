/*
 * Holds the option values while they are edited, as a copy between Init and Save. Init may correct
 * the settings in memory, the click handlers keep dependent values consistent, and Save writes the
 * file before it touches the live settings.
 */
#include "app/options_form.h"

#include <cstdio>

#include "settings/settings.h"

namespace tk {

void OptionsForm::Init(Settings& settings) {
    alwaysHint = settings.alwaysHint;
    minimizeToTray = settings.minimizeToTray;
    alwaysOnTop = settings.alwaysOnTop;
    alwaysPlayAgain = settings.alwaysPlayAgain;
    playTime = settings.playTime;
    playSoundOnStart = settings.playSoundOnStart;
    soundFile = settings.soundFile;
    mega = settings.mega;
    complete = settings.complete;
    if (complete) {
        mega = 0;
        settings.mega = false;
    }
    // Corrected before the form copies it, so both hold the same speed.
    if (settings.playSpeed < kFastestPlaySpeed || settings.playSpeed > kSlowestPlaySpeed)
        settings.playSpeed = kDefaultPlaySpeed;
    playSpeed = settings.playSpeed;
}

void OptionsForm::PlayAgainClicked(int wasChecked) {
    // The member must already hold the state after the click. Only the change from checked to
    // unchecked resets the list.
    if (wasChecked && !alwaysPlayAgain) playTime = kPlayTimeNeverStop;
}

void OptionsForm::PlayTimeChanged() { alwaysPlayAgain = 1; }

void OptionsForm::MegaClicked() { complete = 0; }

void OptionsForm::CompleteClicked() { mega = 0; }

void OptionsForm::Default() {
    alwaysHint = 1;
    minimizeToTray = 0;
    alwaysOnTop = 1;
    alwaysPlayAgain = 1;
    playSoundOnStart = 0;
    soundFile = "Norvane.wav";
    mega = 0;
    complete = 1;
    playTime = kPlayTimeNeverStop;
    playSpeed = kDefaultPlaySpeed;
}

std::string OptionsForm::SpeedLabel() const {
    char text[40];
    std::snprintf(text, sizeof text, "Play Speed        %d  ", playSpeed);
    return text;
}

FileResult OptionsForm::Save(Platform& platform, Settings& current, const std::string& iniPath) const {
    // Works on a copy: settings this form does not edit keep their values, and current stays
    // untouched unless the file was written.
    Settings settings = current;
    settings.playSpeed = playSpeed;
    settings.alwaysHint = alwaysHint != 0;
    settings.minimizeToTray = minimizeToTray != 0;
    settings.alwaysOnTop = alwaysOnTop != 0;
    settings.alwaysPlayAgain = alwaysPlayAgain != 0;
    settings.playTime = playTime;
    settings.playSoundOnStart = playSoundOnStart != 0;
    settings.soundFile = soundFile;
    settings.mega = mega != 0;
    settings.complete = complete != 0;
    FileResult saved = SaveSettings(platform, settings, iniPath);
    if (saved) current = settings;
    return saved;
}

}  // namespace tk
