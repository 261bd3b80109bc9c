// Where a child window lies in its dialog.
#pragma once

#include <windows.h>

namespace tk::windows {

// The child's rectangle in the dialog's client coordinates.
inline RECT ChildRect(HWND dialog, HWND child) {
    RECT r{};
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

}  // namespace tk::windows
