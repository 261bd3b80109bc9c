// What a screen reader says of the main window: the names of its controls
// as oleacc gives them, names that follow the window's state (STOP,
// Expand, the hinted move, the status texts), the events that tell of a
// new name, and the status slots' controls leaving the skin's painting be.
#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <string>

#include "app/status_line.h"
#include "core/actions.h"
#include "frontends/windows/child_rect.h"
#include "game/screen_state_position.h"
#include "tests/windows/accessible_name.h"
#include "tests/windows/main_window_fixture.h"

namespace tk::windows {
namespace {

using test::AccessibleName;

class MainDialogNames : public test::MainWindowTest {
protected:
    std::wstring Name(int id) { return AccessibleName(Item(id)); }
    std::wstring SlotName(int slot) { return AccessibleName(dialog.StatusSlotWindow(slot)); }
    StatusLine& Status() { return dialog.program().status; }
    // Until the monitoring's first word on the game (none here), which it
    // then repeats twice a second into the message slot.
    void WaitForTheMonitoring() {
        EXPECT_TRUE(win32::PumpUntil(pump, [&] { return !Status().Text(kStatusMessage).empty(); }));
    }
    // The control as it is on the screen, without repainting it.
    Bitmap ScreenOfItem(int id) {
        RECT r;
        GetWindowRect(Item(id), &r);
        Bitmap b;
        pump.CopyScreen(r.left, r.top, r.right - 1, r.bottom - 1, b);
        return b;
    }
    // The client area as it is on the screen.
    Bitmap ScreenOfClient() {
        POINT origin{0, 0};
        ClientToScreen(window, &origin);
        RECT r;
        GetClientRect(window, &r);
        Bitmap b;
        pump.CopyScreen(origin.x, origin.y, origin.x + r.right - 1, origin.y + r.bottom - 1, b);
        return b;
    }
    test::ComForThread com;
};

TEST_F(MainDialogNames, EveryControlHasAName) {
    WaitForTheMonitoring();
    Status().SetStatusText(kStatusMessage, "Monitoring game...", true);
    Status().SetStatusText(kStatusElapsed, "00:01:02", true);
    Status().SetStatusText(kStatusScreen, "Screen: 5:120,87", true);
    Status().SetStatusText(kStatusSpare, "Settings unreadable: defaults in use", true);
    const std::pair<HWND, std::wstring> expected[] = {
        {Item(IDC_HINT_PANEL), L"No hint"},
        {Item(IDC_SHOW_HINT), L"Show Hint"},
        {Item(IDC_AUTOPLAY), L"AutoPlay"},
        {Item(IDC_PLAY_HINT), L"Play Hint"},
        {Item(IDC_COLLAPSE), L"Collapse"},
        {dialog.StatusSlotWindow(kStatusMessage), L"Monitoring game..."},
        {dialog.StatusSlotWindow(kStatusElapsed), L"00:01:02"},
        {dialog.StatusSlotWindow(kStatusGames), L"Games: 0"},
        {dialog.StatusSlotWindow(kStatusScreen), L"Screen: 5:120,87"},
        {dialog.StatusSlotWindow(kStatusSpare), L"Settings unreadable: defaults in use"},
    };
    for (const auto& [control, name] : expected)
        EXPECT_EQ(AccessibleName(control), name) << "control " << GetDlgCtrlID(control);
}

TEST_F(MainDialogNames, AutoPlayAndCollapseAreNamedAsTheirFacesRead) {
    dialog.SetAutoPlayLook(true);
    EXPECT_EQ(Name(IDC_AUTOPLAY), L"Stop");
    dialog.SetAutoPlayLook(false);
    EXPECT_EQ(Name(IDC_AUTOPLAY), L"AutoPlay");
    dialog.OnCollapse();
    EXPECT_EQ(Name(IDC_COLLAPSE), L"Expand");
    dialog.OnCollapse();
    EXPECT_EQ(Name(IDC_COLLAPSE), L"Collapse");
}

TEST_F(MainDialogNames, TheHintPanelSaysTheHintedMoveWithoutRepainting) {
    Program& program = dialog.program();
    std::string state(kScreenStateLength, '.');
    state[StatePos::kStart] = 'X';
    program.display.SetScreenState(state);
    program.display.ShowHint({int32_t(StatePos::kStart)});
    EXPECT_EQ(Name(IDC_HINT_PANEL), L"Next: press START");

    // The solver's point, on a cell of the left card the reading saw.
    program.display.SetScreenState(std::string(kScreenStateLength, '.'));
    mainType cell;
    cell.onBoard = true;
    cell.number = 23;
    cell.x = 400;
    cell.y = 300;
    program.ctx.reader.Board.assign(42, mainType{});
    program.ctx.reader.Board[8] = cell;
    program.ctx.play.targetX = 400;
    program.ctx.play.targetY = 300;
    program.display.ShowHint({kActionTarget});
    EXPECT_EQ(Name(IDC_HINT_PANEL), L"Next: mark 23 on the left card");

    program.display.ShowHint({});
    EXPECT_EQ(Name(IDC_HINT_PANEL), L"No hint");

    // The panel's picture moves its blinking on with every paint, and the
    // text is not the picture's: a new name alone paints nothing.
    win32::PumpFor(pump, 100);
    const Bitmap before = ScreenOfItem(IDC_HINT_PANEL);
    program.display.onHint({int32_t(StatePos::kStart)});
    EXPECT_EQ(Name(IDC_HINT_PANEL), L"Next: press START");
    RECT update;
    EXPECT_FALSE(GetUpdateRect(Item(IDC_HINT_PANEL), &update, FALSE));
    win32::PumpFor(pump, 100);
    EXPECT_EQ(ScreenOfItem(IDC_HINT_PANEL), before);
}

// The name-change events raised for windows of this process.
std::map<HWND, int> nameChanges;
void CALLBACK CountNameChange(HWINEVENTHOOK, DWORD, HWND w, LONG, LONG, DWORD, DWORD) { ++nameChanges[w]; }

TEST_F(MainDialogNames, AStatusSlotsNameFollowsItsTextAndTellsOfTheChange) {
    nameChanges.clear();
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr,
                                         CountNameChange, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_TRUE(hook);
    HWND slot = dialog.StatusSlotWindow(kStatusScreen);
    Status().SetStatusText(kStatusScreen, "Screen: 5:120,87", true);
    win32::PumpFor(pump, 100);
    EXPECT_EQ(SlotName(kStatusScreen), L"Screen: 5:120,87");
    const int changes = nameChanges[slot];
    EXPECT_GE(changes, 1);
    // The same text again, as every monitoring tick sets its own: no news.
    Status().SetStatusText(kStatusScreen, "Screen: 5:120,87", true);
    win32::PumpFor(pump, 100);
    EXPECT_EQ(nameChanges[slot], changes);
    Status().SetStatusText(kStatusScreen, "Screen: 1:2,3", true);
    win32::PumpFor(pump, 100);
    EXPECT_EQ(SlotName(kStatusScreen), L"Screen: 1:2,3");
    EXPECT_GT(nameChanges[slot], changes);
    UnhookWinEvent(hook);
}

TEST_F(MainDialogNames, TheSlotControlsLieOverTheirSlotsAndTheHiddenStripIsNotRead) {
    auto expectOverSlots = [&] {
        for (int slot = 0; slot < kStatusSlotCount; ++slot) {
            const RECT want = dialog.skin().SlotRect(slot);
            const RECT got = ChildRect(window, dialog.StatusSlotWindow(slot));
            EXPECT_TRUE(EqualRect(&want, &got)) << "slot " << slot;
        }
    };
    expectOverSlots();
    dialog.OnCollapse();
    expectOverSlots();
    // The strip above the buttons is folded away; the status line stays.
    for (int slot : {kStatusGames, kStatusScreen, kStatusSpare})
        EXPECT_FALSE(IsWindowVisible(dialog.StatusSlotWindow(slot))) << slot;
    for (int slot : {kStatusMessage, kStatusElapsed})
        EXPECT_TRUE(IsWindowVisible(dialog.StatusSlotWindow(slot))) << slot;
    dialog.OnCollapse();
    for (int slot = 0; slot < kStatusSlotCount; ++slot)
        EXPECT_TRUE(IsWindowVisible(dialog.StatusSlotWindow(slot))) << slot;
}

TEST_F(MainDialogNames, TheSlotControlsPaintNothingOverTheSkin) {
    WaitForTheMonitoring();
    for (int slot : {kStatusElapsed, kStatusGames, kStatusScreen, kStatusSpare})
        Status().SetStatusText(slot, "Slot text " + std::to_string(slot), true);
    win32::PumpFor(pump, 100);
    // A new text reaches the control's name at once, the screen only
    // through the skin's painting (not asked for here).
    const Bitmap before = ScreenOfClient();
    Status().SetStatusText(kStatusSpare, "Another text", false);
    win32::PumpFor(pump, 100);
    EXPECT_EQ(SlotName(kStatusSpare), L"Another text");
    EXPECT_EQ(ScreenOfClient(), before);

    auto repainted = [&] {
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        win32::PumpFor(pump, 100);
        return ScreenOfClient();
    };
    const Bitmap withControls = repainted();
    for (int slot = 0; slot < kStatusSlotCount; ++slot) ShowWindow(dialog.StatusSlotWindow(slot), SW_HIDE);
    EXPECT_EQ(withControls, repainted());
}

}  // namespace
}  // namespace tk::windows
