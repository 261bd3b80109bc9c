// The program's start-up once its window exists: the seed, the settings,
// the window's z-order, the start-up sound and the controller's timers.
#include "app/context.h"
#include "app/program_start.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/headless_host.h"
#include "app/program.h"
#include "platform/sim/sim_platform.h"

namespace tk {
namespace {

// Puts the settings text on an in-memory disk beside the program's path and opens two windows, but
// leaves the start to the test, which can first change the random source, the files or the status
// callback.
struct StartRig {
    explicit StartRig(const std::string& iniText) {
        auto files = std::make_unique<sim::MemoryFiles>();
        // Kept before ownership moves to the desktop, so a test can still reach the files; valid
        // only while the desktop holds them.
        mem = files.get();
        files->AddFolder("C:\\Games\\Ticketeer");
        // Empty text writes no file at all, so that case starts without a settings file rather
        // than with an empty one.
        if (!iniText.empty()) files->Write("C:\\Games\\Ticketeer\\Norvane.ini", iniText);
        desk.SetFiles(std::move(files));
        desk.SetProgramPath("C:\\Games\\Ticketeer\\Ticketeer.exe");
        other = desk.NewWindow(sim::SimWindowSpec{"Notepad", "notes", Rect{0, 0, 300, 200}});
        mainWindow = desk.NewWindow(sim::SimWindowSpec{"#32770", "Ticketeer", Rect{400, 100, 640, 500}});
        // The other window holds the foreground before the start, so a test can tell whether the
        // start took it.
        desk.SetForegroundWindow(other);
        host.clock = [] { return int64_t(1796947200); };
    }
    void Start() { program.Start(mainWindow); }

    // The desktop and host are declared before the program because it is constructed from them,
    // and the references below bind to its members.
    sim::SimPlatform desk{1024, 768};
    HeadlessHost host;
    Program program{desk, host};
    Context& ctx = program.ctx;
    NorvaneDisplay& display = program.display;
    StatusLine& status = program.status;
    WindowId other = kNoWindow;
    WindowId mainWindow = kNoWindow;
    sim::MemoryFiles* mem = nullptr;
};

TEST(ProgramStart, SeedsTheRandomSourceWithTheClockAndLoadsTheSettings) {
    StartRig r("[SPEED]\r\nPlaySpeed:=7\r\n[AUTO-PLAY]\r\nPlayTime:=2\r\nAlwaysPlayAgain:=0\r\n");
    // A different seed first, so the match below can come only from the start seeding again.
    r.ctx.random.Seed(12345);
    r.Start();
    // Comparing the first draw also requires that the start itself takes no number after seeding.
    Random expected(uint32_t(1796947200));
    EXPECT_EQ(r.ctx.random.Next(), expected.Next());
    EXPECT_EQ(r.ctx.settings.playSpeed, 7);
    EXPECT_EQ(r.ctx.settings.playTime, 2);
    EXPECT_TRUE(r.ctx.settings.alwaysPlayAgain);  // forced on while a limit is set
    EXPECT_EQ(r.status.Text(kStatusGames), "Games: 0");
    EXPECT_TRUE(r.desk.TimerArmed(r.mainWindow, kTimerMonitor));
    EXPECT_TRUE(r.desk.TimerArmed(r.mainWindow, kTimerAllowElapsed));
    EXPECT_EQ(r.display.screenState(), GameScreen::BlankState());
}

// A settings file that is there but cannot be read: the defaults, one
// line in the status slot no monitoring text replaces, the file untouched.
TEST(ProgramStart, AnUnreadableSettingsFileIsToldOnceAndLeftAlone) {
    const std::string ini = "C:\\Games\\Ticketeer\\Norvane.ini";
    StartRig r("[SPEED]\r\nPlaySpeed:=7\r\n");
    r.mem->SetUnreadable(ini);
    std::vector<std::string> said;
    // Hooked up before the start so a line written during it is caught; the comparison below then
    // fails on a repeat as well as on silence.
    r.status.onChange = [&](int slot, const std::string& text) {
        if (slot == kStatusSpare) said.push_back(text);
    };
    r.program.Start(r.mainWindow);
    // The default, not the 7 in the file.
    EXPECT_EQ(r.ctx.settings.playSpeed, 4);
    r.desk.RunFor(5000);
    EXPECT_EQ(said, std::vector<std::string>{kSettingsUnreadableStatus});
    EXPECT_EQ(r.mem->files_[ini], "[SPEED]\r\nPlaySpeed:=7\r\n");
}

TEST(ProgramStart, AlwaysOnTopDecidesTheWindowsPlaceAndTheForeground) {
    for (bool onTop : {true, false}) {
        StartRig r(std::string("[GENERAL]\nAlwaysOnTop:=") + (onTop ? "1" : "0") + "\n");
        r.Start();
        EXPECT_EQ(r.desk.Window(r.mainWindow)->topmost, onTop) << onTop;
        EXPECT_EQ(r.desk.GetForegroundWindow(), onTop ? r.mainWindow : r.other) << onTop;
    }
}

TEST(ProgramStart, TheStartUpSoundPlaysOnlyWhenWantedAndNamed) {
    struct Case {
        const char* ini;
        std::vector<std::string> played;
    };
    // A missing SoundFile key falls back to Norvane.wav, while a key with an empty value plays
    // nothing. A relative name is joined to the program's folder, and one with a drive is kept as
    // it is.
    const Case cases[] = {
        {"", {}},  // off by default
        {"[SOUND]\nPlaySoundOnStart2:=1\n", {"C:\\Games\\Ticketeer\\Norvane.wav"}},
        {"[SOUND]\nPlaySoundOnStart2:=1\nSoundFile:=sounds\\go.wav\n", {"C:\\Games\\Ticketeer\\sounds\\go.wav"}},
        {"[SOUND]\nPlaySoundOnStart2:=1\nSoundFile:=D:\\music\\go.wav\n", {"D:\\music\\go.wav"}},
        {"[SOUND]\nPlaySoundOnStart2:=1\nSoundFile:=\n", {}},
        {"[SOUND]\nPlaySoundOnStart2:=0\nSoundFile:=go.wav\n", {}},
    };
    for (const Case& c : cases) {
        StartRig r(c.ini);
        r.Start();
        EXPECT_EQ(r.desk.SoundsPlayed(), c.played) << c.ini;
    }
}

}  // namespace
}  // namespace tk
