// The page window ("Chrome_RenderWidgetHostHWND"), the child of the frame
// that shows the page: the game's picture at the browser's zoom, and the
// real pointer passed to the game where it lands.
#pragma once

#include <windows.h>

#include "frontends/game_window/game_host.h"

namespace tk::gamewindow {

// Creates the page window over the given part of the frame's client area.
HWND CreatePageWindow(HWND frame, GameHost& host, const RECT& area);

}  // namespace tk::gamewindow
