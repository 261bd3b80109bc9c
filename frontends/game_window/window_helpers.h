// Small pieces both of the game's windows use.
#pragma once

#include <windows.h>

#include "core/bitmap.h"

namespace tk::gamewindow {

// Copies a picture to the device context with its top-left corner at (x, y).
void ShowPicture(HDC dc, int x, int y, const Bitmap& picture);

// The pointer a window was created with (CreateWindowEx's last argument),
// kept in its user data from WM_NCCREATE on; null before that.
void* CreationData(HWND window, UINT message, LPARAM lParam);

}  // namespace tk::gamewindow
