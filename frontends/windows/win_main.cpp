// Ticketeer.exe: one copy at a time; a second start brings the first to
// the front and ends.
#include <windows.h>
#include <commctrl.h>

#include <vector>

#include "frontends/windows/main_dialog.h"

namespace {

// The first copy's main window: the one top-level window that answers the
// first-copy message as only that window does (a hung window is passed by).
HWND FindFirstCopy() {
    std::vector<HWND> tops;
    EnumWindows(
        [](HWND w, LPARAM out) -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(out)->push_back(w);
            return TRUE;
        },
        LPARAM(&tops));
    const UINT ask = RegisterWindowMessageW(tk::windows::kFirstCopyMessageName);
    if (ask == 0) return nullptr;
    for (HWND w : tops) {
        DWORD_PTR answer = 0;
        if (SendMessageTimeoutW(w, ask, 0, 0, SMTO_ABORTIFHUNG | SMTO_BLOCK, 200, &answer) &&
            LRESULT(answer) == tk::windows::kFirstCopyAnswer)
            return w;
    }
    return nullptr;
}

bool BringFirstCopyToFront() {
    HWND first = FindFirstCopy();
    if (!first) return false;
    // The first copy restores itself (also from the tray) and takes the front.
    PostMessageW(first, RegisterWindowMessageW(tk::windows::kActivateMessageName), 0, 0);
    SetForegroundWindow(first);
    return true;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    HANDLE once = CreateMutexW(nullptr, FALSE, L"Local\\Ticketeer.OneCopy");
    if (once && GetLastError() == ERROR_ALREADY_EXISTS) {
        // The first copy may still be making its window.
        for (int i = 0; i < 50 && !BringFirstCopyToFront(); ++i) Sleep(100);
        CloseHandle(once);
        return 0;
    }

    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    {
        tk::windows::MainDialog dialog;
        dialog.Run();
    }
    if (once) CloseHandle(once);
    return 0;
}
