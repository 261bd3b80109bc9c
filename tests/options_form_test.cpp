// The options dialog's values and rules, apart from its window.
#include "app/options_form.h"

#include <gtest/gtest.h>

#include "platform/sim/sim_platform.h"
#include "settings/config.h"
#include "settings/settings.h"

namespace tk {
namespace {

// Runs the form against files held in memory. The platform owns them after SetFiles, and mem is a
// plain pointer into them that stays usable while the platform keeps them.
class OptionsFormTest : public ::testing::Test {
protected:
    OptionsFormTest() {
        auto files = std::make_unique<sim::MemoryFiles>();
        // Has to be taken before the move below empties the unique_ptr.
        mem = files.get();
        mem->AddFolder("C:\\Games\\Ticketeer");
        platform.SetFiles(std::move(files));
        // The settings file is looked for in the program's folder, which is why ini names a file
        // beside this path.
        platform.SetProgramPath("C:\\Games\\Ticketeer\\Ticketeer.exe");
    }
    // Starts from fresh Settings, so what it returns comes from the file or the defaults, not from
    // the object that was saved.
    Settings Reload() {
        Settings s;
        LoadSettings(platform, s);
        return s;
    }
    sim::SimPlatform platform{1, 1};
    sim::MemoryFiles* mem = nullptr;
    const std::string ini = "C:\\Games\\Ticketeer\\Norvane.ini";
};

TEST_F(OptionsFormTest, InitTakesEverySetting) {
    Settings s;
    s.playSpeed = 7;
    s.alwaysHint = false;
    s.minimizeToTray = true;
    s.alwaysOnTop = false;
    s.alwaysPlayAgain = true;
    s.playTime = 2;
    s.playSoundOnStart = true;
    s.soundFile = "C:\\Sounds\\ding.wav";
    s.mega = true;
    // Must be off for mega to survive, because Init clears mega when both are set.
    s.complete = false;
    OptionsForm f;
    f.Init(s);
    EXPECT_EQ(f.playSpeed, 7);
    EXPECT_EQ(f.alwaysHint, 0);
    EXPECT_EQ(f.minimizeToTray, 1);
    EXPECT_EQ(f.alwaysOnTop, 0);
    EXPECT_EQ(f.alwaysPlayAgain, 1);
    EXPECT_EQ(f.playTime, 2);
    EXPECT_EQ(f.playSoundOnStart, 1);
    EXPECT_EQ(f.soundFile, "C:\\Sounds\\ding.wav");
    EXPECT_EQ(f.mega, 1);
    EXPECT_EQ(f.complete, 0);
}

TEST_F(OptionsFormTest, CompleteClearsMegaInTheFormAndTheSettings) {
    Settings s;
    s.mega = true;
    s.complete = true;
    OptionsForm f;
    f.Init(s);
    EXPECT_EQ(f.mega, 0);
    EXPECT_EQ(f.complete, 1);
    // Init corrects the caller's settings too, not just the form's copy.
    EXPECT_FALSE(s.mega);
}

TEST_F(OptionsFormTest, APlaySpeedOutOfRangeBecomesFourInTheSettingsToo) {
    // A value outside 1 to 10 is not moved to the nearer end: 11 becomes 4, not 10. Both ends
    // themselves are kept.
    struct Case { int speed, want; } cases[] = {{0, 4}, {11, 4}, {-2, 4}, {1, 1}, {10, 10}};
    for (const auto& c : cases) {
        Settings s;
        s.playSpeed = c.speed;
        OptionsForm f;
        f.Init(s);
        EXPECT_EQ(f.playSpeed, c.want) << c.speed;
        EXPECT_EQ(s.playSpeed, c.want) << c.speed;
    }
}

TEST_F(OptionsFormTest, UncheckingPlayAgainStopsNeverAndCheckingKeepsIt) {
    OptionsForm f;
    f.playTime = 3;
    f.alwaysPlayAgain = 0;  // the click unchecked it
    // The field already holds the state after the click, and the argument is the state before it.
    f.PlayAgainClicked(1);
    EXPECT_EQ(f.playTime, kPlayTimeNeverStop);
    EXPECT_FALSE(f.PlayTimeEnabled());

    f.alwaysPlayAgain = 1;  // checked again
    f.PlayAgainClicked(0);
    // The earlier choice of 3 is not brought back; checking the box only enables the list again.
    EXPECT_EQ(f.playTime, kPlayTimeNeverStop);
    EXPECT_TRUE(f.PlayTimeEnabled());
}

TEST_F(OptionsFormTest, ChoosingAPlayTimeChecksPlayAgain) {
    OptionsForm f;
    f.alwaysPlayAgain = 0;
    f.playTime = 1;
    // Reads the list's new value and leaves it alone; only the check box follows.
    f.PlayTimeChanged();
    EXPECT_EQ(f.alwaysPlayAgain, 1);
    EXPECT_EQ(f.playTime, 1);
}

TEST_F(OptionsFormTest, AClickOnOneGameOptionClearsTheOther) {
    // The boxes as read after the click, and which was clicked.
    struct Case { int mega, complete; bool megaClicked; int wantMega, wantComplete; } cases[] = {
        {1, 1, true, 1, 0},   // mega checked while complete was on
        {0, 1, true, 0, 0},   // mega unchecked: complete is cleared all the same
        {1, 1, false, 0, 1},  // complete checked while mega was on
        {1, 0, false, 0, 0},  // complete unchecked: mega is cleared all the same
    };
    // The clicked box keeps the value it was read with, and the other one ends at 0 whichever way
    // the click went.
    for (const auto& c : cases) {
        OptionsForm f;
        f.mega = c.mega;
        f.complete = c.complete;
        if (c.megaClicked)
            f.MegaClicked();
        else
            f.CompleteClicked();
        EXPECT_EQ(f.mega, c.wantMega) << c.mega << c.complete << c.megaClicked;
        EXPECT_EQ(f.complete, c.wantComplete) << c.mega << c.complete << c.megaClicked;
    }
}

TEST_F(OptionsFormTest, DefaultGivesTheProgramsDefaults) {
    OptionsForm f;
    // Sets the fields away from the defaults first where it can, so that a field Default forgets
    // would show.
    f.playSpeed = 9;
    f.playTime = 0;
    f.alwaysOnTop = f.alwaysHint = f.alwaysPlayAgain = f.complete = 0;
    f.minimizeToTray = f.playSoundOnStart = f.mega = 1;
    f.soundFile = "other.wav";
    f.Default();
    Settings d;
    EXPECT_EQ(f.playSpeed, d.playSpeed);
    EXPECT_EQ(f.playTime, d.playTime);
    EXPECT_EQ(f.alwaysOnTop, 1);
    EXPECT_EQ(f.alwaysHint, 1);
    EXPECT_EQ(f.minimizeToTray, 0);
    EXPECT_EQ(f.alwaysPlayAgain, 1);
    EXPECT_EQ(f.playSoundOnStart, 0);
    EXPECT_EQ(f.soundFile, d.soundFile);
    EXPECT_EQ(f.mega, 0);
    EXPECT_EQ(f.complete, 1);
    // Default changes the form alone; no file exists until something is saved.
    EXPECT_TRUE(mem->files_.empty());
}

TEST_F(OptionsFormTest, SpeedLabelHasTheNumberBetweenItsBlanks) {
    OptionsForm f;
    struct Case { int speed; const char* want; } cases[] = {
        {1, "Play Speed        1  "}, {4, "Play Speed        4  "}, {10, "Play Speed        10  "}};
    for (const auto& c : cases) {
        f.playSpeed = c.speed;
        EXPECT_EQ(f.SpeedLabel(), c.want);
    }
}

TEST_F(OptionsFormTest, SaveWritesEveryValueAsTheProgramLoadsIt) {
    OptionsForm f;
    f.playSpeed = 10;
    f.playTime = 3;
    f.alwaysOnTop = 0;
    f.alwaysHint = 0;
    f.minimizeToTray = 1;
    f.alwaysPlayAgain = 1;
    f.playSoundOnStart = 0;  // unchecked: the file name is kept all the same
    f.soundFile = "C:\\Sounds\\bell.wav";
    f.mega = 1;
    f.complete = 0;
    Settings s;
    f.Save(platform, s);

    // Checks the file by itself. The two checks on s at the end show that Save also updates the
    // settings in use.
    Settings r = Reload();
    EXPECT_EQ(r.playSpeed, 10);
    EXPECT_EQ(r.playTime, 3);
    EXPECT_FALSE(r.alwaysOnTop);
    EXPECT_FALSE(r.alwaysHint);
    EXPECT_TRUE(r.minimizeToTray);
    EXPECT_TRUE(r.alwaysPlayAgain);
    EXPECT_FALSE(r.playSoundOnStart);
    EXPECT_EQ(r.soundFile, "C:\\Sounds\\bell.wav");
    EXPECT_TRUE(r.mega);
    EXPECT_FALSE(r.complete);
    EXPECT_EQ(s.playSpeed, 10);
    EXPECT_EQ(s.soundFile, "C:\\Sounds\\bell.wav");
}

TEST_F(OptionsFormTest, AListWithNoSelectionSavesMinusOne) {
    OptionsForm f;
    f.playTime = -1;
    Settings s;
    f.Save(platform, s);
    // The fallback 99 tells a stored -1 from an entry that was not written.
    EXPECT_EQ(CConfig(platform).GetInt("AUTO-PLAY", "PlayTime:", 99), -1);
}

TEST_F(OptionsFormTest, SaveGoesToTheFileNamed) {
    mem->AddFolder("D:\\Elsewhere");
    OptionsForm f;
    f.playSpeed = 2;
    Settings s;
    f.Save(platform, s, "D:\\Elsewhere\\test.ini");
    // Naming a file replaces the usual one; the settings are not written to both.
    EXPECT_FALSE(mem->Exists(ini));
    EXPECT_EQ(CConfig(platform, "D:\\Elsewhere\\test.ini").GetInt("SPEED", "PlaySpeed:", 0), 2);
}

}  // namespace
}  // namespace tk
