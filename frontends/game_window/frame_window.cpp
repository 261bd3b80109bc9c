/*
 * Runs the real window around the simulated game. CreateFrameWindow passes a heap-allocated Frame
 * as the creation parameter, and the window procedure looks it up for each message. WM_CREATE adds
 * the page window and starts the timer, whose ticks hand elapsed real time to the host. Sizing
 * gives the host a new page area, and zoom keys or Ctrl+wheel give it zoom steps. After a tick or
 * a zoom the page window is invalidated only if its picture would differ.
 */
#include "frontends/game_window/frame_window.h"

#include <windowsx.h>

#include <algorithm>
#include <string>

#include "frontends/game_window/page_window.h"
#include "frontends/game_window/window_helpers.h"
#include "sim/desktop/browser_frame.h"

namespace tk::gamewindow {
namespace {

constexpr wchar_t kFrameClass[] = L"Chrome_WidgetWin_1";
constexpr UINT_PTR kClockTimer = 1;
constexpr UINT kClockMs = 50;
// The close button at the top right of the tab strip, and the border
// width that resizes the window.
constexpr int kCloseWidth = 56;
constexpr int kCloseHeight = 30;
constexpr int kSizingBorder = 6;

// State of one frame window, reached through its user data. page stays null until WM_CREATE has
// made the page window, so Layout and RefreshPage test it first.
struct Frame {
    explicit Frame(GameHost& h) : host(h) {}
    GameHost& host;
    HWND page = nullptr;
    ULONGLONG lastTick = 0;
    Bitmap look;  // the frame as last drawn, redrawn when the size changes
};

// The page's rectangle in client coordinates. The lower limit of one pixel matters when the client
// area is smaller than the drawn frame, as when minimised: right - left would otherwise be zero or
// negative.
RECT PageArea(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    simdesk::BrowserFrame f = GameHost::Frame();
    return RECT{f.left, f.top, std::max<LONG>(f.left + 1, client.right - f.right),
                std::max<LONG>(f.top + 1, client.bottom - f.bottom)};
}

// Where the pointer is, for the system's moving and sizing: the borders
// size the window, the tab strip moves it.
LRESULT HitTest(HWND window, LPARAM lParam) {
    // WM_NCHITTEST carries screen coordinates, which are negative on a monitor left of or above
    // the primary one. The GET_ macros keep the sign, which LOWORD would lose.
    POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ScreenToClient(window, &at);
    RECT r;
    GetClientRect(window, &r);
    bool left = at.x < kSizingBorder, right = at.x >= r.right - kSizingBorder;
    bool top = at.y < kSizingBorder, bottom = at.y >= r.bottom - kSizingBorder;
    // Corners come before edges because a corner point also satisfies both edge tests: at (2, 3)
    // left and top are both true, and the answer must be HTTOPLEFT.
    if (top && left) return HTTOPLEFT;
    if (top && right) return HTTOPRIGHT;
    if (bottom && left) return HTBOTTOMLEFT;
    if (bottom && right) return HTBOTTOMRIGHT;
    if (left) return HTLEFT;
    if (right) return HTRIGHT;
    if (bottom) return HTBOTTOM;
    if (top) return HTTOP;
    // Must precede the caption test: a caption hit starts a system move, and the WM_LBUTTONUP that
    // closes the window would not arrive as a client message. The button's outermost 6 pixels have
    // already been taken for sizing.
    if (at.x >= r.right - kCloseWidth && at.y < kCloseHeight) return HTCLIENT;  // the close button
    if (at.y < GameHost::Frame().top / 2) return HTCAPTION;
    return HTCLIENT;
}

void Paint(HWND window, Frame& frame) {
    RECT r;
    GetClientRect(window, &r);
    if (frame.look.Width() != r.right || frame.look.Height() != r.bottom) {
        frame.look = Bitmap(r.right, r.bottom);
        simdesk::DrawBrowserFrame(frame.look, simdesk::BrowserKind::kChrome);
    }
    PAINTSTRUCT ps;
    // BeginPaint also validates the update region; without it Windows would keep sending WM_PAINT.
    HDC dc = BeginPaint(window, &ps);
    ShowPicture(dc, 0, 0, frame.look);
    EndPaint(window, &ps);
}

void Layout(HWND window, Frame& frame) {
    RECT area = PageArea(window);
    // The host learns the size before the page window moves, so a repaint set off by the move
    // already gets a picture of the new size.
    frame.host.SetPageSize(area.right - area.left, area.bottom - area.top);
    if (frame.page)
        MoveWindow(frame.page, area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
}

void RefreshPage(Frame& frame) {
    if (frame.page && frame.host.LookChanged()) InvalidateRect(frame.page, nullptr, FALSE);
}

// Chrome's zoom keys: Ctrl+0, Ctrl+plus, Ctrl+minus (main keys and keypad).
bool ZoomKey(Frame& frame, WPARAM key) {
    // GetKeyState sets the high bit while a key is down, which makes the result negative. Zero or
    // more means Ctrl is up.
    if (GetKeyState(VK_CONTROL) >= 0) return false;
    if (key == '0' || key == VK_NUMPAD0)
        frame.host.ResetZoom();
    else if (key == VK_OEM_PLUS || key == VK_ADD)
        frame.host.StepZoom(+1);
    else if (key == VK_OEM_MINUS || key == VK_SUBTRACT)
        frame.host.StepZoom(-1);
    else
        return false;
    RefreshPage(frame);
    return true;
}

LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* frame = static_cast<Frame*>(CreationData(window, message, lParam));
    // A new window gets WM_GETMINMAXINFO before WM_NCCREATE, so a message can arrive with no Frame
    // known yet.
    if (!frame) return DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
        case WM_CREATE:
            frame->page = CreatePageWindow(window, frame->host, PageArea(window));
            if (!frame->page) return -1;
            frame->lastTick = GetTickCount64();
            SetTimer(window, kClockTimer, kClockMs, nullptr);
            return 0;
        case WM_NCCALCSIZE:
            // The whole window is client area: the frame draws its own caption.
            return 0;
        case WM_NCPAINT:
            return 0;
        case WM_NCACTIVATE:
            // No system caption to redraw.
            return DefWindowProcW(window, message, wParam, -1);
        case WM_NCHITTEST:
            return HitTest(window, lParam);
        case WM_SIZE:
            Layout(window, *frame);
            InvalidateRect(window, nullptr, FALSE);
            return 0;
        case WM_PAINT:
            Paint(window, *frame);
            return 0;
        case WM_ERASEBKGND:
            // Claims the background is erased. Paint covers the whole client area anyway, and
            // erasing first would flicker.
            return 1;
        case WM_TIMER:
            if (wParam == kClockTimer) {
                // Timer messages have low priority and merge when the thread is busy, so the real
                // gap is measured instead of assuming 50 ms. If 180 ms passed, the host advances
                // by 180. The same reading becomes the new start, so no time is lost between
                // ticks.
                ULONGLONG now = GetTickCount64();
                frame->host.Advance(uint32_t(now - frame->lastTick));
                frame->lastTick = now;
                RefreshPage(*frame);
            }
            return 0;
        case WM_KEYDOWN:
            if (ZoomKey(*frame, wParam)) return 0;
            return DefWindowProcW(window, message, wParam, lParam);
        case WM_MOUSEWHEEL:
            if (GET_KEYSTATE_WPARAM(wParam) & MK_CONTROL) {
                // Only the sign of the delta counts: one wheel message is one zoom step, however
                // far the wheel turned.
                frame->host.StepZoom(GET_WHEEL_DELTA_WPARAM(wParam) > 0 ? +1 : -1);
                RefreshPage(*frame);
                return 0;
            }
            return DefWindowProcW(window, message, wParam, lParam);
        case WM_LBUTTONUP: {
            RECT r;
            GetClientRect(window, &r);
            // Here lParam is already in client coordinates, unlike in HitTest. WM_CLOSE is posted,
            // so the window is destroyed after this handler has returned.
            if (GET_X_LPARAM(lParam) >= r.right - kCloseWidth && GET_Y_LPARAM(lParam) < kCloseHeight)
                PostMessageW(window, WM_CLOSE, 0, 0);
            return 0;
        }
        case WM_DESTROY:
            KillTimer(window, kClockTimer);
            PostQuitMessage(0);
            return 0;
        case WM_NCDESTROY:
            // WM_NCDESTROY is the last message a window gets. The pointer is cleared before the
            // delete so that no later lookup can find the freed Frame.
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            delete frame;
            return DefWindowProcW(window, message, wParam, lParam);
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

// Converts UTF-8 in two calls, the first only measuring. With length -1 the count includes the
// terminator: "Game" gives n = 5, and the resize cuts the string back to 4. If conversion fails, n
// is 0 and the result is an empty string.
std::wstring Widen(const std::string& text) {
    int n = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, nullptr, 0);
    std::wstring out(n > 0 ? size_t(n) : 1, L'\0');
    if (n > 0) MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, out.data(), n);
    out.resize(wcslen(out.c_str()));
    return out;
}

}  // namespace

HWND CreateFrameWindow(GameHost& host, const Options& options) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = FrameProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    wc.lpszClassName = kFrameClass;
    // A class name can be registered once per module and is not unregistered here, so a second
    // call in the same process returns null.
    if (!RegisterClassExW(&wc)) return nullptr;

    // The frame owns its state for as long as the window lives.
    auto* frame = new Frame(host);
    simdesk::BrowserFrame f = GameHost::Frame();
    // WM_NCCALCSIZE leaves no non-client area, so window and client size are equal. Page plus
    // drawn frame is therefore the exact outer size, with no AdjustWindowRect needed.
    int width = f.left + host.PageWidth() + f.right;
    int height = f.top + host.PageHeight() + f.bottom;
    int x = options.placed ? options.x : CW_USEDEFAULT;
    int y = options.placed ? options.y : CW_USEDEFAULT;
    // WS_CLIPCHILDREN keeps Paint from drawing the frame picture over the page window.
    HWND window = CreateWindowExW(0, kFrameClass, Widen(host.Title()).c_str(),
                                  WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, x, y, width, height, nullptr,
                                  nullptr, instance, frame);
    if (!window) {
        delete frame;
        return nullptr;
    }
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
    UpdateWindow(window);
    return window;
}

}  // namespace tk::gamewindow
