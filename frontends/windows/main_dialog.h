// The main window: a dialog with the skin, the hint panel, four bitmap
// buttons, the status line, the menu bar and the tray icon. It owns the
// program's parts for the whole run and only turns window messages into
// calls of them.
#pragma once

#include <windows.h>

#include <memory>

#include "app/controller_host.h"
#include "app/program.h"
#include "app/run_log.h"
#include "app/window_place_keeper.h"
#include "frontends/windows/bitmap_button.h"
#include "frontends/windows/hint_panel_control.h"
#include "frontends/windows/skin_dialog.h"
#include "frontends/windows/status_slot_labels.h"
#include "frontends/windows/tray_icon.h"
#include "platform/win32/win32_platform.h"
#include "version.h"

namespace tk::windows {

// The window's caption, from the build's version.
inline constexpr const wchar_t* kMainCaption = L"" TK_CAPTION;
// Sent by a second copy of the program to each top-level window: the first
// copy's main window alone answers kFirstCopyAnswer.
const wchar_t* const kFirstCopyMessageName = L"Ticketeer.FirstCopy";
inline constexpr LRESULT kFirstCopyAnswer = 0x7E4B;
// Sent by a second copy of the program: come to the front.
const wchar_t* const kActivateMessageName = L"Ticketeer.Activate";

class MainDialog : public ControllerHost {
public:
    // platform: the desktop the window lives on (the tests give one whose
    // program, and so its settings file, lies in a folder of their own);
    // the real one when none is given.
    explicit MainDialog(win32::Win32Platform* platform = nullptr);
    MainDialog(const MainDialog&) = delete;
    MainDialog& operator=(const MainDialog&) = delete;
    ~MainDialog() override;

    // Runs the window modally until it closes.
    void Run();
    // Makes the window without a loop of its own (the window tests drive it).
    HWND Create();

    HWND Window() const { return window_; }
    Program& program() { return program_; }
    SkinDialog& skin() { return skin_; }
    TrayIcon& tray() { return tray_; }
    BitmapButton& button(int id);
    bool HasStopKey() const { return stopKey_; }

    // ControllerHost
    void SetAutoPlayLook(bool on) override;
    WindowId AutoPlayButtonWindow() override;
    int64_t SecondsSince1970() override;
    void HideToTray() override;

    // The commands, also for the tests.
    void OnCollapse();
    void OnCommand(int id);
    void SetCollapseLook(int expanded);
    // Puts the status slots' controls over the slots the skin paints (again
    // whenever the slots move).
    void PlaceStatusSlots();
    HWND StatusSlotWindow(int slot) const { return statusLabels_.Window(slot); }

private:
    static INT_PTR CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void OnInitDialog();
    // The buttons and the hint panel where the layout puts them.
    void PlaceControls();
    void SetButtonFaceSizes(const MainWindowLayout& layout);
    void LoadIcons(int dpi);
    void DestroyIcons();
    // The window moved to a monitor of another density, or the density
    // changed: laid out and drawn again for it.
    void OnDpiChanged(int dpi, const RECT& suggested);
    void CreateStatusSlots();
    void NameHints();
    void EnableButton(int id, bool enable, int heir);
    void OnPaint();
    void OnClose();
    void OnTrayNotify(LPARAM mouseMessage);
    void RestoreFromTray(bool toFront);
    void OnOptions();
    void OnBugReport();
    void LogResources();
    void End();
    // Puts the window where it belongs on the monitors (see
    // WindowPlaceKeeper::Choose); a minimised window when it is restored.
    void PlaceWindow();
    // On a first start, once the game's browser is known: beside it.
    void PlaceBesideBrowser();
    void OnMoved();
    // Saves the window's place when it changed.
    void KeepPlace();

    std::unique_ptr<win32::Win32Platform> ownPlatform_;
    win32::Win32Platform& platform_;
    Program program_{platform_, *this};
    std::unique_ptr<RunLog> runLog_;

    HWND window_ = nullptr;
    bool modal_ = false;
    SkinDialog skin_;
    BitmapButton autoPlayButton_, playHintButton_, showHintButton_, collapseButton_;
    HintPanelControl panel_;
    StatusSlotLabels statusLabels_;
    TrayIcon tray_;
    HICON icon_ = nullptr;       // the big icon
    HICON smallIcon_ = nullptr;  // title bar and tray
    HICON playIcon_ = nullptr;
    HICON folderIcon_ = nullptr;
    bool stopKey_ = false;
    // Where the window thread's time goes, in microseconds, and the copy
    // time at the last timing line.
    uint64_t timerMicros_ = 0;
    uint64_t paintMicros_ = 0;
    uint64_t copyMicrosLogged_ = 0;
    UINT activateMessage_ = 0;
    UINT firstCopyMessage_ = 0;
    WindowPlaceKeeper place_{platform_};
    bool placeWhenRestored_ = false;
    bool awaitBrowser_ = false;  // a first start waits to go beside the browser
};

}  // namespace tk::windows
