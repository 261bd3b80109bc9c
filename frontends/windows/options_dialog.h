// The "Program options" dialog: its procedure moves values between the
// controls and an OptionsForm, which holds the rules.
#pragma once

#include <windows.h>

#include <string>

namespace tk {
struct Context;
}

namespace tk::windows {

// Shows the dialog modally over parent. OK saves the ten settings to the
// settings file beside the program and asks the engine to refresh; the
// caller then reloads the settings and applies "Always on top" again.
// Cancel, Escape and the close box save nothing. The icons go on the
// play and browse buttons (the program's own icons when null). True when
// the dialog ended with OK.
bool RunOptionsDialog(HWND parent, Context& ctx, HICON playIcon, HICON folderIcon);

}  // namespace tk::windows
