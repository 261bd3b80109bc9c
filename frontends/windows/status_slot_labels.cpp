/*
 * Makes one STATIC child per status slot, subclassed so that it draws nothing, and keeps its
 * handle under the slot's number. Create has to run before Place and SetText, which look the
 * control up there. SetText goes through Rename, so a text that is already set causes no
 * announcement.
 */
#include "frontends/windows/status_slot_labels.h"

#include <commctrl.h>

#include "frontends/windows/resource_ids.h"
#include "frontends/windows/window_text.h"
#include "platform/files.h"

namespace tk::windows {
namespace {

// A label that paints nothing, and changes its text without asking to be
// painted.
LRESULT CALLBACK PaintNothing(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                              DWORD_PTR) {
    switch (message) {
    case WM_PAINT:
        // Without this the update region would stay and WM_PAINT would keep coming.
        ValidateRect(window, nullptr);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_SETTEXT:
        // Stores the text while passing over the static control's own handler, which would redraw.
        return DefWindowProcW(window, message, wParam, lParam);
    default:
        return DefSubclassProc(window, message, wParam, lParam);
    }
}

}  // namespace

void StatusSlotLabels::Create(HWND dialog, HWND above, HWND below) {
    const HINSTANCE module = HINSTANCE(GetWindowLongPtrW(dialog, GWLP_HINSTANCE));
    // Made in reverse, each placed right after its neighbour in reading
    // order, so that they end up in slot order behind it.
    const int order[] = {kStatusSpare, kStatusScreen, kStatusGames, kStatusElapsed, kStatusMessage};
    for (int slot : order) {
        HWND w = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT | SS_NOPREFIX,
                                 0, 0, 0, 0, dialog, HMENU(INT_PTR(IDC_STATUS_SLOT + slot)), module,
                                 nullptr);
        SetWindowSubclass(w, PaintNothing, 0, 0);
        const bool strip = slot == kStatusGames || slot == kStatusScreen || slot == kStatusSpare;
        // Each control goes directly behind its anchor and pushes the earlier ones back:
        // kStatusElapsed is put after below, then kStatusMessage takes that place, giving below,
        // message, elapsed.
        SetWindowPos(w, strip ? above : below, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        windows_[size_t(slot)] = w;
    }
}

void StatusSlotLabels::Place(int slot, const RECT& r) {
    HWND w = Window(slot);
    RECT client{}, inside{};
    GetClientRect(GetParent(w), &client);
    // Shown only when the whole of r lies inside: with a client height of 100, a slot ending at
    // 110 is cut to 100, differs from r and is hidden. An empty r is hidden too.
    const bool shown = IntersectRect(&inside, &r, &client) && EqualRect(&inside, &r);
    SetWindowPos(w, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW | (shown ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

void StatusSlotLabels::SetText(int slot, const std::string& text) {
    Rename(Window(slot), files::Wide(text));
}

}  // namespace tk::windows
