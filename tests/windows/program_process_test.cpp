// The real program as its own process: one copy at a time. (Its window at
// other pixel densities is checked in a Wine session started at each one:
// scripts/windows-dpi-tests.sh.)
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "frontends/windows/main_dialog.h"

namespace tk::windows {
namespace {

std::wstring ProgramBesideTests() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring p(path);
    return p.substr(0, p.find_last_of(L"\\/") + 1) + L"Ticketeer.exe";
}

// The program's main window, found by its process.
HWND FindMainWindow(DWORD process) {
    struct Search {
        DWORD process;
        HWND found;
    } search{process, nullptr};
    EnumWindows(
        [](HWND w, LPARAM p) -> BOOL {
            auto* s = reinterpret_cast<Search*>(p);
            DWORD owner = 0;
            GetWindowThreadProcessId(w, &owner);
            wchar_t title[64] = {};
            GetWindowTextW(w, title, 64);
            if (owner == s->process && std::wstring(title) == kMainCaption) {
                s->found = w;
                return FALSE;
            }
            return TRUE;
        },
        LPARAM(&search));
    return search.found;
}

// Starts the program; a null process handle when it could not start.
PROCESS_INFORMATION StartProgram() {
    std::wstring program = ProgramBesideTests();
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    std::wstring command = L"\"" + program + L"\"";
    if (!CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &si, &pi))
        return PROCESS_INFORMATION{};
    return pi;
}

HWND WaitForMainWindow(DWORD process) {
    HWND window = nullptr;
    for (int i = 0; i < 200 && !window; ++i) {
        Sleep(50);
        window = FindMainWindow(process);
    }
    return window;
}

// Closes the program's window and waits for the program to end.
void CloseProgram(HWND window, PROCESS_INFORMATION& pi) {
    if (window) PostMessageW(window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(pi.hProcess, 15000) != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 1);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
}

TEST(ProgramProcess, ASecondCopyHandsOverToTheFirstAndEnds) {
    PROCESS_INFORMATION first = StartProgram();
    ASSERT_TRUE(first.hProcess);
    HWND window = WaitForMainWindow(first.dwProcessId);
    ASSERT_TRUE(window);
    ShowWindow(window, SW_MINIMIZE);
    // A dialog of another program with the same caption, above the first
    // copy: the second copy is not fooled by it.
    HWND decoy = CreateWindowExW(0, L"#32770", kMainCaption, WS_POPUP, 0, 0, 100, 100, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    ASSERT_TRUE(decoy);
    PROCESS_INFORMATION second = StartProgram();
    ASSERT_TRUE(second.hProcess);
    EXPECT_EQ(WaitForSingleObject(second.hProcess, 10000), WAIT_OBJECT_0);
    DWORD code = 1;
    GetExitCodeProcess(second.hProcess, &code);
    EXPECT_EQ(code, 0u);
    EXPECT_EQ(FindMainWindow(second.dwProcessId), nullptr);
    // The first copy came back from its minimised state.
    for (int i = 0; i < 40 && IsIconic(window); ++i) Sleep(50);
    EXPECT_FALSE(IsIconic(window));
    DestroyWindow(decoy);
    CloseHandle(second.hThread);
    CloseHandle(second.hProcess);
    CloseProgram(window, first);
}

}  // namespace
}  // namespace tk::windows
