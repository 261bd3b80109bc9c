/*
 * Shows a modal box with two notices and two links that are drawn and handled by hand. Hidden
 * controls mark where the links go; painting, the cursor and clicks all take their rectangles from
 * there, so the three agree. The notices' font is made when the box opens, kept in the dialog's
 * user slot and freed when the box is destroyed.
 */
#include "frontends/windows/about_dialog.h"

#include <shellapi.h>

#include "frontends/windows/child_rect.h"
#include "frontends/windows/gdi_objects.h"
#include "frontends/windows/resource_ids.h"
#include "frontends/windows/web_addresses.h"
#include "platform/win32/win32_platform.h"
#include "ui/skin_layout.h"

namespace tk::windows {
namespace {

const wchar_t* const kLegalNotice =
    L"Ticketeer is free software, given as it is, without any warranty. Use it at your own "
    L"risk and within the rules of the sites you play on.";
const wchar_t* const kTrademarkNotice =
    L"Lottso!, Lottso! Express, Mega Lotso and Pogo are trademarks of their owners, who do not "
    L"make, endorse or support this program. Every other name belongs to its owner.";

const COLORREF kLinkColour = RGB(0, 0, 255);

// A hidden link control's rectangle in the dialog's client coordinates.
RECT LinkRect(HWND d, int id) { return ChildRect(d, GetDlgItem(d, id)); }

// The link under a client point: its control's id, or 0.
int LinkAt(HWND d, POINT client) {
    // PtInRect leaves out the right and bottom edges. Returning 0 for a miss lets callers use the
    // result as a condition.
    for (int id : {IDC_ABOUT_WEBSITE_LINK, IDC_ABOUT_CONTACT_LINK}) {
        RECT r = LinkRect(d, id);
        if (PtInRect(&r, client)) return id;
    }
    return 0;
}

// The casts to short keep the sign: a low word of 0xFFFF is -1, not 65535.
POINT ClientPoint(LPARAM lp) { return POINT{short(LOWORD(lp)), short(HIWORD(lp))}; }

void PaintLinks(HWND d) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(d, &ps);
    HGDIOBJ oldFont = SelectObject(dc, HFONT(SendMessageW(d, WM_GETFONT, 0, 0)));
    SetTextColor(dc, kLinkColour);
    SetBkMode(dc, TRANSPARENT);
    RECT website = LinkRect(d, IDC_ABOUT_WEBSITE_LINK);
    RECT contact = LinkRect(d, IDC_ABOUT_CONTACT_LINK);
    DrawTextW(dc, kWebsiteText, -1, &website, DT_CENTER);
    DrawTextW(dc, kContactText, -1, &contact, DT_CENTER);
    // The device context must get its old font back before EndPaint; the dialog's font is merely
    // borrowed and not deleted here.
    SelectObject(dc, oldFont);
    EndPaint(d, &ps);
}

void Open(HWND d, const wchar_t* url) { ShellExecuteW(d, L"open", url, nullptr, nullptr, SW_SHOW); }

INT_PTR CALLBACK AboutProc(HWND d, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_INITDIALOG: {
        // The notices' small font lives as long as the box; 11 pixels high
        // at 96 dpi, grown with the box's density.
        const int dpi = win32::Win32Platform::DpiOfWindow(WindowId(uintptr_t(d)));
        HFONT small = Counted(CreateFontW(ScaleToDpi(11, dpi), ScaleToDpi(5, dpi), 0, 0, 200, FALSE, FALSE,
                                          FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, nullptr));
        // The handle has to outlast this message, since the controls draw with the font but do not
        // own it. WM_DESTROY fetches it from here.
        SetWindowLongPtrW(d, DWLP_USER, LONG_PTR(small));
        for (int id : {IDC_ABOUT_LEGAL, IDC_ABOUT_TRADEMARK})
            SendDlgItemMessageW(d, id, WM_SETFONT, WPARAM(small), FALSE);
        SetDlgItemTextW(d, IDC_ABOUT_LEGAL, kLegalNotice);
        SetDlgItemTextW(d, IDC_ABOUT_TRADEMARK, kTrademarkNotice);
        return TRUE;
    }
    case WM_PAINT:
        PaintLinks(d);
        return TRUE;
    case WM_MOUSEMOVE:
        if (LinkAt(d, ClientPoint(lp))) SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
    case WM_SETCURSOR: {
        // Keeps the hand while the pointer rests on a link.
        POINT at;
        GetCursorPos(&at);
        ScreenToClient(d, &at);
        // FALSE hands the message to the default handling, which sets the normal cursor. The first
        // test leaves child controls, such as a button, to that handling too.
        if (HWND(wp) != d || !LinkAt(d, at)) return FALSE;
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        // A dialog procedure gives its result through this slot; returning TRUE says just that the
        // message was handled. The TRUE stored here stops further cursor handling, which would put
        // the arrow back.
        SetWindowLongPtrW(d, DWLP_MSGRESULT, TRUE);
        return TRUE;
    }
    case WM_LBUTTONDOWN:
        switch (LinkAt(d, ClientPoint(lp))) {
        case IDC_ABOUT_WEBSITE_LINK:
            Open(d, kWebsiteUrl);
            break;
        case IDC_ABOUT_CONTACT_LINK:
            Open(d, kContactUrl);
            break;
        }
        return TRUE;
    case WM_COMMAND:
        // IDCANCEL also arrives for Escape and the close box, so both end the dialog here.
        if (LOWORD(wp) == IDOK || LOWORD(wp) == IDCANCEL) {
            EndDialog(d, LOWORD(wp));
            return TRUE;
        }
        return FALSE;
    case WM_DESTROY:
        // Pairs with Counted at creation. The slot is cleared afterwards so that it never holds a
        // deleted font.
        DeleteCounted(HGDIOBJ(GetWindowLongPtrW(d, DWLP_USER)));
        SetWindowLongPtrW(d, DWLP_USER, 0);
        return FALSE;
    default:
        return FALSE;
    }
}

}  // namespace

// Returns once the box is closed. A null module name means the running executable, whose resources
// hold the dialog template.
void RunAboutDialog(HWND parent) {
    DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_ABOUT), parent, AboutProc, 0);
}

}  // namespace tk::windows
