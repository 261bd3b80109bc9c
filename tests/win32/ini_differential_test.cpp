// Our INI reader and writer against the Windows profile functions, on the
// same files: the settings must read and write the same values either way.
// One measured difference is left out on purpose: the profile functions
// also read "0x1F" as hexadecimal, while the settings take decimal digits
// only (every value the program writes is decimal).
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/win32/win32_platform.h"
#include "settings/ini_file.h"

namespace tk {
namespace {

// The full path matters: given a bare file name, the profile functions look in the Windows
// directory. GetTempPathA ends its result with a backslash, so the name is simply appended.
std::string TempIni(const char* name) {
    char dir[MAX_PATH];
    GetTempPathA(MAX_PATH, dir);
    return std::string(dir) + name;
}

struct Lookup {
    const char* section;
    const char* key;
};

// Both tests run the whole list against each file, so many lookups miss on purpose and exercise
// the default. Some entries differ from the stored names only in letter case, and "PlaySpeed"
// lacks the colon that is part of the stored key.
const Lookup kLookups[] = {
    {"SPEED", "PlaySpeed:"}, {"speed", "PLAYSPEED:"}, {"SPEED", "PlaySpeed"},
    {"GENERAL", "AlwaysHint:"}, {"AUTO-PLAY", "PlayTime:"}, {"SOUND", "SoundFile:"},
    {"GAME", "mega"}, {"GAME", "complete"}, {"A", "k"}, {"A", "j"}, {"S", "q1"},
    {"S", "q2"}, {"S", "q3"}, {"S", "sp"}, {"S", "empty"}, {"S", "neg"}, {"S", "plus"},
    {"S", "junk"}, {"S", "mixed"}, {"Missing", "k"},
};

// Each text stresses a different parsing rule: line ends (CRLF, LF, lone CR), repeated keys and
// sections, quotes, padding, signs, trailing text after a number, and a key before the first
// section.
const char* kFiles[] = {
    "[SPEED]\r\nPlaySpeed:=7\r\n[GENERAL]\r\nAlwaysHint:=0\r\n",
    "[speed]\nplayspeed:= 12abc \n[AUTO-PLAY]\nPlayTime:=-5\n",
    "[A]\nk=1\nk=2\n[a]\nk=3\nj=4\n",
    "[S]\nq1=\"quoted value\"\nq2='x'\nq3=\"half\nsp=   42   \nempty=\nneg=-17\nplus=+8\n"
    "junk=abc\nmixed=9 lives\n",
    "   [GAME]   \n  mega =1\n complete = 0\n[SOUND]\nSoundFile:=C:\\x y\\z.wav\n",
    "no section line\nk=v\n[SPEED]\r\rPlaySpeed:=3\r",
};

TEST(IniDifferential, ReadsMatchTheProfileFunctions) {
    win32::Win32Platform platform;
    std::string path = TempIni("tk_ini_diff.ini");
    for (const char* text : kFiles) {
        ASSERT_TRUE(files::Write(path, text));
        for (const Lookup& l : kLookups) {
            // The default 77 occurs in none of the texts, so a missed key can't pass for a value
            // that was read. The function returns UINT; the cast below turns a stored -5 back into
            // -5.
            UINT theirs = GetPrivateProfileIntA(l.section, l.key, 77, path.c_str());
            int32_t ours = ProfileGetInt(platform, path, l.section, l.key, 77);
            EXPECT_EQ(int32_t(theirs), ours) << text << " [" << l.section << "] " << l.key;
            char buf[32767];
            GetPrivateProfileStringA(l.section, l.key, "dflt", buf, sizeof buf, path.c_str());
            EXPECT_EQ(std::string(buf), ProfileGetString(platform, path, l.section, l.key, "dflt"))
                << text << " [" << l.section << "] " << l.key;
        }
    }
    std::remove(path.c_str());
}

TEST(IniDifferential, WritesReadBackTheSameEitherWay) {
    win32::Win32Platform platform;
    std::string theirsPath = TempIni("tk_ini_theirs.ini"), oursPath = TempIni("tk_ini_ours.ini");
    // Order matters, because later entries name earlier ones in another letter case: "PLAYSPEED:"
    // follows "PlaySpeed:" and "Mega" follows "mega". This tests whether a write replaces the
    // existing value or adds a second key.
    struct Write { const char* section; const char* key; const char* value; } writes[] = {
        {"SPEED", "PlaySpeed:", "4"}, {"GENERAL", "AlwaysHint:", "1"}, {"speed", "PLAYSPEED:", "9"},
        {"SOUND", "SoundFile:", "a b.wav"}, {"GAME", "mega", "0"}, {"GENERAL", "AlwaysOnTop:", "0"},
        {"GAME", "Mega", "1"},
    };
    for (const char* start : {"", "; kept\r\n[GENERAL]\r\nOther=x\r\n\r\n[GAME]\r\ncomplete=1\r\n"}) {
        files::Write(theirsPath, start);
        files::Write(oursPath, start);
        for (const Write& w : writes) {
            ASSERT_TRUE(WritePrivateProfileStringA(w.section, w.key, w.value, theirsPath.c_str()));
            ASSERT_TRUE(ProfileWriteString(platform, oursPath, w.section, w.key, w.value));
        }
        for (const Lookup& l : kLookups) {
            // The Windows reading of its own file is the reference for both passes. Our reader on
            // theirsPath tests reading alone, while on oursPath it also tests what our writer
            // produced; the path in the message tells them apart.
            for (const std::string* p : {&theirsPath, &oursPath}) {
                char theirs[1024];
                GetPrivateProfileStringA(l.section, l.key, "dflt", theirs, sizeof theirs,
                                         theirsPath.c_str());
                EXPECT_EQ(std::string(theirs), ProfileGetString(platform, *p, l.section, l.key, "dflt"))
                    << *p << " [" << l.section << "] " << l.key;
            }
        }
        // Only a start text with content has these two keys. No write touches them, so they must
        // survive the edits made around them in the same sections.
        if (*start) {
            EXPECT_EQ(ProfileGetString(platform, oursPath, "GENERAL", "Other", "-"), "x");
            EXPECT_EQ(ProfileGetString(platform, oursPath, "GAME", "complete", "-"), "1");
        }
    }
    std::remove(theirsPath.c_str());
    std::remove(oursPath.c_str());
}

}  // namespace
}  // namespace tk
