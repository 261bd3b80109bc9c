/*
 * Runs the debug log against in-memory files to check when a write replaces the file, when it
 * appends, and how a line is formatted and cut.
 */
#include "diag/debug_log.h"

#include <gtest/gtest.h>

#include "platform/sim/sim_platform.h"

namespace tk {
namespace {

class DebugLogTest : public ::testing::Test {
protected:
    DebugLogTest() {
        auto files = std::make_unique<sim::MemoryFiles>();
        // Taken before the move below, which leaves `files` null; the tests reach the platform's
        // files through this pointer.
        mem = files.get();
        platform.SetFiles(std::move(files));
        platform.SetDebugLogPath(path);
    }
    sim::SimPlatform platform{1, 1};
    sim::MemoryFiles* mem = nullptr;
    const std::string path = "C:\\Norvane\\DebugLog.txt";
};

TEST_F(DebugLogTest, FirstLineOfARunReplacesTheOldLog) {
    mem->AddFolder("C:\\Norvane");
    mem->files_[path] = "old run\n";
    DebugLog log(platform);
    log.Write("case 0x%x: return 'new lett %d' ; %s", 0xabcu, 3, "rl");
    log.Write("second");
    EXPECT_EQ(mem->files_[path], "case 0xabc: return 'new lett 3' ; rl\nsecond\n");
}

TEST_F(DebugLogTest, MissingFolderLosesTheLineButStillEndsTheFreshStart) {
    DebugLog log(platform);
    // With no folder the line is lost, yet it uses up the fresh start, so the next write appends.
    log.Write("lost");
    EXPECT_FALSE(log.Fresh());
    mem->AddFolder("C:\\Norvane");
    mem->files_[path] = "made by someone else\n";
    log.Write("kept");
    EXPECT_EQ(mem->files_[path], "made by someone else\nkept\n");
}

TEST_F(DebugLogTest, FormatWithoutArgumentsIsWrittenAsIs) {
    mem->AddFolder("C:\\Norvane");
    DebugLog log(platform);
    // Formatting still runs: the doubled percent sign comes out as one.
    log.Write("100%% plain");
    EXPECT_EQ(mem->files_[path], "100% plain\n");
}

TEST_F(DebugLogTest, OverlongLineIsCutNotOverflowed) {
    mem->AddFolder("C:\\Norvane");
    DebugLog log(platform);
    std::string big(100000, 'q');
    log.Write("%s", big.c_str());
    // The extra byte is the newline ending each line.
    EXPECT_EQ(mem->files_[path].size(), DebugLog::kMaxLine + 1);
}

}  // namespace
}  // namespace tk
