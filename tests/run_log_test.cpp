#include "app/run_log.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/sim/sim_platform.h"

namespace tk {
namespace {

struct RunLogTest : ::testing::Test {
    void SetUp() override {
        auto files = std::make_unique<sim::MemoryFiles>();
        mem = files.get();
        mem->AddFolder("C:\\T");
        platform.SetFiles(std::move(files));
    }
    std::string Log() { return mem->files_[path]; }

    sim::SimPlatform platform{1, 1};
    sim::MemoryFiles* mem = nullptr;
    const std::string path = "C:\\T\\Ticketeer.log";
};

TEST_F(RunLogTest, WritesOneLinePerEventInItsForm) {
    RunLog log(platform, path, true);
    log.Status(0, "Monitoring game...");
    log.GameCounted(3);
    log.Resources(41, 12345);
    log.Timing(140, 185, 12);
    log.Note("the Pause key is held by another program");
    EXPECT_EQ(Log(),
              "status 0: Monitoring game...\n"
              "game 3 counted\n"
              "resources: gdi=41 mem=12345\n"
              "timing: copy_ms=140 timers_ms=185 paint_ms=12\n"
              "note: the Pause key is held by another program\n");
}

TEST_F(RunLogTest, ALineBreakInATextStaysOnItsLine) {
    RunLog log(platform, path, true);
    log.Status(3, "Screen:\r\n1:2,3");
    EXPECT_EQ(Log(), "status 3: Screen:  1:2,3\n");
}

TEST_F(RunLogTest, OffWritesNothing) {
    RunLog log(platform, path, false);
    log.Status(0, "Thinking...");
    log.GameCounted(1);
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
        {"[diag]\r\nrunlog=1\r\n", true},
        {"[DIAG]\r\nRunLog=0\r\n", false},
        {"[OTHER]\r\nRunLog=1\r\n", false},
    };
    for (const Case& c : cases) {
        mem->files_[ini] = c.text;
        EXPECT_EQ(RunLogWanted(platform, ini), c.wanted) << c.text;
    }
}

}  // namespace
}  // namespace tk
