/*
 * Draws a bitmap unscaled onto a device context, and ties a window to the pointer it was created
 * with.
 */
#include "frontends/game_window/window_helpers.h"

#include "platform/dib_header.h"

namespace tk::gamewindow {

void ShowPicture(HDC dc, int x, int y, const Bitmap& picture) {
    if (picture.Empty()) return;
    const BITMAPINFO info = Dib24Header(picture.Width(), picture.Height());
    SetDIBitsToDevice(dc, x, y, DWORD(picture.Width()), DWORD(picture.Height()), 0, 0, 0,
                      UINT(picture.Height()), picture.Data(), &info, DIB_RGB_COLORS);
}

void* CreationData(HWND window, UINT message, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        // Stored before the read below, so WM_NCCREATE itself already gets the pointer.
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    return reinterpret_cast<void*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

}  // namespace tk::gamewindow
