// Moving text between the program's strings and the wide window calls.
#pragma once

#include <windows.h>

#include <string>

namespace tk::windows {

// The settings file keeps its text in the ANSI code page.
std::wstring AnsiToWide(const std::string& ansi);
std::string WideToAnsi(const std::wstring& wide);

// A window's whole text (GetWindowTextW).
std::wstring WindowText(HWND window);

// Gives the window a new text, which screen readers speak as its name, and
// tells them that the name changed. Nothing happens when the text is the
// same already (false).
bool Rename(HWND window, const std::wstring& text);

}  // namespace tk::windows
