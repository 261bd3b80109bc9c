#include "frontends/windows/tray_icon.h"

#include <cstring>

#include "frontends/windows/dib_draw.h"
#include "frontends/windows/resource_ids.h"

namespace tk::windows {

void TrayIcon::Init(HWND owner, HICON icon) {
    data_ = NOTIFYICONDATAA{};
    data_.cbSize = sizeof(NOTIFYICONDATAA);
    data_.hWnd = owner;
    data_.uID = TRAY_ICON_ID;
    data_.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data_.uCallbackMessage = WM_TRAY_NOTIFY;
    data_.hIcon = icon;
    std::strcpy(data_.szTip, "Ticketeer");
}

void TrayIcon::SetIcon(HICON icon) {
    data_.hIcon = icon;
    if (shown_) Shell_NotifyIconA(NIM_MODIFY, &data_);
}

bool TrayIcon::Add() {
    if (shown_) return true;
    shown_ = Shell_NotifyIconA(NIM_ADD, &data_) != FALSE;
    return shown_;
}

void TrayIcon::Remove() {
    // The shell can take seconds to answer a removal; one that is not
    // shown is not asked for.
    if (!shown_) return;
    Shell_NotifyIconA(NIM_DELETE, &data_);
    shown_ = false;
}

void TrayIcon::ShowMenu() {
    POINT at;
    GetCursorPos(&at);
    SetForegroundWindow(data_.hWnd);
    HMENU menu = LoadMenuW(ResourceModule(), MAKEINTRESOURCEW(IDM_TRAY));
    if (!menu) return;
    TrackPopupMenu(GetSubMenu(menu, 0), TPM_RIGHTBUTTON | TPM_RIGHTALIGN | TPM_BOTTOMALIGN, at.x,
                   at.y, 0, data_.hWnd, nullptr);
    // Lets the menu close when the user clicks elsewhere.
    PostMessageW(data_.hWnd, WM_NULL, 0, 0);
    DestroyMenu(menu);
}

}  // namespace tk::windows
