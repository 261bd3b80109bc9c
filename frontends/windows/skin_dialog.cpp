#include "frontends/windows/skin_dialog.h"

#include <cmath>

#include "app/status_line.h"
#include "frontends/windows/dib_draw.h"
#include "frontends/windows/gdi_objects.h"
#include "platform/files.h"

namespace tk::windows {

SkinDialog::~SkinDialog() {
    DeleteCounted(skin_);
    DeleteCounted(statusFont_);
}

void SkinDialog::Init(HWND dialog, int skinBitmap) {
    if (!skin_) skin_ = LoadBitmapResource(skinBitmap);
    expanded = 1;
    GetClientRect(dialog, &clientRect_);
}

void SkinDialog::OnSize(HWND dialog, int width, int height) {
    if (height <= 0) return;
    GetClientRect(dialog, &clientRect_);
    statusRect_ = StatusSlotRects(width, height);
}

RECT SkinDialog::SlotRect(int slot) const {
    const EdgeRect& r = statusRect_.at(size_t(slot));
    return RECT{r.left, r.top, r.right, r.bottom};
}

void SkinDialog::SetStatusFont(const wchar_t* face, int points, bool bold, bool italic) {
    DeleteCounted(statusFont_);
    const int height = -int(std::lround(points * 96.0 / 72.0));
    statusFont_ = Counted(CreateFontW(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, italic, FALSE,
                                      FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                      CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH, face));
}

void SkinDialog::Paint(HWND dialog, const StatusLine& status) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(dialog, &ps);
    GetClientRect(dialog, &clientRect_);
    const int w = clientRect_.right, h = clientRect_.bottom;

    HDC buffer = CreateCompatibleDC(dc);
    HBITMAP bufferBitmap = CreateCompatibleBitmap(dc, w, h);
    HGDIOBJ oldBuffer = SelectObject(buffer, bufferBitmap);

    HDC skinDc = CreateCompatibleDC(dc);
    HGDIOBJ oldSkin = SelectObject(skinDc, skin_);
    BitBlt(buffer, 0, 0, w, h, skinDc, 0, expanded ? 0 : collapseDelta, SRCCOPY);
    SelectObject(skinDc, oldSkin);
    DeleteDC(skinDc);

    if (!statusFont_) SetStatusFont(L"Arial", 10, false, false);
    HGDIOBJ oldFont = SelectObject(buffer, statusFont_);
    SetBkMode(buffer, TRANSPARENT);
    const int order[5] = {kStatusScreen, kStatusMessage, kStatusElapsed, kStatusGames, kStatusSpare};
    for (int slot : order) {
        SetTextColor(buffer, slot == kStatusScreen ? RGB(255, 255, 255) : RGB(0, 0, 0));
        std::wstring text = files::Wide(status.Text(slot));
        RECT r = SlotRect(slot);
        DrawTextW(buffer, text.c_str(), int(text.size()), &r, DT_SINGLELINE);
    }
    SelectObject(buffer, oldFont);

    BitBlt(dc, 0, 0, w, h, buffer, 0, 0, SRCCOPY);
    SelectObject(buffer, oldBuffer);
    DeleteObject(bufferBitmap);
    DeleteDC(buffer);
    EndPaint(dialog, &ps);
}

}  // namespace tk::windows
