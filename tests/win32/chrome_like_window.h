// A small browser-like window made by a test: a "Chrome_WidgetWin_1" frame
// with a "Chrome_RenderWidgetHostHWND" page child. Each window gets the
// test's own window procedure and carries the test's record in its user
// data, whichever test registered the classes first.
#pragma once

#include <windows.h>

namespace tk::win32 {

struct ChromeLikeWindow {
    HWND frame = nullptr;
    HWND page = nullptr;
};

// The frame's rectangle on the screen and the page's in the frame's client area.
inline ChromeLikeWindow OpenChromeLikeWindow(RECT frameRect, RECT pageRect, WNDPROC frameProc,
                                             WNDPROC pageProc, void* record) {
    HINSTANCE inst = GetModuleHandleA(nullptr);
    WNDCLASSA frame{};
    frame.lpfnWndProc = DefWindowProcA;
    frame.hInstance = inst;
    frame.lpszClassName = "Chrome_WidgetWin_1";
    frame.hbrBackground = HBRUSH(GetStockObject(GRAY_BRUSH));
    RegisterClassA(&frame);  // fails harmlessly when it exists
    WNDCLASSA page = frame;
    page.lpszClassName = "Chrome_RenderWidgetHostHWND";
    page.hbrBackground = HBRUSH(GetStockObject(WHITE_BRUSH));
    RegisterClassA(&page);
    ChromeLikeWindow w;
    w.frame = CreateWindowExA(0, "Chrome_WidgetWin_1", "Lottso! Express - Google Chrome",
                              WS_POPUP | WS_VISIBLE, frameRect.left, frameRect.top,
                              frameRect.right - frameRect.left, frameRect.bottom - frameRect.top,
                              nullptr, nullptr, inst, nullptr);
    w.page = CreateWindowExA(0, "Chrome_RenderWidgetHostHWND", "", WS_CHILD | WS_VISIBLE,
                             pageRect.left, pageRect.top, pageRect.right - pageRect.left,
                             pageRect.bottom - pageRect.top, w.frame, nullptr, inst, nullptr);
    if (!w.frame || !w.page) return w;
    SetWindowLongPtrA(w.frame, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(record));
    SetWindowLongPtrA(w.page, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(record));
    SetWindowLongPtrA(w.frame, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(frameProc));
    SetWindowLongPtrA(w.page, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pageProc));
    return w;
}

}  // namespace tk::win32
