// A small top-level form: a prompt, a multi-line edit and two buttons,
// shown until it is confirmed or cancelled. Its own message loop keeps the
// program's other windows and timers running meanwhile; Tab, Enter on a
// button and Escape work as in a dialog.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace tk::windows {

struct TextForm {
    const wchar_t* className;  // registered on first use
    const wchar_t* title;
    const wchar_t* prompt;
    const wchar_t* confirmText;  // the first button; the second is "Cancel"
    // Gets the edit's text (UTF-8) when the first button is pressed; the
    // form closes when it answers true (it tells the user what happened).
    std::function<bool(HWND form, const std::string& text)> onConfirm;
};

// Shows the form (disabling owner, when given, until it closes) and
// returns once it is closed: true when onConfirm closed it.
bool RunTextForm(HWND owner, const TextForm& form);

}  // namespace tk::windows
