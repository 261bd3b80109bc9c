/*
 * Moves pixels between the program's 24-bit pictures and GDI. Two functions copy a picture, or a
 * part of it, to a device context; the others turn bitmap resources into a GDI handle or a
 * picture. The sized loader reads through the picture loader, resamples, and copies the result
 * into a new DIB section. Handles given to callers go through Counted, so DeleteCounted must
 * release them.
 */
#include "frontends/windows/dib_draw.h"

#include <algorithm>
#include <cstring>

#include "frontends/windows/gdi_objects.h"
#include "frontends/windows/resource_ids.h"
#include "imaging/resample.h"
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
    // Clipped to the picture: an area from (-5, 10) to (500, 40) on a 300 x 200 picture copies
    // columns 0 to 299 and rows 10 to 39, read from source y 200 - 40 = 160.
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

Bitmap LoadPictureResource(int id) {
    Bitmap picture;
    // This handle lives only inside the function, so it stays out of the count and goes by plain
    // DeleteObject.
    HBITMAP bitmap = static_cast<HBITMAP>(
        LoadImageW(ResourceModule(), MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!bitmap) return picture;
    BITMAP info{};
    if (GetObjectW(bitmap, sizeof info, &info) && info.bmWidth > 0 && info.bmHeight > 0) {
        picture.Reset(info.bmWidth, info.bmHeight);
        BITMAPINFO header = InfoOf(picture);
        HDC screen = GetDC(nullptr);
        if (!GetDIBits(screen, bitmap, 0, UINT(info.bmHeight), picture.Data(), &header, DIB_RGB_COLORS))
            picture = Bitmap();
        ReleaseDC(nullptr, screen);
    }
    DeleteObject(bitmap);
    return picture;
}

HBITMAP LoadBitmapResourceSized(int id, int width, int height) {
    Bitmap own = LoadPictureResource(id);
    if (own.Empty()) return nullptr;
    if (own.Width() == width && own.Height() == height) return LoadBitmapResource(id);
    // Grown pictures come from the larger drawing where there is one.
    Bitmap source;
    // Where no larger drawing exists, source stays empty and the picture's own drawing is enlarged
    // instead.
    if (width > own.Width() || height > own.Height()) source = LoadPictureResource(id + IDB_X2_OFFSET);
    if (source.Empty()) source = std::move(own);
    const Bitmap sized = Resample(source, width, height);
    if (sized.Empty()) return nullptr;
    const BITMAPINFO header = InfoOf(sized);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &header, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap || !bits) {
        if (bitmap) DeleteObject(bitmap);
        return nullptr;
    }
    // The section was made from this picture's own header, so the rows match and one copy fills
    // it.
    std::memcpy(bits, sized.Data(), sized.DataSize());
    return Counted(bitmap);
}

}  // namespace tk::windows
