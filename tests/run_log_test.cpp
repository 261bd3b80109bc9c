/*
 * Checks the run log by sending events through RunLog and comparing the text they leave in an
 * in-memory file system. The fixture gives the files to the simulated platform and keeps a pointer
 * to them, so a test can prepare a file beforehand and read the result afterwards. Time comes from
 * a clock that the test moves by hand, which lets whole lines be compared, their times included.
 * The last tests cover the switch and the size bound read from the settings file.
 */
#include "app/run_log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "platform/sim/sim_platform.h"

namespace tk {
namespace {

struct RunLogTest : ::testing::Test {
    void SetUp() override {
        auto files = std::make_unique<sim::MemoryFiles>();
        // The pointer is taken before the move below empties files; the platform owns the object
        // from then on, so mem must not outlive platform.
        mem = files.get();
        mem->AddFolder("C:\\T");
        platform.SetFiles(std::move(files));
    }
    // Indexing adds an empty entry for a missing file, so this cannot tell a log never written
    // from an empty one.
    std::string Log() { return mem->files_[path]; }
    // 2026-12-14 01:02:03.456 in a time zone an hour east of UTC.
    std::function<int64_t()> Clock() {
        platform.SetTimeZoneOffset(3600);
        // The lambda reads millis through the fixture at each call, so a test can move the time of
        // a log that is already open.
        return [this] { return millis; };
    }
    // 00:02:03.456 UTC on 2026-12-14, which the offset of 3600 seconds turns into 01:02:03.456.
    int64_t millis = 1797206523456;

    sim::SimPlatform platform{1, 1};
    sim::MemoryFiles* mem = nullptr;
    const std::string path = "C:\\T\\Ticketeer.log";
};

TEST_F(RunLogTest, WritesOneLinePerEventInItsFormAfterTheLocalTime) {
    RunLog log(platform, path, true, Clock());
    log.Status(0, "Monitoring game...");
    log.GameCounted(3);
    log.Resources(41, 12345);
    // Twenty days and 7 ms later the date has crossed both a month and a year, and .456 has become
    // .463.
    millis += 1000 * 86400 * 20 + 7;
    log.Timing(140, 185, 12);
    log.Note("the Pause key is held by another program");
    EXPECT_EQ(Log(),
              "2026-12-14 01:02:03.456 status 0: Monitoring game...\n"
              "2026-12-14 01:02:03.456 game 3 counted\n"
              "2026-12-14 01:02:03.456 resources: gdi=41 mem=12345\n"
              "2027-01-03 01:02:03.463 timing: copy_ms=140 timers_ms=185 paint_ms=12\n"
              "2027-01-03 01:02:03.463 note: the Pause key is held by another program\n");
}

TEST_F(RunLogTest, ALineBreakInATextStaysOnItsLine) {
    RunLog log(platform, path, true, Clock());
    // The carriage return and the line feed each become one space, hence the two spaces expected.
    log.Status(3, "Screen:\r\n1:2,3");
    EXPECT_EQ(Log(), "2026-12-14 01:02:03.456 status 3: Screen:  1:2,3\n");
}

// The file never passes its bound: the line that would pass it moves the
// file to "Ticketeer.1.log" (the one before goes) and starts a new one,
// also when the log was already full at start-up.
TEST_F(RunLogTest, AFullLogMovesAsideAndANewOneStarts) {
    const std::string rotated = "C:\\T\\Ticketeer.1.log";
    EXPECT_EQ(RotatedLogPath(path), rotated);
    mem->files_[rotated] = "older\n";
    mem->files_[path] = std::string(900, 'x') + "\n";
    RunLog log(platform, path, true, Clock(), 1000);
    log.Note("a");  // 33 bytes, its line end counted as two: 901 + 33 <= 1000
    EXPECT_EQ(mem->files_[rotated], "older\n");
    // This line counts 24 for the time and its space, 6 for "note: ", 100 for the text and 2 for
    // the line end: 132 on top of 934 passes 1000, so the file moves aside first and replaces
    // "older".
    log.Note(std::string(100, 'b'));
    EXPECT_EQ(mem->files_[rotated], std::string(900, 'x') + "\n2026-12-14 01:02:03.456 note: a\n");
    EXPECT_EQ(Log(), "2026-12-14 01:02:03.456 note: " + std::string(100, 'b') + "\n");
    for (int i = 0; i < 100; ++i) {
        log.Note(std::to_string(i));
        const std::string now = Log();
        // The stored text has one byte per line end; adding the number of line feeds counts each
        // as two, as the bound does.
        EXPECT_LE(now.size() + size_t(std::count(now.begin(), now.end(), '\n')), 1000u);
    }
    const std::string last = Log();
    // Here 33 is the stored length, 24 + 6 + 2 digits + 1 line feed, so the match must be the very
    // end of the file.
    EXPECT_EQ(last.rfind("2026-12-14 01:02:03.456 note: 99\n"), last.size() - 33);
}

TEST_F(RunLogTest, OffWritesNothing) {
    RunLog log(platform, path, false);
    log.Status(0, "Thinking...");
    log.GameCounted(1);
    // Exists is asked because Log() would itself create the entry.
    EXPECT_FALSE(mem->Exists(path));
}

TEST_F(RunLogTest, TheSettingsFileSwitchesItOn) {
    const std::string ini = "C:\\T\\Norvane.ini";
    struct Case {
        const char* text;
        bool wanted;
    } cases[] = {
        {"", false},
        {"[DIAG]\r\nRunLog=1\r\n", true},
        {"[DIAG]\r\nRunLog:=1\r\n", true},
        {"[DIAG]\r\nRunLog:=0\r\n", false},
        {"[diag]\r\nrunlog=1\r\n", true},
        {"[DIAG]\r\nRunLog=0\r\n", false},
        {"[OTHER]\r\nRunLog=1\r\n", false},
    };
    for (const Case& c : cases) {
        mem->files_[ini] = c.text;
        EXPECT_EQ(RunLogWanted(platform, ini), c.wanted) << c.text;
    }
}

// A long test run sets a lower bound to see the file move on; the bound
// stays between 16 KB and 1 MB whatever the file says.
TEST_F(RunLogTest, TheSettingsFileMaySetALowerBound) {
    const std::string ini = "C:\\T\\Norvane.ini";
    struct Case {
        const char* text;
        size_t bound;
    } cases[] = {
        {"", kRunLogMostBytes},
        {"[DIAG]\r\nRunLogKB=64\r\n", size_t(64) << 10},
        {"[DIAG]\r\nRunLogKB=1\r\n", kRunLogLeastBytes},
        {"[DIAG]\r\nRunLogKB=5000\r\n", kRunLogMostBytes},
        {"[DIAG]\r\nRunLogKB=-3\r\n", kRunLogMostBytes},
        {"[DIAG]\r\nRunLogKB=x\r\n", kRunLogMostBytes},
    };
    for (const Case& c : cases) {
        mem->files_[ini] = c.text;
        // A number that is too small is raised to the least bound, but a negative one or a word
        // gives the largest, as a missing key does.
        EXPECT_EQ(RunLogBound(platform, ini), c.bound) << c.text;
    }
}

}  // namespace
}  // namespace tk
