/*
 * Checks how the program's options and window place travel between memory and the settings file.
 * Most tests put raw text into the in-memory file, load it and compare the fields, or save and
 * compare the bytes written. Since the fixture counts reads and writes, the tests also fix how
 * often the file is opened, and that a failed read or write leaves its content alone. The rest
 * covers the text encodings a file may have and how a sound file's path is resolved against the
 * program folder.
 */
#include "settings/settings.h"

#include <gtest/gtest.h>

#include "platform/sim/sim_platform.h"
#include "settings/config.h"
#include "settings/ini_file.h"
#include "tests/settings_files.h"

namespace tk {
namespace {

// Adds a loader to the shared fixture. Each test starts with no settings file; assigning to
// mem->files_[ini] creates one.
class SettingsTest : public test::SettingsFilesTest {
protected:
    // The result of LoadSettings is dropped here, so tests that need the reason for a failure call
    // it directly.
    Settings Load() {
        Settings s;
        s.playSpeed = -99;  // make sure every field is really loaded
        s.soundFile = "stale";
        LoadSettings(platform, s);
        return s;
    }
};

TEST_F(SettingsTest, TheFileLivesBesideTheProgram) {
    EXPECT_EQ(CConfig(platform).Path(), ini);
    EXPECT_EQ(GetProgramFolder(platform), "C:\\Games\\Ticketeer");
}

TEST_F(SettingsTest, NoFileGivesTheDefaultsAndCreatesNothing) {
    Settings s = Load();
    Settings d;
    EXPECT_EQ(s.playSpeed, 4);
    EXPECT_TRUE(s.alwaysHint);
    EXPECT_FALSE(s.minimizeToTray);
    EXPECT_TRUE(s.alwaysOnTop);
    EXPECT_TRUE(s.alwaysPlayAgain);
    EXPECT_EQ(s.playTime, 6);
    EXPECT_FALSE(s.playSoundOnStart);
    EXPECT_EQ(s.soundFile, "Norvane.wav");
    EXPECT_FALSE(s.mega);
    EXPECT_TRUE(s.complete);
    // Checked on the whole map, because looking up files_[ini] would add the entry that must not
    // be there.
    EXPECT_TRUE(mem->files_.empty());
}

// The valid range is 1 to 10 with both ends included. A value outside it is not moved to the
// nearer end: 11 gives 4, not 10.
TEST_F(SettingsTest, PlaySpeedOutOfRangeBecomesFour) {
    struct Case { const char* value; int want; } cases[] = {
        {"11", 4}, {"0", 4}, {"-3", 4}, {"10", 10}, {"1", 1}, {"fast", 4}, {"", 4},
    };
    for (const auto& c : cases) {
        mem->files_[ini] = std::string("[SPEED]\r\nPlaySpeed:=") + c.value + "\r\n";
        EXPECT_EQ(Load().playSpeed, c.want) << c.value;
    }
}

// The file says AlwaysPlayAgain is off in every case. A short, negative or unreadable play time
// overrides that on loading, while 6 and 9 leave the stored choice alone.
TEST_F(SettingsTest, APlayTimeLimitForcesPlayAgainOn) {
    struct Case { const char* playTime; bool want; } cases[] = {
        {"2", true}, {"-1", true}, {"broken", true}, {"6", false}, {"9", false},
    };
    for (const auto& c : cases) {
        mem->files_[ini] = std::string("[AUTO-PLAY]\nAlwaysPlayAgain:=0\nPlayTime:=") + c.playTime + "\n";
        EXPECT_EQ(Load().alwaysPlayAgain, c.want) << c.playTime;
    }
    // A key with a broken value differs from a missing key: the missing one gives the default 6,
    // this one gives 0.
    mem->files_[ini] = "[AUTO-PLAY]\nPlayTime:=broken\n";
    EXPECT_EQ(Load().playTime, 0) << "a broken play time reads as the one-hour limit";
}

TEST_F(SettingsTest, SavedFileHasTheFiveSectionsInOrderAndLoadsBack) {
    Settings v;
    v.playSpeed = 7;
    v.alwaysHint = false;
    v.minimizeToTray = true;
    v.alwaysOnTop = false;
    v.alwaysPlayAgain = false;
    // The only field left at its default. A low play time such as 2 would force alwaysPlayAgain
    // back on when loading, and the false set above would not come back.
    v.playTime = 6;
    v.playSoundOnStart = true;
    v.soundFile = "sounds\\ding.wav";
    v.mega = true;
    v.complete = false;
    SaveSettings(platform, v);
    // The whole text is compared, so key spelling and order count: the keys under [GAME] have no
    // colon before the equals sign, the others do.
    EXPECT_EQ(mem->files_[ini],
              "[SPEED]\r\nPlaySpeed:=7\r\n[GENERAL]\r\nAlwaysHint:=0\r\nMinimizeToTray:=1\r\n"
              "AlwaysOnTop:=0\r\n[AUTO-PLAY]\r\nAlwaysPlayAgain:=0\r\nPlayTime:=6\r\n"
              "[SOUND]\r\nPlaySoundOnStart2:=1\r\nSoundFile:=sounds\\ding.wav\r\n"
              "[GAME]\r\nmega=1\r\ncomplete=0\r\n");
    // As the other fields differ from their defaults, a load that ignored the file would fail
    // here.
    Settings s = Load();
    EXPECT_EQ(s.playSpeed, 7);
    EXPECT_FALSE(s.alwaysHint);
    EXPECT_TRUE(s.minimizeToTray);
    EXPECT_FALSE(s.alwaysOnTop);
    EXPECT_FALSE(s.alwaysPlayAgain);
    EXPECT_TRUE(s.playSoundOnStart);
    EXPECT_EQ(s.soundFile, "sounds\\ding.wav");
    EXPECT_TRUE(s.mega);
    EXPECT_FALSE(s.complete);
}

TEST_F(SettingsTest, SavingOverAReadOnlyFileFailsWithItsReasonAndTheOldValuesStay) {
    mem->files_[ini] = "[SPEED]\r\nPlaySpeed:=2\r\n";
    mem->SetReadOnly(ini, true);
    Settings v;
    v.playSpeed = 9;
    const FileResult saved = SaveSettings(platform, v);
    EXPECT_FALSE(saved);
    EXPECT_EQ(SettingsNotSavedText(ini, saved),
              "The settings could not be saved to " + ini + ": the file is read-only.");
    // The file can still be read, so the value from before the failed save shows that nothing was
    // partly written.
    EXPECT_EQ(Load().playSpeed, 2);
}

// One OK: the file read once, every key applied to its text, written once,
// comments and unknown keys kept.
TEST_F(SettingsTest, ASaveReadsTheFileOnceAndWritesItOnce) {
    mem->files_[ini] = "; mine\r\n[SPEED]\r\nPlaySpeed:=2\r\nMyKey=x\r\n";
    mem->reads = 0;
    Settings v;
    v.playSpeed = 9;
    ASSERT_TRUE(SaveSettings(platform, v));
    // Both counts are checked before the Load below, which reads the file again.
    EXPECT_EQ(mem->reads, 1);
    EXPECT_EQ(mem->writes, 1);
    // rfind with position 0 tests for a prefix. Only the start is compared because the save adds
    // the keys the file lacked further down.
    EXPECT_EQ(mem->files_[ini].rfind("; mine\r\n[SPEED]\r\nPlaySpeed:=9\r\nMyKey=x\r\n", 0), 0u);
    EXPECT_EQ(Load().playSpeed, 9);
}

// A file that is there but cannot be read is not an empty file: start-up
// takes the defaults and says why, and a save never writes over it.
TEST_F(SettingsTest, AFileThatCannotBeReadGivesTheDefaultsAndIsNeverWrittenOver) {
    const std::string mine = "; mine\r\n[SPEED]\r\nPlaySpeed:=2\r\n";
    mem->files_[ini] = mine;
    mem->SetUnreadable(ini);
    Settings s;
    // Neither the default nor the value in the file, so the 4 below shows that a failed load still
    // resets the fields.
    s.playSpeed = 7;
    const FileResult loaded = LoadSettings(platform, s);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(s.playSpeed, 4);
    EXPECT_EQ(SettingsNotReadText(ini, loaded),
              "The settings file " + ini +
                  " could not be read (access denied); the defaults are in use and the file is "
                  "left as it is.");
    // A save has to read the file first to keep the user's other lines, so a failed read ends it
    // before any write.
    const FileResult saved = SaveSettings(platform, s);
    EXPECT_FALSE(saved);
    EXPECT_EQ(saved.reason, "it could not be read (access denied)");
    EXPECT_EQ(mem->files_[ini], mine);
    EXPECT_EQ(mem->writes, 0);
}

// Whatever path the Browse dialog gives comes back from the file as it
// went in, in a plain file and in a UTF-16 one; a plain-ASCII name is
// stored as plain ASCII, and a name an older version stored in the ANSI
// code page still loads (Latin-1 stands for the code page here).
TEST_F(SettingsTest, SoundFileNamesComeBackAsTheyWereChosen) {
    // The last name holds a four-byte UTF-8 character, which takes two units in UTF-16, so the
    // round trip also covers pairs.
    const char* names[] = {
        "Norvane.wav",
        "C:\\Users\\J\xC3\xBCrgen\\Kl\xC3\xA4nge.wav",
        "D:\\\xE9\x9F\xB3\\\xF0\x9F\x94\x94.wav",
    };
    // The second start is a byte-order mark with no text after it: the save must keep to UTF-16
    // although there is nothing yet to convert.
    for (const std::string& start : {std::string(), std::string("\xFF\xFE", 2)}) {
        for (const char* name : names) {
            mem->files_[ini] = start;
            Settings v;
            v.soundFile = name;
            ASSERT_TRUE(SaveSettings(platform, v));
            EXPECT_EQ(Load().soundFile, name) << start.size();
        }
    }
    // With no file at all the save creates one, and the name must stand in it as plain single
    // bytes.
    mem->files_.erase(ini);
    Settings v;
    ASSERT_TRUE(SaveSettings(platform, v));
    EXPECT_NE(mem->files_[ini].find("SoundFile:=Norvane.wav\r\n"), std::string::npos);
    // The byte E4 followed by "n" is not valid UTF-8, so it has to be taken as one code-page
    // character, which becomes C3 A4 in memory.
    mem->files_[ini] = "[SOUND]\r\nSoundFile:=C:\\Kl\xE4nge.wav\r\n";
    EXPECT_EQ(Load().soundFile, "C:\\Kl\xC3\xA4nge.wav");
}

// Notepad's "Unicode": written back as UTF-16 with its mark, every
// character of the user's text kept.
TEST_F(SettingsTest, AUtf16FileIsWrittenBackAsUtf16KeepingEveryCharacter) {
    const std::string text = "; Notizen \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x8E\xB2\r\n[SPEED]\r\nPlaySpeed:=2\r\n";
    mem->files_[ini] = Utf16FileFromText(text, true);
    Settings v;
    v.playSpeed = 8;
    ASSERT_TRUE(SaveSettings(platform, v));
    const std::string saved = mem->files_[ini];
    ASSERT_EQ(saved.substr(0, 2), "\xFF\xFE");
    // Turned back to UTF-8 so that it can be compared with the original text; only PlaySpeed may
    // differ in this prefix.
    const std::string back = ProfileTextFromFile(saved);
    EXPECT_EQ(back.rfind("; Notizen \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x8E\xB2\r\n[SPEED]\r\nPlaySpeed:=8\r\n", 0), 0u);
    EXPECT_EQ(Load().playSpeed, 8);
}

TEST_F(SettingsTest, HugeSoundFileValueIsCut) {
    mem->files_[ini] = "[SOUND]\nSoundFile:=" + std::string(40000, 'a') + "\n";
    EXPECT_EQ(Load().soundFile.size(), 32766u);
}

TEST_F(SettingsTest, ALoadReadsTheFileOnceAndASaveReadsItBackAfterEachWrite) {
    mem->files_[ini] = "[SPEED]\r\nPlaySpeed:=7\r\n";
    EXPECT_EQ(Load().playSpeed, 7);
    // One read serves all the fields; the file is not opened once per key.
    EXPECT_EQ(mem->reads, 1);
    CConfig config(platform);
    // The colon belongs to the key's name, which is why the file shows "PlaySpeed:=".
    config.WriteInt("SPEED", "PlaySpeed:", 3);
    EXPECT_EQ(config.GetInt("SPEED", "PlaySpeed:", 0), 3);  // not the value read before
}

// Notepad saves "Unicode" (UTF-16 with a byte-order mark) and UTF-8 with a
// mark; the OS's profile functions read such files, so the program does.
TEST_F(SettingsTest, FilesWithAByteOrderMarkGiveTheirValues) {
    // Widens each character to two bytes by adding a zero byte, after it for little-endian and
    // before it for big-endian. This holds for plain ASCII text only.
    auto utf16 = [](const std::string& text, bool little) {
        std::string out = little ? "\xFF\xFE" : "\xFE\xFF";
        for (char c : text) {
            const char unit[2] = {little ? c : '\0', little ? '\0' : c};
            // The length is given because one of the two bytes is zero and would end a C string.
            out.append(unit, 2);
        }
        return out;
    };
    const std::string text = "[SPEED]\r\nPlaySpeed:=9\r\n[SOUND]\r\nSoundFile:=ding.wav\r\n";
    const std::string files[] = {utf16(text, true), utf16(text, false), "\xEF\xBB\xBF" + text};
    for (const std::string& bytes : files) {
        mem->files_[ini] = bytes;
        Settings s = Load();
        // The first byte tells the three files apart in a failure message: 255, 254 or 239.
        EXPECT_EQ(s.playSpeed, 9) << int(uint8_t(bytes[0]));
        EXPECT_EQ(s.soundFile, "ding.wav") << int(uint8_t(bytes[0]));
    }
}

TEST_F(SettingsTest, NoWindowSectionGivesNoPlace) {
    EXPECT_EQ(LoadWindowPlace(platform), std::nullopt);
    // Left and Top count only in their own section; the same keys under [GENERAL] are ignored.
    mem->files_[ini] = "[SPEED]\r\nPlaySpeed:=7\r\n[GENERAL]\r\nLeft=10\r\nTop=20\r\n";
    EXPECT_EQ(LoadWindowPlace(platform), std::nullopt);
    mem->files_[ini] = "[WINDOW]\r\nLeft=10\r\n";
    EXPECT_EQ(LoadWindowPlace(platform), std::nullopt) << "one key alone is no place";
}

// Blanks, a plus sign and a pair of quotes around a number are accepted, and the limit of 1000000
// either way is included. If one of the two is not a whole number or passes the limit, the other
// is dropped with it; the twenty-digit value must be refused, not wrapped into range.
TEST_F(SettingsTest, AWindowPlaceIsTwoWholeNumbersElseNone) {
    struct Case {
        const char* left;
        const char* top;
        std::optional<Point> want;
    } cases[] = {
        {"120", "80", Point{120, 80}},
        {"-1920", "-200", Point{-1920, -200}},
        {" 42 ", "+7", Point{42, 7}},
        {"\"300\"", "0", Point{300, 0}},
        {"1000000", "-1000000", Point{1000000, -1000000}},
        {"abc", "80", std::nullopt},
        {"12abc", "80", std::nullopt},
        {"120", "", std::nullopt},
        {"-", "80", std::nullopt},
        {"1e3", "80", std::nullopt},
        {"12.5", "80", std::nullopt},
        {"1000001", "80", std::nullopt},
        {"120", "99999999999999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        // The section and keys are written in other case than SaveWindowPlace uses, so each
        // accepted case also shows that case does not matter.
        mem->files_[ini] = std::string("[Window]\r\nleft=") + c.left + "\r\nTOP=" + c.top + "\r\n";
        EXPECT_EQ(LoadWindowPlace(platform), c.want) << c.left << " " << c.top;
    }
}

// The place goes into its own section, its keys replaced where they
// stand; the user's comments and keys stay, and saving the options
// afterwards leaves the place alone.
TEST_F(SettingsTest, AWindowPlaceRoundTripKeepsTheRestOfTheFile) {
    mem->files_[ini] = "; mine\r\n[SPEED]\r\nPlaySpeed:=2\r\n[WINDOW]\r\nTop=5\r\nMine=x\r\n";
    ASSERT_TRUE(SaveWindowPlace(platform, Point{-1200, 300}));
    // Top keeps its line above Mine, while Left, which the section lacked, is added at the
    // section's end.
    EXPECT_EQ(mem->files_[ini],
              "; mine\r\n[SPEED]\r\nPlaySpeed:=2\r\n[WINDOW]\r\nTop=300\r\nMine=x\r\nLeft=-1200\r\n");
    EXPECT_EQ(LoadWindowPlace(platform), (Point{-1200, 300}));

    Settings v;
    v.playSpeed = 9;
    ASSERT_TRUE(SaveSettings(platform, v));
    EXPECT_EQ(LoadWindowPlace(platform), (Point{-1200, 300}));
    EXPECT_EQ(Load().playSpeed, 9);

    // Without a file to fit into, the section is written fresh, with Left before Top.
    mem->files_.erase(ini);
    ASSERT_TRUE(SaveWindowPlace(platform, Point{7, 8}));
    EXPECT_EQ(mem->files_[ini], "[WINDOW]\r\nLeft=7\r\nTop=8\r\n");
}

TEST(ProfileTextFromFile, ReadsUtf16AsUtf8KeepingEveryCharacter) {
    // "é" (U+00E9), "€" (U+20AC), then a pair for U+1F600, then an odd byte.
    const std::string bytes("\xFF\xFE\xE9\x00\xAC\x20\x3D\xD8\x00\xDE" "a", 11);
    // The pair D83D DE00 gives 10000 + (3D << 10) + 200 = 1F600 in hex. The eleventh byte is half
    // a unit and is dropped; the explicit length above keeps the zero bytes in the string.
    EXPECT_EQ(ProfileTextFromFile(bytes), "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    // A lone half of a pair.
    EXPECT_EQ(ProfileTextFromFile(std::string("\xFE\xFF\xD8\x3D\x00\x41", 6)), "\xEF\xBF\xBD" "A");
    // Without a byte-order mark the bytes come back unchanged; a single FF is too short to be one.
    EXPECT_EQ(ProfileTextFromFile("plain"), "plain");
    EXPECT_EQ(ProfileTextFromFile("\xFF"), "\xFF");
}

// A path with a drive stands by itself and any other is joined to the folder. Forward, doubled and
// trailing slashes in the folder become single backslashes, and an empty path gives the folder
// with a backslash at its end.
TEST(MakeAbsolutePath, ResolvesAgainstTheProgramFolder) {
    struct Case { const char* folder; const char* path; const char* want; } cases[] = {
        {"C:\\Games\\Ticketeer", "Norvane.wav", "C:\\Games\\Ticketeer\\Norvane.wav"},
        {"C:\\Games\\Ticketeer", "sounds\\start.wav", "C:\\Games\\Ticketeer\\sounds\\start.wav"},
        {"C:\\Games\\Ticketeer", "D:\\music\\x.wav", "D:\\music\\x.wav"},
        {"C:/Games//Ticketeer/", "a.wav", "C:\\Games\\Ticketeer\\a.wav"},
        {"C:\\Games", "noext", "C:\\Games\\noext"},
        {"C:\\Games", "", "C:\\Games\\"},
    };
    for (const auto& c : cases) EXPECT_EQ(MakeAbsolutePath(c.folder, c.path), c.want) << c.path;
}

}  // namespace
}  // namespace tk
