// Ticketeer.exe: one copy at a time; a second start brings the first to
// the front and ends.
#include <windows.h>
#include <commctrl.h>

#include <cwchar>

#include "frontends/windows/main_dialog.h"

namespace {

// The first copy's main window: a dialog with the program's caption.
HWND FindFirstCopy() {
    HWND found = nullptr;
    EnumWindows(
        [](HWND w, LPARAM out) -> BOOL {
            wchar_t name[16] = {}, title[64] = {};
            GetClassNameW(w, name, 16);
            GetWindowTextW(w, title, 64);
            if (std::wcscmp(name, L"#32770") != 0 || std::wcscmp(title, tk::windows::kMainCaption) != 0)
                return TRUE;
            *reinterpret_cast<HWND*>(out) = w;
            return FALSE;
        },
        LPARAM(&found));
    return found;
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
