#include "frontends/windows/dib_draw.h"

#include <algorithm>

#include "frontends/windows/gdi_objects.h"
#include "platform/dib_header.h"

namespace tk::windows {

namespace {

BITMAPINFO InfoOf(const Bitmap& picture) { return Dib24Header(picture.Width(), picture.Height()); }

}  // namespace

void DrawPicture(HDC dc, int x, int y, const Bitmap& picture) {
    if (picture.Empty()) return;
    const BITMAPINFO info = InfoOf(picture);
    SetDIBitsToDevice(dc, x, y, DWORD(picture.Width()), DWORD(picture.Height()), 0, 0, 0,
                      UINT(picture.Height()), picture.Data(), &info, DIB_RGB_COLORS);
}

void DrawPictureArea(HDC dc, const Bitmap& picture, const RECT& area) {
    const int left = std::max(0, int(area.left)), top = std::max(0, int(area.top));
    const int right = std::min(picture.Width(), int(area.right));
    const int bottom = std::min(picture.Height(), int(area.bottom));
    if (left >= right || top >= bottom) return;
    const BITMAPINFO info = InfoOf(picture);
    // The source's y counts from the bottom row of a bottom-up picture.
    SetDIBitsToDevice(dc, left, top, DWORD(right - left), DWORD(bottom - top), left,
                      picture.Height() - bottom, 0, UINT(picture.Height()), picture.Data(), &info,
                      DIB_RGB_COLORS);
}

HINSTANCE ResourceModule() { return GetModuleHandleW(nullptr); }

HBITMAP LoadBitmapResource(int id) {
    return Counted(static_cast<HBITMAP>(
        LoadImageW(ResourceModule(), MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
}

}  // namespace tk::windows
