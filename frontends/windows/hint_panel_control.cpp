#include "frontends/windows/hint_panel_control.h"

#include <commctrl.h>

#include "frontends/windows/dib_draw.h"
#include "imaging/resample.h"
#include "frontends/windows/window_text.h"
#include "platform/files.h"
#include "platform/win32/win32_platform.h"
#include "ui/hint_panel_layout.h"
#include "ui/skin_layout.h"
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
        const RECT r = ControlArea(RECT{area->left, area->top, area->right + 1, area->bottom + 1});
        InvalidateRect(window_, &r, FALSE);
    };
    SetWindowSubclass(control, SubclassProc, 0, DWORD_PTR(this));
}

void HintPanelControl::SetDpi(int dpi) {
    dpi_ = dpi > 0 ? dpi : 96;
    if (window_) InvalidateRect(window_, nullptr, FALSE);
}

RECT HintPanelControl::ControlArea(const RECT& a) const {
    if (dpi_ == 96) return a;
    // The bicubic filter reaches two source pixels past a changed one.
    return RECT{ScaleToDpi(a.left - 2, dpi_), ScaleToDpi(a.top - 2, dpi_), ScaleToDpi(a.right + 2, dpi_),
                ScaleToDpi(a.bottom + 2, dpi_)};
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
    if (dpi_ == 96) {
        DrawPictureArea(dc, display_->Paint(r.right, r.bottom), ps.rcPaint);
    } else {
        // Composed at the panel's own size, shown at the control's.
        const Bitmap& picture = display_->Paint(kHintPanelWidth, kHintPanelHeight);
        DrawPictureArea(dc, Resample(picture, r.right, r.bottom), ps.rcPaint);
    }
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
