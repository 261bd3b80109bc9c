#include "frontends/windows/bitmap_button.h"

#include <commctrl.h>

#include "frontends/windows/dib_draw.h"
#include "frontends/windows/gdi_objects.h"
#include "ui/skin_layout.h"

namespace tk::windows {
namespace {

// How far inside the face's edge the focus mark is drawn: within the
// painted button, clear of the well around it.
constexpr int kFocusMarkInset = 4;

}  // namespace

BitmapButton::~BitmapButton() {
    if (window_) RemoveWindowSubclass(window_, SubclassProc, 0);
    DeleteFaces();
}

void BitmapButton::DeleteFaces() {
    for (HBITMAP& face : faces_) {
        DeleteCounted(face);
        face = nullptr;
    }
}

void BitmapButton::Attach(HWND button) {
    window_ = button;
    LONG_PTR style = GetWindowLongPtrW(button, GWL_STYLE);
    style = (style & ~LONG_PTR(BS_TYPEMASK)) | BS_OWNERDRAW;
    SendMessageW(button, BM_SETSTYLE, WPARAM(style & 0xFFFF), TRUE);
    SetWindowLongPtrW(button, GWL_STYLE, style | WS_TABSTOP);
    // The system's hand pointer; shared, so never destroyed.
    if (!handCursor_) handCursor_ = LoadCursorW(nullptr, IDC_HAND);
    SetWindowSubclass(button, SubclassProc, 0, DWORD_PTR(this));
}

void BitmapButton::SetBitmaps(int normal, int hover, int pressed, int disabled) {
    faceIds_ = {normal, hover, pressed, disabled};
    LoadFaces();
    hovering_ = 0;
    if (window_ && GetCapture() == window_) ReleaseCapture();
}

void BitmapButton::SetFaceSize(int width, int height) {
    if (width == kButtonWidth && height == kButtonHeight) width = height = 0;
    if (width == faceWidth_ && height == faceHeight_) return;
    faceWidth_ = width;
    faceHeight_ = height;
    if (faceIds_[0]) LoadFaces();
    if (window_) InvalidateRect(window_, nullptr, FALSE);
}

void BitmapButton::LoadFaces() {
    DeleteFaces();
    for (size_t i = 0; i < faces_.size(); ++i)
        faces_[i] = faceWidth_ ? LoadBitmapResourceSized(faceIds_[i], faceWidth_, faceHeight_)
                               : LoadBitmapResource(faceIds_[i]);
}

void BitmapButton::DrawItem(const DRAWITEMSTRUCT& item) {
    const ButtonFace face = ChooseButtonFace((item.itemState & ODS_SELECTED) != 0, hovering_ == 1,
                                             (item.itemState & ODS_DISABLED) != 0);
    HBITMAP bitmap = faces_[size_t(face)];
    if (!bitmap) return;
    HDC mem = CreateCompatibleDC(item.hDC);
    HGDIOBJ old = SelectObject(mem, bitmap);
    const RECT& r = item.rcItem;
    BitBlt(item.hDC, r.left, r.top, r.right - r.left, r.bottom - r.top, mem, 0, 0, SRCCOPY);
    SelectObject(mem, old);
    DeleteDC(mem);
    DrawFocusMark(item);
}

void BitmapButton::DrawFocusMark(const DRAWITEMSTRUCT& item) const {
    if (!(item.itemState & ODS_FOCUS) || (item.itemState & ODS_NOFOCUSRECT)) return;
    // The window hides focus marks until the keyboard is used.
    if (SendMessageW(window_, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS) return;
    RECT mark = item.rcItem;
    InflateRect(&mark, -kFocusMarkInset, -kFocusMarkInset);
    // Black and white: where the mark is a pattern of these, its dots
    // invert the face under them, whatever its colours.
    SetTextColor(item.hDC, RGB(0, 0, 0));
    SetBkColor(item.hDC, RGB(255, 255, 255));
    DrawFocusRect(item.hDC, &mark);
}

LRESULT BitmapButton::DialogCode(WPARAM wParam, LPARAM lParam) {
    LRESULT code = DefSubclassProc(window_, WM_GETDLGCODE, wParam, lParam);
    // Typed characters come to the button, which ignores them, instead of
    // pressing whichever button's access key they match; Alt and the key
    // still do.
    code |= DLGC_WANTCHARS;
    // Enter comes to the button itself, which presses it; the dialog would
    // press its default button instead.
    const auto* msg = reinterpret_cast<const MSG*>(lParam);
    if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) code |= DLGC_WANTMESSAGE;
    return code;
}

void BitmapButton::OnMouseMove(LPARAM lParam) {
    const bool primaryDown = (GetKeyState(VK_LBUTTON) & 0x8000) != 0;
    if (primaryDown && hovering_ == 0) return;
    if (GetCapture() != window_) {
        if (GetActiveWindow() && GetParent(window_)) {
            hovering_ = 1;
            SetCapture(window_);
            InvalidateRect(window_, nullptr, FALSE);
        }
        return;
    }
    POINT screen{short(LOWORD(lParam)), short(HIWORD(lParam))};
    ClientToScreen(window_, &screen);
    HWND under = WindowFromPoint(screen);
    if (!under || under == window_) return;
    if (hovering_ == 1) {
        hovering_ = 0;
        InvalidateRect(window_, nullptr, FALSE);
    }
    if (!primaryDown) ReleaseCapture();
}

LRESULT BitmapButton::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_MOUSEMOVE: {
        LRESULT r = DefSubclassProc(window_, message, wParam, lParam);
        OnMouseMove(lParam);
        return r;
    }
    case WM_CAPTURECHANGED:
        if (hovering_ == 1) {
            // Only when the capture went elsewhere: releasing it from here
            // sends this message again.
            if (lParam && HWND(lParam) != window_ && GetCapture() == window_) ReleaseCapture();
            InvalidateRect(window_, nullptr, FALSE);
        }
        return DefSubclassProc(window_, message, wParam, lParam);
    case WM_KILLFOCUS: {
        LRESULT r = DefSubclassProc(window_, message, wParam, lParam);
        hovering_ = 0;
        InvalidateRect(window_, nullptr, FALSE);
        return r;
    }
    case WM_SETCURSOR:
        if (handCursor_) {
            SetCursor(handCursor_);
            return TRUE;
        }
        return FALSE;
    case WM_ERASEBKGND:
        return 0;  // the face covers the whole button
    case WM_GETDLGCODE:
        return DialogCode(wParam, lParam);
    case WM_KEYDOWN:
        if (wParam != VK_RETURN) return DefSubclassProc(window_, message, wParam, lParam);
        // Held down, Enter repeats: one press only.
        if (!(lParam & (1 << 30)))
            SendMessageW(GetParent(window_), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window_), BN_CLICKED),
                         LPARAM(window_));
        return 0;
    default:
        return DefSubclassProc(window_, message, wParam, lParam);
    }
}

LRESULT CALLBACK BitmapButton::SubclassProc(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam, UINT_PTR, DWORD_PTR self) {
    auto* button = reinterpret_cast<BitmapButton*>(self);
    if (!button || button->window_ != window) return DefSubclassProc(window, message, wParam, lParam);
    return button->Handle(message, wParam, lParam);
}

}  // namespace tk::windows
