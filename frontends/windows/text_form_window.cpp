/*
 * Runs a modal form on a plain window class. RunTextForm keeps a FormState on its stack, hands it
 * to the window at creation and pumps messages until WM_DESTROY marks it closed. FormProc finds
 * the state in the window's user data; the confirm button goes through Confirm, which destroys the
 * window only if the callback agrees, while cancelling or closing destroys it with confirmed still
 * false. That flag is the result.
 */
#include "frontends/windows/text_form_window.h"

#include "frontends/windows/gdi_objects.h"
#include "frontends/windows/window_text.h"
#include "platform/files.h"
#include "platform/win32/win32_platform.h"
#include "ui/skin_layout.h"

namespace tk::windows {
namespace {

constexpr int kEditId = 100;
// The form's sizes at 96 dpi; it is laid out at the density of the screen
// its owner is on.
constexpr int kClientWidth = 420;
constexpr int kClientHeight = 260;
constexpr int kMargin = 10;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 24;
constexpr int kPromptHeight = 20;

// What one open form knows, kept in its window's user data.
struct FormState {
    const TextForm& form;
    int dpi = 96;
    HFONT font = nullptr;  // the dialog font at the form's density
    bool confirmed = false;
    bool closed = false;
};

// Null until WM_CREATE has stored the pointer; a window gets other messages before that one, so
// FormProc checks it.
FormState* StateOf(HWND w) { return reinterpret_cast<FormState*>(GetWindowLongPtrW(w, GWLP_USERDATA)); }

// The system's dialog font (8 points at 96 dpi) at the density.
HFONT DialogFont(int dpi) {
    LOGFONTW font{};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
    // 8 points at 96 dpi are 8 * 96 / 72 = 10.67, rounded to 11 pixels. The minus sign asks for
    // character height, not cell height.
    font.lfHeight = -ScaleToDpi(11, dpi);
    // Zero lets the system choose the width that suits the new height; the stock font's own width
    // would distort it.
    font.lfWidth = 0;
    return Counted(CreateFontIndirectW(&font));
}

// x, y, w and h at 96 dpi.
HWND AddChild(HWND parent, const FormState& s, const wchar_t* cls, const wchar_t* text, DWORD style, int x, int y,
              int w, int h, int id) {
    // Sizes are differences of scaled edges, not scaled lengths, so controls that meet at 96 dpi
    // still meet after rounding: the prompt ends and the edit begins at 30, and both get the same
    // scaled value.
    auto at = [&](int length) { return ScaleToDpi(length, s.dpi); };
    // The std::wstring makes this compare characters; two plain pointers would compare addresses.
    HWND child = CreateWindowExW(cls == std::wstring(L"EDIT") ? WS_EX_CLIENTEDGE : 0, cls, text,
                                 WS_CHILD | WS_VISIBLE | style, at(x), at(y), at(x + w) - at(x), at(y + h) - at(y),
                                 parent, reinterpret_cast<HMENU>(INT_PTR(id)), GetModuleHandleW(nullptr), nullptr);
    SendMessageW(child, WM_SETFONT, WPARAM(s.font ? HGDIOBJ(s.font) : GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    return child;
}

void AddControls(HWND w, const FormState& s) {
    const TextForm& form = s.form;
    // Laid out from the bottom up: the buttons start at 260 - 10 - 24 = 226, the edit at 10 + 20 =
    // 30, which leaves the edit a height of 226 - 10 - 30 = 186.
    const int buttonsY = kClientHeight - kMargin - kButtonHeight;
    const int editY = kMargin + kPromptHeight;
    AddChild(w, s, L"STATIC", form.prompt, SS_NOPREFIX, kMargin, kMargin, kClientWidth - 2 * kMargin,
             kPromptHeight, -1);
    HWND edit = AddChild(w, s, L"EDIT", L"",
                         WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN, kMargin,
                         editY, kClientWidth - 2 * kMargin, buttonsY - kMargin - editY, kEditId);
    // Starts at 420 - 2 * 90 = 240 and ends at 320; Cancel starts at 330, one margin further on.
    AddChild(w, s, L"BUTTON", form.confirmText, WS_TABSTOP | BS_DEFPUSHBUTTON,
             kClientWidth - 2 * (kMargin + kButtonWidth), buttonsY, kButtonWidth, kButtonHeight, IDOK);
    AddChild(w, s, L"BUTTON", L"Cancel", WS_TABSTOP | BS_PUSHBUTTON, kClientWidth - kMargin - kButtonWidth,
             buttonsY, kButtonWidth, kButtonHeight, IDCANCEL);
    SetFocus(edit);
}

void Confirm(HWND w, FormState& s) {
    std::string text = files::Utf8(WindowText(GetDlgItem(w, kEditId)));
    // A form without a callback counts as agreed. On false the window stays open with its text.
    if (!s.form.onConfirm || s.form.onConfirm(w, text)) {
        s.confirmed = true;
        DestroyWindow(w);
    }
}

LRESULT CALLBACK FormProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    FormState* s = StateOf(w);
    switch (msg) {
    case WM_CREATE: {
        auto* created = reinterpret_cast<CREATESTRUCTW*>(lp);
        s = static_cast<FormState*>(created->lpCreateParams);
        // Stored before the controls are made, since they may send WM_COMMAND to this window while
        // AddControls is still running.
        SetWindowLongPtrW(w, GWLP_USERDATA, LONG_PTR(s));
        AddControls(w, *s);
        return 0;
    }
    case WM_COMMAND:
        if (!s) break;
        if (LOWORD(wp) == IDOK) {
            Confirm(w, *s);
            return 0;
        }
        // IsDialogMessageW also sends this command for Escape when a button has the focus.
        if (LOWORD(wp) == IDCANCEL) {
            DestroyWindow(w);
            return 0;
        }
        break;
    case WM_CLOSE:
        DestroyWindow(w);
        return 0;
    case WM_DESTROY:
        // The owner comes back before the form goes, so that it keeps the
        // activation.
        if (HWND owner = GetWindow(w, GW_OWNER)) EnableWindow(owner, TRUE);
        if (s) {
            // Ends the loop in RunTextForm, whichever way the window was destroyed.
            s->closed = true;
            DeleteCounted(s->font);
            s->font = nullptr;
        }
        return 0;
    }
    return DefWindowProcW(w, msg, wp, lp);
}

void RegisterFormClass(const wchar_t* className) {
    WNDCLASSEXW wc{};
    // The class stays registered for later forms, and registering the same name twice would fail.
    if (GetClassInfoExW(GetModuleHandleW(nullptr), className, &wc)) return;
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = FormProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A system colour used as a class brush has to be given as its index plus one.
    wc.hbrBackground = HBRUSH(COLOR_BTNFACE + 1);
    wc.lpszClassName = className;
    RegisterClassExW(&wc);
}

}  // namespace

bool RunTextForm(HWND owner, const TextForm& form) {
    RegisterFormClass(form.className);
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    FormState state{form};
    // The owner's density, or the screen's without one.
    state.dpi = win32::Win32Platform::DpiOfWindow(WindowId(uintptr_t(owner)));
    if (state.dpi <= 0) state.dpi = 96;
    state.font = DialogFont(state.dpi);
    RECT frame{0, 0, ScaleToDpi(kClientWidth, state.dpi), ScaleToDpi(kClientHeight, state.dpi)};
    // Grows the client size by caption and borders. Left and top become negative, so the full size
    // is the difference of the edges.
    AdjustWindowRectEx(&frame, style, FALSE, WS_EX_DLGMODALFRAME);
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    const int x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;

    HWND w = CreateWindowExW(WS_EX_DLGMODALFRAME, form.className, form.title, style, x, y, width, height,
                             owner, nullptr, GetModuleHandleW(nullptr), &state);
    if (!w) {
        DeleteCounted(state.font);
        return false;
    }
    // Only once the window exists: a failed creation leaves the owner usable, and from here on
    // WM_DESTROY enables it again.
    if (owner) EnableWindow(owner, FALSE);
    ShowWindow(w, SW_SHOW);
    SetForegroundWindow(w);

    MSG msg;
    while (!state.closed) {
        BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got <= 0) {
            // The program is ending: leave the quit message to the main loop.
            if (got == 0) PostQuitMessage(int(msg.wParam));
            // Destroying the form here runs WM_DESTROY, which enables the owner and releases the
            // font while state still exists.
            if (IsWindow(w)) DestroyWindow(w);
            break;
        }
        // A multi-line edit keeps Tab and Escape for itself; here Tab moves
        // on and Escape cancels, as in any form.
        if (msg.message == WM_KEYDOWN && msg.hwnd == GetDlgItem(w, kEditId)) {
            if (msg.wParam == VK_TAB) {
                // GetKeyState is negative while Shift is held, which makes Tab go backwards.
                SetFocus(GetNextDlgTabItem(w, msg.hwnd, GetKeyState(VK_SHIFT) < 0));
                continue;
            }
            if (msg.wParam == VK_ESCAPE) {
                // Sent, not posted, so the form is already destroyed when the loop tests closed
                // again.
                SendMessageW(w, WM_COMMAND, IDCANCEL, 0);
                continue;
            }
        }
        // Messages for the program's other windows are not taken by this call and are dispatched
        // below, which keeps their timers running.
        if (!IsDialogMessageW(w, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    return state.confirmed;
}

}  // namespace tk::windows
