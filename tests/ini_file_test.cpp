/*
 * Tests reading and writing of INI settings at three levels: turning text into a number, finding
 * and setting keys in an IniText, and the Profile functions that work on whole files. The rules
 * pinned are which of several equal names wins, when a default applies, and that a write keeps all
 * other values. File tests run on an in-memory file system, filled directly through mem and then
 * read back through the same functions the program calls.
 */
#include "settings/ini_file.h"

#include <gtest/gtest.h>

#include "platform/sim/sim_platform.h"

namespace tk {
namespace {

TEST(ParseProfileInt, ReadsTheNumberAtTheStart) {
    // Reading stops at the first character that does not fit, so "0x10" gives 0. Large numbers
    // wrap at 32 bits: 4294967297 is 2^32 + 1 and gives 1, while 2147483648 is 2^31 and gives
    // INT32_MIN.
    struct Case { const char* text; int32_t want; } cases[] = {
        {"12", 12}, {"12abc", 12}, {"abc", 0}, {"-5", -5}, {"+7", 7}, {" 42", 42},
        {"0x10", 0}, {"-", 0}, {"4294967297", 1}, {"2147483648", INT32_MIN},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseProfileInt(c.text), c.want) << c.text;
}

TEST(IniText, FindsSectionsAndKeysWithoutRegardToCase) {
    // The key is everything before the equals sign less outer blanks, hence the colon in the names
    // looked up below. Blanks around the value are dropped too.
    IniText ini("[SPEED]\r\nPlaySpeed:=7\r\n[general]\nAlwaysHint: = 0 \n");
    std::string v;
    ASSERT_TRUE(ini.Find("speed", "playspeed:", v));
    EXPECT_EQ(v, "7");
    ASSERT_TRUE(ini.Find("GENERAL", "ALWAYSHINT:", v));
    EXPECT_EQ(v, "0");
    EXPECT_FALSE(ini.Find("SPEED", "PlaySpeed", v)) << "the colon is part of the key";
    EXPECT_FALSE(ini.Find("GENERAL", "PlaySpeed:", v)) << "keys belong to their own section";
}

TEST(IniText, FirstSectionAndFirstKeyWin) {
    // [A] and [a] are the same name, so j in the second one is out of reach.
    IniText ini("[A]\nk=1\nk=2\n[a]\nk=3\nj=4\n");
    std::string v;
    ASSERT_TRUE(ini.Find("A", "k", v));
    EXPECT_EQ(v, "1");
    EXPECT_FALSE(ini.Find("A", "j", v)) << "only the first section of a name is searched";
}

TEST(IniText, StripsOnePairOfMatchingQuotes) {
    // Quotes go only when both ends carry the same one: c keeps its single opening quote, and d
    // becomes an empty value.
    IniText ini("[S]\na=\"x y\"\nb='z'\nc=\"half\nd=\"\"\n");
    std::string v;
    ASSERT_TRUE(ini.Find("S", "a", v));
    EXPECT_EQ(v, "x y");
    ASSERT_TRUE(ini.Find("S", "b", v));
    EXPECT_EQ(v, "z");
    ASSERT_TRUE(ini.Find("S", "c", v));
    EXPECT_EQ(v, "\"half");
    ASSERT_TRUE(ini.Find("S", "d", v));
    EXPECT_EQ(v, "");
}

TEST(IniText, SetReplacesInPlaceAndKeepsEveryOtherLine) {
    IniText ini("; my notes\r\n[SPEED]\r\nplayspeed:=3\r\nOther=x\r\n\r\n[GAME]\r\nmega=1\r\n");
    // The match ignores case and only the value changes; the file's own spelling, playspeed:,
    // stays. The next two calls add a key to the last section, then a new section at the end.
    ini.Set("Speed", "PlaySpeed:", "9");
    ini.Set("GAME", "complete", "0");
    ini.Set("NEW", "k", "v");
    EXPECT_EQ(ini.Text(),
              "; my notes\r\n[SPEED]\r\nplayspeed:=9\r\nOther=x\r\n\r\n[GAME]\r\nmega=1\r\n"
              "complete=0\r\n[NEW]\r\nk=v\r\n");
}

TEST(IniText, NewKeyGoesAfterTheSectionsLastKeyNotAfterBlankLines) {
    IniText ini("[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
    ini.Set("A", "z", "3");
    EXPECT_EQ(ini.Text(), "[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2\r\n");
}

// Runs of blank lines (some of blanks, ended by CR, LF or CRLF) come back
// line for line with CRLF ends, and a new key still goes after the last
// key of its section, before the run.
TEST(IniText, RunsOfBlankLinesAreKeptLineForLine) {
    // Three blank lines follow x=1, ended by LF, CRLF and CR; the tab in the second is kept. The
    // two blank lines before y=2 stay above it, since w goes after the last key and not after the
    // header.
    IniText ini("\n \r\n[A]\rx=1\n\n\t\r\n\r[B]\r\n\r\n\r\ny=2\n\n");
    ini.Set("A", "z", "3");
    ini.Set("B", "w", "4");
    EXPECT_EQ(ini.Text(), "\r\n \r\n[A]\r\nx=1\r\nz=3\r\n\r\n\t\r\n\r\n[B]\r\n\r\n\r\ny=2\r\nw=4\r\n\r\n");
    std::string value;
    EXPECT_TRUE(ini.Find("B", "y", value));
    EXPECT_EQ(value, "2");
}

class ProfileTest : public ::testing::Test {
protected:
    ProfileTest() {
        auto files = std::make_unique<sim::MemoryFiles>();
        // Must be taken before the move below, which empties files and leaves the platform as
        // owner.
        mem = files.get();
        mem->AddFolder("C:\\T");
        platform.SetFiles(std::move(files));
    }
    sim::SimPlatform platform{1, 1};
    sim::MemoryFiles* mem = nullptr;
    const std::string file = "C:\\T\\a.ini";
};

TEST_F(ProfileTest, MissingFileOrKeyOrEmptyValueGivesTheDefault) {
    EXPECT_EQ(ProfileGetInt(platform, file, "S", "k", 17), 17);
    mem->files_[file] = "[S]\nk=\nj=abc\n";
    // An empty value counts as missing and gives 17, whereas the text abc is a value and reads as
    // 0.
    EXPECT_EQ(ProfileGetInt(platform, file, "S", "k", 17), 17);
    EXPECT_EQ(ProfileGetInt(platform, file, "S", "j", 17), 0);
    EXPECT_EQ(ProfileGetString(platform, file, "S", "missing", "def"), "def");
}

TEST_F(ProfileTest, StringsAreCutAtNulAndAtTheBufferLength) {
    // The explicit 17 keeps the NUL inside the string; without it the text would end at k=ab.
    // Since long is still found afterwards, a NUL ends only its own value and not the file.
    mem->files_[file] = std::string("[S]\nk=ab\0cd\nlong=", 17) + std::string(40000, 'x') + "\n";
    EXPECT_EQ(ProfileGetString(platform, file, "S", "k", ""), "ab");
    EXPECT_EQ(ProfileGetString(platform, file, "S", "long", "").size(), 32766u);
}

TEST_F(ProfileTest, WritingCreatesTheFileAndFailsQuietlyWhereItCannot) {
    ASSERT_TRUE(ProfileWriteString(platform, file, "S", "k", "1"));
    EXPECT_EQ(ProfileGetInt(platform, file, "s", "K", 0), 1);
    // A missing file is created, as above, but a missing folder is not.
    EXPECT_FALSE(ProfileWriteString(platform, "C:\\Missing\\a.ini", "S", "k", "1"));
    mem->SetReadOnly(file, true);
    EXPECT_FALSE(ProfileWriteString(platform, file, "S", "k", "2"));
    // The refused write leaves the old value readable.
    EXPECT_EQ(ProfileGetInt(platform, file, "S", "k", 0), 1);
}

// A write keeps every other value even when the text read begins with the
// bytes of a byte-order mark: a UTF-8 mark written twice, a UTF-16 file
// whose first characters are U+00FF U+00FE.
TEST_F(ProfileTest, WritingKeepsTextThatBeginsLikeAByteOrderMark) {
    // The length 32 is needed because every second byte of the ASCII text is NUL. The literal is
    // split before 1 and 2, as \0 followed by an octal digit would be read as one escape.
    const std::string utf16(
        "\xFF\xFE\xFF\x00\xFE\x00" "k\0=\0" "1\0\r\0\n\0" "[\0S\0]\0\r\0\n\0" "j\0=\0" "2\0", 32);
    const std::string utf8Twice("\xEF\xBB\xBF\xEF\xBB\xBFk=1\r\n[S]\r\nj=2\r\n");
    for (const std::string& bytes : {utf8Twice, utf16}) {
        mem->files_[file] = bytes;
        const std::string text = ProfileTextFromFile(bytes);
        // The leftover mark bytes are part of the first key's name, so the name is taken from the
        // decoded text instead of being written as k.
        const std::string key = text.substr(0, text.find('='));
        ASSERT_EQ(ProfileGetInt(platform, file, "", key, 0), 1);
        ASSERT_TRUE(ProfileWriteString(platform, file, "S", "new", "3"));
        EXPECT_EQ(ProfileGetInt(platform, file, "", key, 0), 1);
        EXPECT_EQ(ProfileGetInt(platform, file, "S", "j", 0), 2);
        EXPECT_EQ(ProfileGetInt(platform, file, "S", "new", 0), 3);
    }
}

TEST_F(ProfileTest, BinaryGarbageReadsWithoutHarm) {
    std::string junk;
    uint32_t x = 12345;
    for (int i = 0; i < 200000; ++i) {
        // Unsigned arithmetic wraps at 2^32, so the fixed start gives the same junk on every run.
        // The top byte is used because the low bits of such a generator repeat quickly.
        x = x * 1103515245u + 12345u;
        junk += char(x >> 24);
    }
    mem->files_[file] = junk;
    EXPECT_EQ(ProfileGetInt(platform, file, "SPEED", "PlaySpeed:", 4), 4);
    // The new section must be found again on reading, whatever brackets, NULs or line ends the
    // junk before it contains.
    ASSERT_TRUE(ProfileWriteString(platform, file, "SPEED", "PlaySpeed:", "5"));
    EXPECT_EQ(ProfileGetInt(platform, file, "SPEED", "PlaySpeed:", 4), 5);
}

}  // namespace
}  // namespace tk
