// The main window's place across runs, with the real window under the
// window system: where it opens, what the settings file keeps after a
// move and at the end, and how it comes back onto the screen. Wine gives
// one monitor; several are the portable tests' part.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>

#include "app/status_line.h"
#include "frontends/windows/main_dialog.h"
#include "platform/files.h"
#include "settings/settings.h"
#include "tests/win32/win32_pump.h"
#include "tests/windows/temp_program_platform.h"

namespace tk::windows {
namespace {

using win32::PumpFor;

class WindowPlaceTest : public ::testing::Test {
protected:
    void TearDown() override { Close(); }

    void WriteIni(const std::string& text) { ASSERT_TRUE(platform.WriteFile(ini, text)); }
    std::string IniBytes() {
        std::string data;
        return platform.ReadFile(ini, data) ? data : "<none>";
    }
    // A start of the program's window, as Ticketeer.exe starts it.
    void Open() {
        Close();
        dialog = std::make_unique<MainDialog>(&platform);
        window = dialog->Create();
        ASSERT_NE(window, nullptr);
        ShowWindow(window, SW_SHOW);
        PumpFor(platform, 100);
    }
    // Closed as the user closes it.
    void CloseByUser() {
        SendMessageW(window, WM_CLOSE, 0, 0);
        PumpFor(platform, 50);
        Close();
    }
    void Close() {
        if (window && IsWindow(window)) DestroyWindow(window);
        window = nullptr;
        dialog.reset();
    }
    // A move as the user makes one, by the caption.
    void DragTo(int x, int y) {
        SendMessageW(window, WM_ENTERSIZEMOVE, 0, 0);
        MoveTo(x, y);
        SendMessageW(window, WM_EXITSIZEMOVE, 0, 0);
    }
    void MoveTo(int x, int y) { SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER); }
    RECT Outer() {
        RECT r;
        GetWindowRect(window, &r);
        return r;
    }
    POINT TopLeft() {
        const RECT r = Outer();
        return POINT{r.left, r.top};
    }
    static RECT WorkArea() {
        MONITORINFO info{};
        info.cbSize = sizeof info;
        GetMonitorInfoW(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &info);
        return info.rcWork;
    }
    bool WhollyOnTheScreen() {
        const RECT r = Outer(), work = WorkArea();
        return r.left >= work.left && r.top >= work.top && r.right <= work.right && r.bottom <= work.bottom;
    }
    static std::string Place(int x, int y) {
        return "[WINDOW]\r\nLeft=" + std::to_string(x) + "\r\nTop=" + std::to_string(y) + "\r\n";
    }

    test::TempProgramPlatform platform;
    const std::string ini = platform.Beside("Norvane.ini");
    std::unique_ptr<MainDialog> dialog;
    HWND window = nullptr;
};

#define EXPECT_AT(point, wantX, wantY)                          \
    do {                                                        \
        const POINT p_ = (point);                               \
        EXPECT_EQ(p_.x, (wantX));                               \
        EXPECT_EQ(p_.y, (wantY));                               \
    } while (0)

TEST_F(WindowPlaceTest, ThePlaceIsRestoredOnTheNextStart) {
    WriteIni(Place(300, 200));
    Open();
    EXPECT_AT(TopLeft(), 300, 200);
    // Moved by other means than a drag (no end of a move): kept at the end.
    MoveTo(150, 120);
    CloseByUser();
    EXPECT_EQ(LoadWindowPlace(platform), (Point{150, 120}));
    Open();
    EXPECT_AT(TopLeft(), 150, 120);
}

TEST_F(WindowPlaceTest, TheFirstStartPutsTheWindowAtTheRightEdgeOfTheScreen) {
    Open();
    const RECT r = Outer(), work = WorkArea();
    EXPECT_AT(TopLeft(), work.right - (r.right - r.left), work.top);
}

TEST_F(WindowPlaceTest, AnOffScreenPlaceIsBroughtWhollyOntoTheScreen) {
    Open();
    const RECT work = WorkArea(), r = Outer();
    const int w = r.right - r.left, h = r.bottom - r.top;
    Close();
    struct Case {
        const char* name;
        POINT saved, want;
    } cases[] = {
        {"far off at the top left", {-5000, -5000}, {work.left, work.top}},
        {"beyond the right edge", {work.right + 100, 100}, {work.right - w, 100}},
        {"half off the bottom right", {work.right - w / 2, work.bottom - h / 2}, {work.right - w, work.bottom - h}},
        {"below the bottom", {40, work.bottom + 3000}, {40, work.bottom - h}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteIni(Place(c.saved.x, c.saved.y));
        Open();
        EXPECT_AT(TopLeft(), c.want.x, c.want.y);
        EXPECT_TRUE(WhollyOnTheScreen());
    }
}

TEST_F(WindowPlaceTest, AMoveEndsWithThePlaceSavedAndTheRestOfTheFileKept) {
    const std::string mine = "; my notes\r\n[SPEED]\r\nPlaySpeed:=7\r\nMine=1\r\n";
    WriteIni(mine + Place(300, 200));
    Open();
    const std::string before = IniBytes();
    // The moves of a drag write nothing; its end writes once.
    SendMessageW(window, WM_ENTERSIZEMOVE, 0, 0);
    for (int x = 290; x >= 120; x -= 10) MoveTo(x, 90);
    EXPECT_EQ(IniBytes(), before);
    SendMessageW(window, WM_EXITSIZEMOVE, 0, 0);
    EXPECT_EQ(LoadWindowPlace(platform), (Point{120, 90}));
    const std::string after = IniBytes();
    EXPECT_EQ(after.rfind(mine, 0), 0u) << after;
    EXPECT_NE(after.find("[WINDOW]\r\n"), std::string::npos) << after;
    Settings s;
    LoadSettings(platform, s);
    EXPECT_EQ(s.playSpeed, 7);
}

// Minimised, and hidden to the tray: the place kept is where the window
// stood, never where the system parks a minimised window.
TEST_F(WindowPlaceTest, AMinimisedWindowKeepsItsNormalPlace) {
    for (bool toTray : {false, true}) {
        SCOPED_TRACE(toTray);
        WriteIni(Place(300, 200));
        Open();
        DragTo(250, 180);
        dialog->program().ctx.settings.minimizeToTray = toTray;
        SendMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
        PumpFor(platform, 400);
        ASSERT_TRUE(IsIconic(window));
        EXPECT_EQ(IsWindowVisible(window) != FALSE, !toTray);
        CloseByUser();
        EXPECT_EQ(LoadWindowPlace(platform), (Point{250, 180}));
    }
}

// A window left off the screen (a monitor unplugged while it runs, or
// before a second copy was started) comes back wholly onto it.
TEST_F(WindowPlaceTest, AnOffScreenWindowComesBackWhenTheScreenChangesOrASecondCopyStarts) {
    const UINT activate = RegisterWindowMessageW(kActivateMessageName);
    struct Case {
        const char* name;
        bool minimised;
        UINT message;
    } cases[] = {
        {"display change", false, WM_DISPLAYCHANGE},
        {"display change while minimised, then restored", true, WM_DISPLAYCHANGE},
        {"second copy", false, activate},
        {"second copy while minimised", true, activate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        MoveTo(-3000, -3000);
        ASSERT_FALSE(WhollyOnTheScreen());
        if (c.minimised) {
            ShowWindow(window, SW_MINIMIZE);
            PumpFor(platform, 100);
        }
        SendMessageW(window, c.message, 0, 0);
        if (c.minimised && c.message == WM_DISPLAYCHANGE) ShowWindow(window, SW_RESTORE);
        PumpFor(platform, 100);
        EXPECT_FALSE(IsIconic(window));
        EXPECT_TRUE(WhollyOnTheScreen());
        const RECT work = WorkArea();
        EXPECT_AT(TopLeft(), work.left, work.top);
    }
}

TEST_F(WindowPlaceTest, AWindowOnTheScreenStaysWhereItIsWhenTheScreenChanges) {
    Open();
    MoveTo(100, 100);
    SendMessageW(window, WM_DISPLAYCHANGE, 0, 0);
    EXPECT_AT(TopLeft(), 100, 100);
}

// The settings file held open by another program at the start: the
// defaults are in use and nothing is written, the place neither.
TEST_F(WindowPlaceTest, SettingsUnreadableAtTheStartAreNotWrittenWithThePlace) {
    const std::string mine = "; my notes\r\n" + Place(300, 200);
    WriteIni(mine);
    HANDLE lock = CreateFileW(files::Wide(ini).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(lock, INVALID_HANDLE_VALUE);
    Open();
    CloseHandle(lock);
    EXPECT_EQ(dialog->program().status.Text(kStatusSpare), kSettingsUnreadableStatus);
    DragTo(120, 90);
    CloseByUser();
    EXPECT_EQ(IniBytes(), mine);
}

}  // namespace
}  // namespace tk::windows
