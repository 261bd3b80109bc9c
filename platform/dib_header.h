// The header the Windows drawing and copying calls take for the program's
// 24-bit pictures (rows bottom-up, blue-green-red, as a Bitmap keeps them).
#pragma once

#ifdef _WIN32
#include <windows.h>

namespace tk {

inline BITMAPINFO Dib24Header(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;  // positive: bottom-up
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

}  // namespace tk
#endif
