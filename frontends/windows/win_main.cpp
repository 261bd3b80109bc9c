// Ticketeer.exe: one copy at a time; a second start brings the first to
// the front and ends.
#include <windows.h>
#include <commctrl.h>

#include "frontends/windows/main_dialog.h"

namespace {

bool BringFirstCopyToFront() {
    HWND first = FindWindowW(L"#32770", tk::windows::kMainCaption);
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
