/*
 * Passes what happens in the page window on to the GameHost: painting draws the host's page
 * picture, and pointer moves, leaving and the left button become host calls in client coordinates.
 * Keys and the wheel go to the parent window instead. CreatePageWindow hands the host over as the
 * creation argument, and PageProc gets it back through CreationData on each message.
 */
#include "frontends/game_window/page_window.h"

#include <windowsx.h>

#include "frontends/game_window/window_helpers.h"

namespace tk::gamewindow {
namespace {

constexpr wchar_t kPageClass[] = L"Chrome_RenderWidgetHostHWND";

// The macros keep the sign: during capture, a pointer left of the window gives a negative x.
Point PointOf(LPARAM lParam) { return Point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

LRESULT CALLBACK PageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* host = static_cast<GameHost*>(CreationData(window, message, lParam));
    if (!host) return DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(window, &ps);
            ShowPicture(dc, 0, 0, host->Page());
            EndPaint(window, &ps);
            return 0;
        }
        case WM_ERASEBKGND:
            return 1;  // the page covers the whole window
        case WM_MOUSEMOVE: {
            // Tracking ends once WM_MOUSELEAVE has been posted, so each move asks for it again.
            TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, window, 0};
            TrackMouseEvent(&track);
            host->PointerMove(PointOf(lParam));
            return 0;
        }
        case WM_MOUSELEAVE:
            host->PointerLeft();
            return 0;
        case WM_LBUTTONDOWN:
            // Capture brings the release here even when the pointer has left the window.
            SetCapture(window);
            host->PrimaryButton(PointOf(lParam), true);
            return 0;
        case WM_LBUTTONUP:
            if (GetCapture() == window) ReleaseCapture();
            host->PrimaryButton(PointOf(lParam), false);
            return 0;
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_MOUSEWHEEL:
            // The browser's shortcuts belong to the frame.
            return SendMessageW(GetParent(window), message, wParam, lParam);
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

HWND CreatePageWindow(HWND frame, GameHost& host, const RECT& area) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW wc{};
    // The class is registered on the first call; later calls find it.
    if (!GetClassInfoExW(instance, kPageClass, &wc)) {
        wc = WNDCLASSEXW{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = PageProc;
        wc.hInstance = instance;
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.lpszClassName = kPageClass;
        if (!RegisterClassExW(&wc)) return nullptr;
    }
    // The window keeps only the host's address, so the host must outlive it.
    return CreateWindowExW(0, kPageClass, L"Chrome Legacy Window", WS_CHILD | WS_VISIBLE, area.left,
                           area.top, area.right - area.left, area.bottom - area.top, frame, nullptr,
                           instance, &host);
}

}  // namespace tk::gamewindow
