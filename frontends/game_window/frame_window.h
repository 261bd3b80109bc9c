// The browser's frame window ("Chrome_WidgetWin_1"): a Chrome-like tab
// strip and toolbar painted over the whole window (no system caption, as
// Chrome draws its own), the page window inside it, the browser's zoom
// keys, and the clock that lets the game's time run in real time.
#pragma once

#include <windows.h>

#include "frontends/game_window/game_host.h"
#include "frontends/game_window/options.h"

namespace tk::gamewindow {

// Opens the frame (shown, in front) with its page window; null on failure.
// host must outlive the window. Destroying the frame ends the message loop.
HWND CreateFrameWindow(GameHost& host, const Options& options);

}  // namespace tk::gamewindow
