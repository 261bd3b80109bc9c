// The real main window made for a test, in front of everything, taking
// the user's keys: keys go in as a keyboard's do (SendInput), through the
// same dialog routing the program's own loop gives them, and every command
// the window receives is noted.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <initializer_list>
#include <vector>

#include "frontends/windows/main_dialog.h"
#include "frontends/windows/resource_ids.h"
#include "tests/win32/win32_pump.h"
#include "tests/windows/button_faces.h"
#include "tests/windows/temp_program_platform.h"

namespace tk::windows::test {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = dialog.Create();
        ASSERT_NE(window, nullptr);
        SetWindowPos(window, HWND_TOPMOST, 40, 40, 0, 0, SWP_NOSIZE);
        SetWindowSubclass(window, NoteCommands, 0, DWORD_PTR(this));
        SetForegroundWindow(window);
        // Keys sent right after the window came to the front can be lost.
        win32::PumpFor(pump, 150);
    }
    void TearDown() override {
        if (IsWindow(window)) {
            RemoveWindowSubclass(window, NoteCommands, 0);
            DestroyWindow(window);
        }
    }

    HWND Item(int id) const { return GetDlgItem(window, id); }

    // Presses the keys together, in order, and lets them go the other way
    // round; then the window has a moment to answer.
    void Press(std::initializer_list<WORD> keys) {
        std::vector<INPUT> inputs;
        for (WORD k : keys) inputs.push_back(Key(k, 0));
        for (auto k = std::rbegin(keys); k != std::rend(keys); ++k) inputs.push_back(Key(*k, KEYEVENTF_KEYUP));
        SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT));
        win32::PumpFor(pump, 80);
    }

    // Holds the key down while the keyboard repeats it downs times, then
    // lets it go.
    void Hold(WORD key, int downs) {
        std::vector<INPUT> inputs(size_t(downs), Key(key, 0));
        inputs.push_back(Key(key, KEYEVENTF_KEYUP));
        SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT));
        win32::PumpFor(pump, 80);
    }

    Bitmap ScreenOfButton(int id) { return test::ScreenOfButton(pump, Item(id)); }

    win32::Win32Platform pump;
    // Settings and the run log in a folder of the test's own.
    TempProgramPlatform platform;
    MainDialog dialog{&platform};
    HWND window = nullptr;
    // The commands the window received, in order.
    std::vector<int> commands;

private:
    static INPUT Key(WORD vk, DWORD flags) {
        INPUT in{};
        in.type = INPUT_KEYBOARD;
        in.ki.wVk = vk;
        in.ki.dwFlags = flags;
        return in;
    }
    static LRESULT CALLBACK NoteCommands(HWND w, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                         DWORD_PTR self) {
        if (message == WM_COMMAND) reinterpret_cast<MainWindowTest*>(self)->commands.push_back(LOWORD(wParam));
        return DefSubclassProc(w, message, wParam, lParam);
    }
};

}  // namespace tk::windows::test
