// Drawing the program's own 24-bit pictures into a window, and loading
// the program's bitmap resources.
#pragma once

#include <windows.h>

#include "core/bitmap.h"

namespace tk::windows {

// Copies the whole picture to the device context with its top-left corner
// at (x, y). The picture's rows are already laid out as a bottom-up DIB.
void DrawPicture(HDC dc, int x, int y, const Bitmap& picture);
// Copies the part of the picture inside area (right and bottom excluded,
// as in a window's rectangles) to the same place in the device context,
// the picture's top-left corner at the context's origin.
void DrawPictureArea(HDC dc, const Bitmap& picture, const RECT& area);

// A bitmap resource of the program, counted as a held GDI object; null
// when there is no such resource.
HBITMAP LoadBitmapResource(int id);

// The bitmap resource drawn for width x height pixels: the picture
// itself at its own size, else the larger of its two drawings (its own and
// the one at twice the size, numbered IDB_X2_OFFSET higher) resampled
// to the size, so that a window at 125 % or 200 % shows it sharp. Counted
// as a held GDI object; null when there is no such resource.
HBITMAP LoadBitmapResourceSized(int id, int width, int height);
// The resource as the program's own picture; empty when there is none.
Bitmap LoadPictureResource(int id);

// The module whose resources the windows use: the program, or the test
// program that links the same resources.
HINSTANCE ResourceModule();

}  // namespace tk::windows
