// The notification-area icon the main window hides into, and its pop-up
// menu.
#pragma once

#include <windows.h>
#include <shellapi.h>

namespace tk::windows {

class TrayIcon {
public:
    // The record for the whole run: the window, identifier 1, the
    // callback message, the icon and the tip "Ticketeer".
    void Init(HWND owner, HICON icon);

    // A new picture (the window moved to a monitor of another density);
    // shown at once when the icon is.
    void SetIcon(HICON icon);
    // Shows the icon; false when the shell refused it.
    bool Add();
    // Removes the icon; nothing to do when it is not shown.
    void Remove();
    bool Shown() const { return shown_; }
    const NOTIFYICONDATAA& Data() const { return data_; }

    // Shows the tray menu above and to the left of the pointer; the
    // chosen command reaches the owner as WM_COMMAND.
    void ShowMenu();

private:
    NOTIFYICONDATAA data_{};
    bool shown_ = false;
};

}  // namespace tk::windows
