// The values of the "Program options" dialog and what its buttons do to
// them, apart from any window: the Windows dialog only moves these members
// to and from its controls and calls the handlers.
#pragma once

#include <string>

#include "platform/file_result.h"

namespace tk {

class Platform;
struct Settings;

// The play-time list's entries: 1, 2, 4, 8, 16 and 24 hours, then
// "Never Stop".
inline constexpr int kPlayTimeNeverStop = 6;
inline constexpr int kSlowestPlaySpeed = 10;
inline constexpr int kFastestPlaySpeed = 1;
inline constexpr int kDefaultPlaySpeed = 4;

class OptionsForm {
public:
    // The members in the order the dialog exchanges them with its
    // controls. Check boxes are 0 or 1; playTime is the list's selection
    // (-1 for none); playSpeed the slider's position.
    int playSpeed = kDefaultPlaySpeed;
    int playTime = kPlayTimeNeverStop;
    int alwaysOnTop = 1;
    int alwaysHint = 1;
    int minimizeToTray = 0;
    int alwaysPlayAgain = 1;
    int playSoundOnStart = 0;
    std::string soundFile;  // UTF-8
    int mega = 0;
    int complete = 1;

    // Takes the settings. "complete" wins over "mega": with both set, mega
    // is cleared here and in settings; a play speed out of range becomes
    // the default, here and in settings.
    void Init(Settings& settings);

    // The sound file's edit and its two buttons are usable only while
    // "Play sound on startup" is checked; the play-time list only while
    // "Always play again" is.
    bool SoundControlsEnabled() const { return playSoundOnStart != 0; }
    bool PlayTimeEnabled() const { return alwaysPlayAgain != 0; }

    // "Always play again" was clicked; wasChecked is its state before the
    // click. Unchecking it sets the list to "Never Stop".
    void PlayAgainClicked(int wasChecked);
    // Another play time was chosen: playing again goes with it.
    void PlayTimeChanged();
    // The two game options exclude each other: a click on either clears
    // the other, whatever the clicked box now shows.
    void MegaClicked();
    void CompleteClicked();

    // The program's defaults (the sound file "Norvane.wav", speed 4,
    // "Never Stop"). Nothing is saved.
    void Default();

    // The caption of the speed group: "Play Speed        N  ".
    std::string SpeedLabel() const;

    // Writes the ten keys to the settings file (iniPath, or the one beside
    // the program when empty), as one change, and puts the same values
    // into settings. When the file cannot be written settings keep what
    // they held and the failure says why.
    FileResult Save(Platform& platform, Settings& settings, const std::string& iniPath = "") const;
};

}  // namespace tk
