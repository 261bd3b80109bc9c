// Bug reports and feature requests written into the reports folder beside
// the program.
#include <gtest/gtest.h>

#include "app/bug_report.h"
#include "app/feature_request.h"
#include "app/reports_folder.h"
#include "diag/debug_log.h"
#include "imaging/image_files.h"
#include "platform/sim/sim_platform.h"

namespace tk {
namespace {

// Gives each test an in-memory file system holding the program's folder and the log's folder. The
// reports folder isn't among them, so saving has to work before one exists. The platform owns the
// files; mem is a borrowed pointer for planting and inspecting them, good only as long as the
// platform keeps them.
class ReportsTest : public ::testing::Test {
protected:
    ReportsTest() {
        auto files = std::make_unique<sim::MemoryFiles>();
        // Taken before the move below, after which files no longer holds the object.
        mem = files.get();
        mem->AddFolder("C:\\Games\\Ticketeer");
        mem->AddFolder("C:\\Norvane");
        platform.SetFiles(std::move(files));
        platform.SetProgramPath("C:\\Games\\Ticketeer\\Ticketeer.exe");
    }
    BugReportContent Content() {
        BugReportContent c;
        c.userText = "The hint pointed at the wrong ball.";
        c.context = "Help > Submit a bug report";
        c.screenText = "play";
        c.version = "2.2.0";
        c.settingsPath = "C:\\Games\\Ticketeer\\Norvane.ini";
        c.debugLogPath = "C:\\Norvane\\DebugLog.txt";
        return c;
    }
    // A missing file gives "<missing>", so a failed comparison says so and can't be mistaken for
    // an empty file.
    std::string File(const std::string& path) { return mem->Exists(path) ? mem->files_[path] : "<missing>"; }

    sim::SimPlatform platform{320, 240};
    sim::MemoryFiles* mem = nullptr;
    const CalendarTime when{2026, 3, 7, 9, 5, 1};
    const std::string reports = "C:\\Games\\Ticketeer\\reports";
    // Built from reports, so it must be declared after it: members are initialised in the order of
    // declaration.
    const std::string bugFolder = reports + "\\bug-20260307-090501";
};

TEST_F(ReportsTest, TheStampPadsEveryField) {
    // Month 3, day 7, hour 9, minute 5 and second 1 each gain a leading zero, which keeps the
    // stamp at a fixed width.
    EXPECT_EQ(ReportStamp(when), "20260307-090501");
    EXPECT_EQ(ReportStamp(CalendarTime{2026, 12, 31, 23, 59, 59}), "20261231-235959");
}

TEST_F(ReportsTest, ABugReportHoldsTheTextTheSettingsAndTheLog) {
    mem->files_["C:\\Games\\Ticketeer\\Norvane.ini"] = "[SPEED]\r\nPlaySpeed:=3\r\n";
    mem->files_["C:\\Norvane\\DebugLog.txt"] = "log line\n";
    ReportOutcome r = SaveBugReport(platform, Content(), when);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.path, bugFolder);
    std::string text = File(bugFolder + "\\report.txt");
    for (const char* part : {"The hint pointed at the wrong ball.", "Help > Submit a bug report",
                             "Screen: play", "Version: 2.2.0"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
    EXPECT_EQ(File(bugFolder + "\\Norvane.ini"), "[SPEED]\r\nPlaySpeed:=3\r\n");
    EXPECT_EQ(File(bugFolder + "\\DebugLog.txt"), "log line\n");
    EXPECT_FALSE(mem->Exists(bugFolder + "\\game-window.png"));
}

// A stale log of another run is not this run's to send; this run's goes
// in, its last megabyte at most, from the start of a line.
TEST_F(ReportsTest, TheDebugLogGoesInOnlyWhenThisRunWroteItAndBounded) {
    DebugLog log(platform);
    log.SetPath("C:\\Norvane\\DebugLog.txt");
    mem->files_[log.Path()] = "someone else's\n";
    // A file is already there, but this log object has written nothing yet, so no path is offered.
    EXPECT_EQ(DebugLogOfThisRun(log), "");
    const std::string glyph(600, 'g');
    log.Write("glyph %d: %s", 0, glyph.c_str());
    EXPECT_EQ(DebugLogOfThisRun(log), log.Path());
    // Each line is 610 to 613 bytes, so with 2000 of them the file grows to about 1.2 million
    // bytes and passes the limit. They are appended straight to the stored file, without going
    // through the log.
    for (int i = 1; i < 2000; ++i) mem->files_[log.Path()] += "glyph " + std::to_string(i) + ": " + glyph + "\n";

    BugReportContent c = Content();
    c.debugLogPath = DebugLogOfThisRun(log);
    ASSERT_TRUE(SaveBugReport(platform, c, when).ok);
    const std::string copy = File(bugFolder + "\\DebugLog.txt");
    // The 100 spare bytes make room for the note that stands in for the dropped part.
    EXPECT_LE(copy.size(), kMostDebugLogBytes + 100);
    EXPECT_EQ(copy.find("someone else's"), std::string::npos);
    const size_t firstLine = copy.find('\n') + 1;
    EXPECT_EQ(copy.substr(0, firstLine).find("(the debug log's first "), 0u);
    // The note is a line of its own, and what follows must start at the beginning of a log line,
    // not in the middle of one.
    EXPECT_EQ(copy.substr(firstLine, 6), "glyph ");
    const std::string last = "glyph 1999: " + glyph + "\n";
    // The newest lines are the ones kept, so the last one has to arrive whole.
    EXPECT_EQ(copy.substr(copy.size() - last.size()), last);
}

TEST_F(ReportsTest, MissingSettingsAndLogAreLeftOut) {
    ReportOutcome r = SaveBugReport(platform, Content(), when);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(mem->Exists(bugFolder + "\\report.txt"));
    EXPECT_FALSE(mem->Exists(bugFolder + "\\Norvane.ini"));
    EXPECT_FALSE(mem->Exists(bugFolder + "\\DebugLog.txt"));
}

TEST_F(ReportsTest, TheGameWindowIsPicturedFromTheScreen) {
    Bitmap look(40, 30);
    look.Fill(Rgb(0x2080C0));
    // Right and bottom are exclusive here: 50 - 10 = 40 and 50 - 20 = 30 match the size of the
    // picture.
    WindowId game = platform.AddWindow(Rect{10, 20, 50, 50}, look);
    BugReportContent c = Content();
    c.gameWindow = game;
    ASSERT_TRUE(SaveBugReport(platform, c, when).ok);

    std::string png = File(bugFolder + "\\game-window.png");
    Bitmap picture;
    std::string error;
    // Decoded instead of compared byte by byte, so the check doesn't depend on how the PNG was
    // packed.
    ASSERT_TRUE(DecodeImage(reinterpret_cast<const unsigned char*>(png.data()), png.size(), picture, error))
        << error;
    EXPECT_EQ(picture.Width(), 40);
    EXPECT_EQ(picture.Height(), 30);
    EXPECT_EQ(picture.Pixel(20, 15), Rgb(0x2080C0));
}

TEST_F(ReportsTest, AGameWindowThatIsGoneIsNotedInTheReport) {
    BugReportContent c = Content();
    // No window was added under this number. The report still succeeds and only notes the failed
    // picture.
    c.gameWindow = 4242;
    ASSERT_TRUE(SaveBugReport(platform, c, when).ok);
    EXPECT_NE(File(bugFolder + "\\report.txt").find("could not be pictured"), std::string::npos);
    EXPECT_FALSE(mem->Exists(bugFolder + "\\game-window.png"));
}

TEST_F(ReportsTest, AFileThatCannotBeWrittenFailsTheReport) {
    mem->SetReadOnly(bugFolder + "\\report.txt", true);
    ReportOutcome r = SaveBugReport(platform, Content(), when);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("report.txt"), std::string::npos);
}

TEST_F(ReportsTest, NoReportsFolderNoReport) {
    // This folder was never added to the file system, so there is nowhere to put the reports.
    platform.SetProgramPath("C:\\Nowhere\\Ticketeer.exe");
    EXPECT_FALSE(SaveBugReport(platform, Content(), when).ok);
    ReportOutcome f = WriteFeatureRequest(platform, "More sounds", when);
    EXPECT_FALSE(f.ok);
    EXPECT_FALSE(f.error.empty());
}

TEST_F(ReportsTest, AFeatureRequestIsATextFileNamedByTheMoment) {
    ReportOutcome r = WriteFeatureRequest(platform, "Let me pick the hint colour.\r\n", when);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.path, reports + "\\feature-20260307-090501.txt");
    EXPECT_EQ(File(r.path), "Let me pick the hint colour.\r\n");
}

TEST_F(ReportsTest, AnEmptyFeatureRequestIsRefusedAndWritesNothing) {
    // Text of nothing but spaces, line ends and tabs counts as empty too.
    for (const char* text : {"", "  \r\n\t"}) {
        ReportOutcome r = WriteFeatureRequest(platform, text, when);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.error.empty());
    }
    EXPECT_TRUE(mem->files_.empty());
}

TEST_F(ReportsTest, AFeatureRequestThatCannotBeWrittenSaysWhere) {
    // The path is marked before any file exists there, so the very first write to it fails.
    mem->SetReadOnly(reports + "\\feature-20260307-090501.txt", true);
    ReportOutcome r = WriteFeatureRequest(platform, "Bigger buttons", when);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("feature-20260307-090501.txt"), std::string::npos);
}

}  // namespace
}  // namespace tk
