#include "frontends/windows/hint_panel_control.h"

#include <commctrl.h>

#include "frontends/windows/dib_draw.h"
#include "frontends/windows/window_text.h"
#include "platform/files.h"
#include "platform/win32/win32_platform.h"
#include "ui/norvane_display.h"

namespace tk::windows {

HintPanelControl::~HintPanelControl() {
    if (display_) display_->onInvalidate = nullptr;
    if (display_) display_->onHint = nullptr;
    if (window_) RemoveWindowSubclass(window_, SubclassProc, 0);
}

void HintPanelControl::Attach(HWND control, NorvaneDisplay& display) {
    window_ = control;
    display_ = &display;
    display.onInvalidate = [this](const std::optional<Rect>& area) {
        if (!area) {
            InvalidateRect(window_, nullptr, FALSE);
            return;
        }
        RECT r{area->left, area->top, area->right + 1, area->bottom + 1};
        InvalidateRect(window_, &r, FALSE);
    };
    SetWindowSubclass(control, SubclassProc, 0, DWORD_PTR(this));
}

void HintPanelControl::NameHints(std::function<std::string(const ActionList&)> words) {
    display_->onHint = [this, words = std::move(words)](const ActionList& list) {
        Rename(window_, files::Wide(words(list)));
    };
    display_->onHint({});
}

void HintPanelControl::Paint() {
    const uint64_t start = win32::Win32Platform::MicrosecondsNow();
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window_, &ps);
    RECT r;
    GetClientRect(window_, &r);
    // The panel's picture is composed in memory and reaches the screen in
    // one copy of the part that has to be painted: a blinking gem's box
    // costs far less to copy than the whole panel.
    DrawPictureArea(dc, display_->Paint(r.right, r.bottom), ps.rcPaint);
    EndPaint(window_, &ps);
    paintMicros_ += win32::Win32Platform::MicrosecondsNow() - start;
}

LRESULT CALLBACK HintPanelControl::SubclassProc(HWND window, UINT message, WPARAM wParam,
                                                LPARAM lParam, UINT_PTR, DWORD_PTR self) {
    auto* panel = reinterpret_cast<HintPanelControl*>(self);
    switch (message) {
    case WM_PAINT:
        panel->Paint();
        return 0;
    case WM_ERASEBKGND:
        return 1;  // the picture covers the whole control
    case WM_SETTEXT:
        // Kept for screen readers; the static control would repaint.
        return DefWindowProcW(window, message, wParam, lParam);
    default:
        return DefSubclassProc(window, message, wParam, lParam);
    }
}

}  // namespace tk::windows
