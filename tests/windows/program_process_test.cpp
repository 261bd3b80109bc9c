// The real program as its own process: one copy at a time, and its window
// on screens of more than the normal pixel density (the density is a
// setting of the user's profile that a program reads when it starts, so
// each case starts the program afresh; the setting is put back whatever
// happens).
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "frontends/windows/main_dialog.h"
#include "ui/skin_layout.h"

namespace tk::windows {
namespace {

constexpr const wchar_t* kDesktopKey = L"Control Panel\\Desktop";

DWORD ReadDpi() {
    DWORD value = 96, size = sizeof value;
    if (RegGetValueW(HKEY_CURRENT_USER, kDesktopKey, L"LogPixels", RRF_RT_REG_DWORD, nullptr, &value,
                     &size) != ERROR_SUCCESS)
        return 96;
    return value;
}

void WriteDpi(DWORD dpi) {
    HKEY key;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kDesktopKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        return;
    RegSetValueExW(key, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi), sizeof dpi);
    RegCloseKey(key);
}

// Sets the density for the programs started while it lives.
struct DpiSetting {
    explicit DpiSetting(DWORD dpi) : saved(ReadDpi()) { WriteDpi(dpi); }
    ~DpiSetting() { WriteDpi(saved); }
    DWORD saved;
};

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

struct Measured {
    bool found = false;
    RECT outer{}, client{}, panel{};
};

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

// Starts the program, waits for its window, measures it and closes it.
Measured MeasureProgramWindow() {
    Measured m;
    PROCESS_INFORMATION pi = StartProgram();
    if (!pi.hProcess) return m;
    HWND window = WaitForMainWindow(pi.dwProcessId);
    if (window) {
        Sleep(300);  // the start-up has finished resizing
        m.found = true;
        GetWindowRect(window, &m.outer);
        GetClientRect(window, &m.client);
        HWND panel = GetDlgItem(window, 1009);
        GetWindowRect(panel, &m.panel);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&m.panel), 2);
    }
    CloseProgram(window, pi);
    return m;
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

TEST(ProgramProcess, TheWindowGrowsWithThePixelDensity) {
    struct Case {
        DWORD dpi;
        int width, height;  // 0: the window keeps the skin-sized client area
    } cases[] = {{96, 0, 0}, {120, 233, 387}, {144, 233, 396}, {192, 233, 455}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        Measured m;
        {
            DpiSetting setting(c.dpi);
            m = MeasureProgramWindow();
        }
        ASSERT_TRUE(m.found);
        if (c.width == 0) {
            EXPECT_EQ(m.client.right, kSkinWidth);
            EXPECT_EQ(m.client.bottom, kSkinHeight);
        } else {
            EXPECT_EQ(m.outer.right - m.outer.left, c.width);
            EXPECT_EQ(m.outer.bottom - m.outer.top, c.height);
            EXPECT_EQ(m.panel.left, kHighDpiHintPanel.left);
            EXPECT_EQ(m.panel.right - m.panel.left, 220);
        }
    }
    EXPECT_EQ(ReadDpi(), 96u);
}

}  // namespace
}  // namespace tk::windows
