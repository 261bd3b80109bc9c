#include "frontends/windows/dib_draw.h"

#include "frontends/windows/gdi_objects.h"

namespace tk::windows {

void DrawPicture(HDC dc, int x, int y, const Bitmap& picture) {
    if (picture.Empty()) return;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = picture.Width();
    info.bmiHeader.biHeight = picture.Height();  // bottom-up, as the picture keeps its rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(dc, x, y, DWORD(picture.Width()), DWORD(picture.Height()), 0, 0, 0,
                      UINT(picture.Height()), picture.Data(), &info, DIB_RGB_COLORS);
}

HINSTANCE ResourceModule() { return GetModuleHandleW(nullptr); }

HBITMAP LoadBitmapResource(int id) {
    return Counted(static_cast<HBITMAP>(
        LoadImageW(ResourceModule(), MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
}

}  // namespace tk::windows
