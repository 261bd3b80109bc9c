// A bitmap button's face: the program's picture of it, and what the screen
// shows of the button.
#pragma once

#include <windows.h>

#include "core/bitmap.h"
#include "imaging/capture.h"
#include "platform/win32/win32_platform.h"
#include "tests/win32/win32_pump.h"

namespace tk::windows::test {

inline Bitmap Face(int id) {
    Bitmap face;
    LoadResourceBitmap(id, face);
    return face;
}

// The button as it is on the screen, painted afresh.
inline Bitmap ScreenOfButton(win32::Win32Platform& pump, HWND button) {
    RedrawWindow(button, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    win32::PumpFor(pump, 50);
    RECT r;
    GetWindowRect(button, &r);
    Bitmap shot;
    pump.CopyScreen(r.left, r.top, r.right - 1, r.bottom - 1, shot);
    return shot;
}

}  // namespace tk::windows::test
