// The real main window under the window system: its size, the skin's
// slots, Collapse and Expand, the button faces as they reach the screen,
// the tray and closing.
#include "frontends/windows/main_dialog.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "app/status_line.h"
#include "core/actions.h"
#include "frontends/windows/child_rect.h"
#include "frontends/windows/dib_draw.h"
#include "frontends/windows/resource_ids.h"
#include "imaging/capture.h"
#include "platform/files.h"
#include "tests/win32/win32_pump.h"
#include "tests/windows/temp_program_platform.h"
#include "tests/windows/button_faces.h"
#include "ui/hint_panel_layout.h"

#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0
#endif

namespace tk::windows {
namespace {

using win32::PumpFor;
using win32::PumpUntil;

struct MainDialogTest : ::testing::Test {
    void SetUp() override {
        window = dialog.Create();
        ASSERT_NE(window, nullptr);
        SetWindowPos(window, HWND_TOPMOST, 40, 40, 0, 0, SWP_NOSIZE);
        PumpFor(pump, 100);
    }
    void TearDown() override {
        if (IsWindow(window)) DestroyWindow(window);
    }

    SIZE ClientSize() {
        RECT r;
        GetClientRect(window, &r);
        return SIZE{r.right, r.bottom};
    }
    RECT OuterRect() {
        RECT r;
        GetWindowRect(window, &r);
        return r;
    }
    RECT ButtonRect(int id) { return ChildRect(window, GetDlgItem(window, id)); }
    // The button as it is on the screen.
    Bitmap ScreenOfButton(int id) { return test::ScreenOfButton(pump, GetDlgItem(window, id)); }
    static int IconWidth(HICON icon) {
        ICONINFO info{};
        if (!icon || !GetIconInfo(icon, &info)) return 0;
        BITMAP b{};
        GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof b, &b);
        if (info.hbmColor) DeleteObject(info.hbmColor);
        if (info.hbmMask) DeleteObject(info.hbmMask);
        return b.bmWidth;
    }
    // Rows of the client area, as the screen shows it, with nothing but black.
    int BlackRowsOfClient() {
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        PumpFor(pump, 50);
        POINT origin{0, 0};
        ClientToScreen(window, &origin);
        const SIZE size = ClientSize();
        Bitmap shot;
        pump.CopyScreen(origin.x, origin.y, origin.x + size.cx - 1, origin.y + size.cy - 1, shot);
        int rows = 0;
        for (int y = 0; y < shot.Height(); ++y) {
            bool black = true;
            for (int x = 0; x < shot.Width() && black; ++x) black = shot.Pixel(x, y) == 0;
            rows += black;
        }
        return rows;
    }
    // The hint panel as it is on the screen, without repainting it.
    Bitmap ScreenOfPanel() {
        RECT r;
        GetWindowRect(GetDlgItem(window, IDC_HINT_PANEL), &r);
        Bitmap b;
        pump.CopyScreen(r.left, r.top, r.right - 1, r.bottom - 1, b);
        return b;
    }
    static Bitmap Face(int id) { return test::Face(id); }

    win32::Win32Platform pump;
    // The settings file the window reads and writes lies in a folder of
    // the test's own.
    test::TempProgramPlatform platform;
    MainDialog dialog{&platform};
    HWND window = nullptr;
};

TEST_F(MainDialogTest, ClientAreaIsTheSkinAndTheButtonsSitInTheirWells) {
    SIZE size = ClientSize();
    EXPECT_EQ(size.cx, kSkinWidth);
    EXPECT_EQ(size.cy, kSkinHeight);
    RECT slot0 = dialog.skin().SlotRect(0), slot3 = dialog.skin().SlotRect(3);
    EXPECT_EQ((std::array<LONG, 4>{slot0.left, slot0.top, slot0.right, slot0.bottom}),
              (std::array<LONG, 4>{9, 309, 152, 326}));
    EXPECT_EQ((std::array<LONG, 4>{slot3.left, slot3.top, slot3.right, slot3.bottom}),
              (std::array<LONG, 4>{112, 192, 222, 205}));
    const ButtonPlaces places;
    RECT autoPlay = ButtonRect(IDC_AUTOPLAY);
    EXPECT_EQ(autoPlay.left, places.autoPlay.left);
    EXPECT_EQ(autoPlay.top, places.autoPlay.top);
    EXPECT_EQ(autoPlay.right - autoPlay.left, kButtonWidth);
    EXPECT_EQ(dialog.program().status.Text(kStatusGames), "Games: 0");
}

TEST_F(MainDialogTest, CollapseThenExpandRestoresHeightAndButtons) {
    const RECT before = OuterRect();
    const RECT showHintBefore = ButtonRect(IDC_SHOW_HINT);
    HWND showHint = GetDlgItem(window, IDC_SHOW_HINT);
    dialog.OnCollapse();
    EXPECT_EQ(OuterRect().bottom - OuterRect().top, before.bottom - before.top - kCollapseDelta);
    EXPECT_EQ(ButtonRect(IDC_SHOW_HINT).top, showHintBefore.top - kCollapseDelta);
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(window, IDC_HINT_PANEL)));
    EXPECT_FALSE(IsWindowEnabled(showHint));
    // AutoPlay stopping while collapsed leaves Show Hint disabled.
    dialog.SetAutoPlayLook(false);
    EXPECT_FALSE(IsWindowEnabled(showHint));
    wchar_t caption[32] = {};
    GetDlgItemTextW(window, IDC_COLLAPSE, caption, 32);
    EXPECT_EQ(std::wstring(caption), L"&Expand");

    dialog.OnCollapse();
    const RECT after = OuterRect();
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(after.bottom, before.bottom);
    EXPECT_EQ(ButtonRect(IDC_SHOW_HINT).top, showHintBefore.top);
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(window, IDC_HINT_PANEL)));
    EXPECT_TRUE(IsWindowEnabled(showHint));
    GetDlgItemTextW(window, IDC_COLLAPSE, caption, 32);
    EXPECT_EQ(std::wstring(caption), L"&Collapse");
}

// The window at the density of the screen it starts on (96 dpi in the
// ordinary test run; scripts/windows-dpi-tests.sh runs this again in Wine
// sessions at 120, 144 and 192 dpi): the client area is the skin drawn
// for that density, every control inside it, no black band, the status
// slots inside, the icons at the sizes the density asks for.
TEST_F(MainDialogTest, TheWindowIsTheSkinDrawnForTheScreensDensity) {
    const int dpi = pump.WindowDpi(WindowId(uintptr_t(window)));
    SCOPED_TRACE(dpi);
    const MainWindowLayout layout = MainWindowLayoutAt(dpi);
    EXPECT_EQ(ClientSize().cx, layout.skinWidth);
    EXPECT_EQ(ClientSize().cy, layout.skinHeight);
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child)) continue;
        const RECT r = ChildRect(window, child);
        EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= ClientSize().cx && r.bottom <= ClientSize().cy)
            << GetDlgCtrlID(child) << ": " << r.left << "," << r.top << " " << r.right << "," << r.bottom;
    }
    const RECT panel = ChildRect(window, GetDlgItem(window, IDC_HINT_PANEL));
    EXPECT_EQ((std::array<LONG, 4>{panel.left, panel.top, panel.right, panel.bottom}),
              (std::array<LONG, 4>{layout.hintPanel.left, layout.hintPanel.top, layout.hintPanel.right,
                                   layout.hintPanel.bottom}));
    EXPECT_EQ(BlackRowsOfClient(), 0);
    for (int slot = 0; slot < 5; ++slot) {
        const RECT r = dialog.skin().SlotRect(slot);
        EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= ClientSize().cx && r.bottom <= ClientSize().cy)
            << slot;
    }
    EXPECT_EQ(IconWidth(HICON(SendMessageW(window, WM_GETICON, ICON_SMALL, 0))), ScaleToDpi(16, dpi));
    EXPECT_EQ(IconWidth(HICON(SendMessageW(window, WM_GETICON, ICON_BIG, 0))), ScaleToDpi(32, dpi));
}

// The window moved to a monitor of another density (Wine has one density
// for every monitor and never sends this itself): laid out and drawn again
// for it, expanded and collapsed, and back.
TEST_F(MainDialogTest, ANewDensityLaysTheWindowOutAndDrawsItForIt) {
    for (int dpi : {192, 144, 96}) {
        SCOPED_TRACE(dpi);
        const RECT outer = OuterRect();
        const RECT suggested{outer.left, outer.top, outer.left + 600, outer.top + 800};
        SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), LPARAM(&suggested));
        PumpFor(pump, 100);
        const MainWindowLayout layout = MainWindowLayoutAt(dpi);
        EXPECT_EQ(ClientSize().cx, layout.skinWidth);
        EXPECT_EQ(ClientSize().cy, layout.skinHeight);
        const RECT showHint = ButtonRect(IDC_SHOW_HINT);
        EXPECT_EQ((std::array<LONG, 4>{showHint.left, showHint.top, showHint.right, showHint.bottom}),
                  (std::array<LONG, 4>{layout.buttons.showHint.left, layout.buttons.showHint.top,
                                       layout.buttons.showHint.right, layout.buttons.showHint.bottom}));
        const RECT panel = ChildRect(window, GetDlgItem(window, IDC_HINT_PANEL));
        EXPECT_EQ(panel.right, layout.hintPanel.right);
        EXPECT_EQ(panel.bottom, layout.hintPanel.bottom);
        // The face is drawn for the button's size: at 200 % it is the
        // picture drawn at twice the size, at 100 % the picture itself.
        const Bitmap face = ScreenOfButton(IDC_PLAY_HINT);
        if (dpi == 192) {
            EXPECT_EQ(face, LoadPictureResource(IDB_PLAY_HINT + IDB_X2_OFFSET));
        } else if (dpi == 96) {
            EXPECT_EQ(face, Face(IDB_PLAY_HINT));
        }
        EXPECT_EQ(BlackRowsOfClient(), 0);
        RECT slot = dialog.skin().SlotRect(kStatusMessage);
        EXPECT_LE(slot.bottom, ClientSize().cy);

        dialog.OnCollapse();
        PumpFor(pump, 50);
        EXPECT_EQ(ClientSize().cy, layout.skinHeight - layout.collapseDelta);
        EXPECT_EQ(ButtonRect(IDC_COLLAPSE).bottom, layout.buttons.collapse.bottom - layout.collapseDelta);
        EXPECT_EQ(BlackRowsOfClient(), 0);
        slot = dialog.skin().SlotRect(kStatusMessage);
        EXPECT_LE(slot.bottom, ClientSize().cy);
        EXPECT_GE(slot.top, ButtonRect(IDC_COLLAPSE).bottom);
        dialog.OnCollapse();
        PumpFor(pump, 50);
    }
    EXPECT_EQ(ClientSize().cx, kSkinWidth);
    EXPECT_EQ(ClientSize().cy, kSkinHeight);
}

TEST_F(MainDialogTest, TheScreenShowsTheFaceOfTheButtonsState) {
    HWND playHint = GetDlgItem(window, IDC_PLAY_HINT);
    EXPECT_EQ(ScreenOfButton(IDC_PLAY_HINT), Face(IDB_PLAY_HINT));
    EnableWindow(playHint, FALSE);
    EXPECT_EQ(ScreenOfButton(IDC_PLAY_HINT), Face(IDB_PLAY_HINT_DISABLED));
    EnableWindow(playHint, TRUE);
    SendMessageW(playHint, BM_SETSTATE, TRUE, 0);
    EXPECT_EQ(ScreenOfButton(IDC_PLAY_HINT), Face(IDB_PLAY_HINT_PRESSED));
    SendMessageW(playHint, BM_SETSTATE, FALSE, 0);
    // The pointer enters: the button takes the capture and shows its hover face.
    SetForegroundWindow(window);
    SendMessageW(playHint, WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
    EXPECT_TRUE(dialog.button(IDC_PLAY_HINT).Hovering());
    EXPECT_EQ(GetCapture(), playHint);
    EXPECT_EQ(ScreenOfButton(IDC_PLAY_HINT), Face(IDB_PLAY_HINT_HOVER));
    ReleaseCapture();
    // The keyboard focus, and its mark, away from the faces compared.
    SetFocus(GetDlgItem(window, IDC_COLLAPSE));
    // AutoPlay's look switches its faces to STOP and disables Play Hint,
    // which keeps showing its stale hover face.
    dialog.SetAutoPlayLook(true);
    EXPECT_EQ(ScreenOfButton(IDC_AUTOPLAY), Face(IDB_STOP));
    EXPECT_FALSE(IsWindowEnabled(playHint));
    EXPECT_EQ(ScreenOfButton(IDC_PLAY_HINT), Face(IDB_PLAY_HINT_HOVER));
    dialog.SetAutoPlayLook(false);
    EXPECT_EQ(ScreenOfButton(IDC_AUTOPLAY), Face(IDB_AUTOPLAY));
}

TEST_F(MainDialogTest, TheTrayRecordIsThePlatformsOwn) {
    const NOTIFYICONDATAA& data = dialog.tray().Data();
    EXPECT_EQ(data.cbSize, sizeof(NOTIFYICONDATAA));
    EXPECT_EQ(data.cbSize, 528u);
    EXPECT_EQ(data.uCallbackMessage, UINT(WM_TRAY_NOTIFY));
    EXPECT_EQ(data.uID, UINT(TRAY_ICON_ID));
    EXPECT_STREQ(data.szTip, "Ticketeer");
}

TEST_F(MainDialogTest, MinimisingHidesToTheTrayOnlyWhenAsked) {
    for (bool toTray : {false, true}) {
        SCOPED_TRACE(toTray);
        dialog.program().ctx.settings.minimizeToTray = toTray;
        SendMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
        PumpFor(pump, 400);
        EXPECT_EQ(dialog.tray().Shown(), toTray);
        EXPECT_EQ(IsWindowVisible(window) != FALSE, !toTray);
        if (!toTray) {
            EXPECT_TRUE(IsIconic(window));
        }
        // A double click on the icon, or a plain restore, brings it back.
        if (toTray) SendMessageW(window, WM_TRAY_NOTIFY, TRAY_ICON_ID, WM_LBUTTONDBLCLK);
        else ShowWindow(window, SW_RESTORE);
        PumpFor(pump, 100);
        EXPECT_FALSE(dialog.tray().Shown());
        EXPECT_TRUE(IsWindowVisible(window));
        EXPECT_FALSE(IsIconic(window));
    }
}

TEST_F(MainDialogTest, RestoreFromTheTrayMenuAndExit) {
    dialog.HideToTray();
    ASSERT_TRUE(dialog.tray().Shown());
    dialog.OnCommand(ID_TRAY_RESTORE);
    EXPECT_FALSE(dialog.tray().Shown());
    EXPECT_TRUE(IsWindowVisible(window));

    dialog.HideToTray();
    ASSERT_TRUE(dialog.tray().Shown());
    dialog.OnCommand(ID_APP_EXIT);
    EXPECT_TRUE(PumpUntil(pump, [&] { return !IsWindow(window); }));
    EXPECT_FALSE(dialog.tray().Shown());
}

TEST_F(MainDialogTest, EscapeDoesNotCloseTheWindow) {
    SendMessageW(window, WM_COMMAND, IDCANCEL, 0);
    PumpFor(pump, 50);
    EXPECT_TRUE(IsWindow(window));
}

TEST_F(MainDialogTest, AStatusTextRepaintsItsSlotAloneAndOnlyWhenItChanges) {
    StatusLine& status = dialog.program().status;
    auto client = [&] {
        POINT origin{0, 0};
        ClientToScreen(window, &origin);
        const SIZE size = ClientSize();
        Bitmap b;
        pump.CopyScreen(origin.x, origin.y, origin.x + size.cx - 1, origin.y + size.cy - 1, b);
        return b;
    };
    status.SetStatusText(kStatusMessage, "Monitoring game...", true);
    PumpFor(pump, 100);
    RECT update;
    // Set again, as every monitoring tick does: the window has nothing to
    // paint.
    status.SetStatusText(kStatusMessage, "Monitoring game...", true);
    EXPECT_FALSE(GetUpdateRect(window, &update, FALSE));

    status.SetStatusText(kStatusMessage, "Playing...", true);
    ASSERT_TRUE(GetUpdateRect(window, &update, FALSE));
    const RECT slot = dialog.skin().SlotRect(kStatusMessage);
    EXPECT_TRUE(EqualRect(&update, &slot));
    PumpFor(pump, 100);
    const Bitmap afterSlotPaint = client();
    // The slot painted alone looks as the whole window painted afresh.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpFor(pump, 100);
    EXPECT_EQ(afterSlotPaint, client());
}

// The panel paints only when it is told of a reading or a hint, so
// nothing the main window paints in between may cover it: a repaint of the whole window (as a change
// of the buttons' look asks for) leaves the panel showing the game.
TEST_F(MainDialogTest, RepaintingTheWholeWindowLeavesTheHintPanelAsItWas) {
    Program& program = dialog.program();
    Bitmap& picture = program.ctx.pictures.DisplayPicture;
    picture = Bitmap(300, 200);
    picture.Fill(RgbOf(200, 120, 40));
    program.ctx.pictures.DisplayPictureRect = {0, 0, 299, 199};
    std::string state(kScreenStateLength, '.');
    state[19] = state[21] = 'X';
    NorvaneDisplay expected(program.ctx.pictures, program.ctx.play, program.ctx.settings);
    expected.SetScreenState(state);
    const Bitmap shown = expected.Paint(kHintPanelWidth, kHintPanelHeight);
    auto shot = [&] { return ScreenOfPanel(); };
    program.display.SetScreenState(state);
    PumpFor(pump, 100);
    ASSERT_EQ(shot(), shown);
    InvalidateRect(window, nullptr, TRUE);
    PumpFor(pump, 100);
    EXPECT_EQ(shot(), shown);
}

TEST_F(MainDialogTest, TheHintPanelShowsItsPictureAndBlinksTheGem) {
    Program& program = dialog.program();
    Bitmap& picture = program.ctx.pictures.DisplayPicture;
    picture = Bitmap(300, 200);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x) picture.SetPixel(x, y, RgbOf(uint8_t(x), uint8_t(y), 90));
    program.ctx.pictures.DisplayPictureRect = {0, 0, 299, 199};
    program.ctx.play.targetX = 150;
    program.ctx.play.targetY = 100;
    program.ctx.settings.alwaysHint = true;
    std::string state(kScreenStateLength, '.');
    state[19] = state[21] = 'X';
    auto shot = [&] { return ScreenOfPanel(); };
    // What the panel must show: the same reading painted twice by a panel
    // of the test's own, the second paint with the gem blinked away.
    NorvaneDisplay expected(program.ctx.pictures, program.ctx.play, program.ctx.settings);
    expected.SetScreenState(state);
    expected.ShowHint({kActionTarget});
    const Bitmap withGem = expected.Paint(kHintPanelWidth, kHintPanelHeight);
    const Bitmap withoutGem = expected.Paint(kHintPanelWidth, kHintPanelHeight);

    program.display.SetScreenState(state);
    program.display.ShowHint({kActionTarget});
    PumpFor(pump, 100);
    EXPECT_EQ(shot(), withGem);

    // The next reading blinks the gem away.
    program.display.SetScreenState(state);
    program.display.ShowHint({kActionTarget});
    PumpFor(pump, 100);
    EXPECT_EQ(shot(), withoutGem);
}

}  // namespace
}  // namespace tk::windows
