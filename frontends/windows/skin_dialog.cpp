/*
 * Draws the client area from one skin bitmap with five status texts on top, and remembers for each
 * slot the text last drawn there in full, which SlotShows compares against. Init loads the picture
 * and comes before Paint; the slot rectangles are set by SetLayout and OnSize, not by Init.
 * Whatever moves the slots or changes the font clears the remembered texts, and Paint fills them
 * in again.
 */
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

void SkinDialog::Init(HWND dialog, int skinBitmap, const MainWindowLayout& layout) {
    skinBitmap_ = skinBitmap;
    layout_ = layout;
    collapseDelta = layout.collapseDelta;
    LoadSkin();
    expanded = 1;
    GetClientRect(dialog, &clientRect_);
    painted_.fill(std::nullopt);
}

void SkinDialog::LoadSkin() {
    // The old picture is released first, because SetLayout comes here again for each change of
    // density.
    DeleteCounted(skin_);
    skin_ = layout_.dpi == 96 ? LoadBitmapResource(skinBitmap_)
                              : LoadBitmapResourceSized(skinBitmap_, layout_.skinWidth, layout_.skinHeight);
}

void SkinDialog::SetLayout(HWND dialog, const MainWindowLayout& layout) {
    // Compared before layout_ is overwritten. The skin and font depend on the density and are
    // remade only when it differs; the rectangles are worked out again in either case.
    const bool newDensity = layout.dpi != layout_.dpi;
    layout_ = layout;
    collapseDelta = layout.collapseDelta;
    if (newDensity) {
        LoadSkin();
        if (statusFont_) SetStatusFont(fontFace_.c_str(), fontPoints_, fontBold_, fontItalic_);
    }
    GetClientRect(dialog, &clientRect_);
    statusRect_ = StatusSlotRects(layout_, clientRect_.bottom);
    painted_.fill(std::nullopt);
}

void SkinDialog::OnSize(HWND dialog, int, int height) {
    if (height <= 0) return;
    GetClientRect(dialog, &clientRect_);
    statusRect_ = StatusSlotRects(layout_, height);
    painted_.fill(std::nullopt);
}

RECT SkinDialog::SlotRect(int slot) const {
    // A slot outside the array, a negative one included (the cast makes it huge), throws
    // std::out_of_range here, whereas SlotShows answers false.
    const EdgeRect& r = statusRect_.at(size_t(slot));
    return RECT{r.left, r.top, r.right, r.bottom};
}

bool SkinDialog::SlotShows(int slot, const std::string& text) const {
    if (slot < 0 || size_t(slot) >= painted_.size()) return false;
    // A cleared entry equals no text, not even an empty one, so a slot not yet painted in full
    // gives false.
    return painted_[size_t(slot)] == text;
}

void SkinDialog::SetStatusFont(const wchar_t* face, int points, bool bold, bool italic) {
    painted_.fill(std::nullopt);
    DeleteCounted(statusFont_);
    fontFace_ = std::wstring(face);
    fontPoints_ = points;
    fontBold_ = bold;
    fontItalic_ = italic;
    // A negative height asks for the character height without the internal leading. 10 points at
    // 96 dpi are 13.33, so -13; at 144 dpi they are -20.
    const int height = -int(std::lround(points * double(layout_.dpi) / 72.0));
    statusFont_ = Counted(CreateFontW(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, italic, FALSE,
                                      FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                      CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH, face));
}

void SkinDialog::Paint(HWND dialog, const StatusLine& status) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(dialog, &ps);
    GetClientRect(dialog, &clientRect_);
    // Only the part to be painted goes through the buffer: a status text
    // changed repaints its slot alone.
    RECT area{};
    // With nothing to paint, EndPaint must still match BeginPaint, or the window stays invalid.
    if (!IntersectRect(&area, &ps.rcPaint, &clientRect_)) {
        EndPaint(dialog, &ps);
        return;
    }
    const int w = area.right - area.left, h = area.bottom - area.top;

    HDC buffer = CreateCompatibleDC(dc);
    HBITMAP bufferBitmap = CreateCompatibleBitmap(dc, w, h);
    HGDIOBJ oldBuffer = SelectObject(buffer, bufferBitmap);
    // The buffer's top-left pixel is the area's: it is drawn on in the
    // window's own coordinates.
    SetWindowOrgEx(buffer, area.left, area.top, nullptr);

    HDC skinDc = CreateCompatibleDC(dc);
    HGDIOBJ oldSkin = SelectObject(skinDc, skin_);
    // While collapsed, the source is shifted down: with a collapseDelta of 120, client row 30
    // shows picture row 150.
    BitBlt(buffer, area.left, area.top, w, h, skinDc, area.left,
           area.top + (expanded ? 0 : collapseDelta), SRCCOPY);
    // A bitmap can be selected into only one DC at a time, so skin_ is taken out before its DC
    // goes and is free for the next paint.
    SelectObject(skinDc, oldSkin);
    DeleteDC(skinDc);

    // The font is made at the first paint that needs it. SetStatusFont clears painted_, so this
    // has to come before the loop that fills it.
    if (!statusFont_) SetStatusFont(fontFace_.c_str(), fontPoints_, fontBold_, fontItalic_);
    HGDIOBJ oldFont = SelectObject(buffer, statusFont_);
    SetBkMode(buffer, TRANSPARENT);
    const int order[5] = {kStatusScreen, kStatusMessage, kStatusElapsed, kStatusGames, kStatusSpare};
    for (int slot : order) {
        RECT r = SlotRect(slot), inside{};
        // The pixels of a slot outside the area are not touched, so its remembered text stays
        // valid.
        if (!IntersectRect(&inside, &r, &area)) continue;
        SetTextColor(buffer, slot == kStatusScreen ? RGB(255, 255, 255) : RGB(0, 0, 0));
        const std::string& text = status.Text(slot);
        std::wstring wide = files::Wide(text);
        DrawTextW(buffer, wide.c_str(), int(wide.size()), &r, DT_SINGLELINE);
        // A slot painted only in part keeps what it showed elsewhere.
        if (EqualRect(&inside, &r)) painted_[size_t(slot)] = text;
        else painted_[size_t(slot)].reset();
    }
    SelectObject(buffer, oldFont);

    // The buffer's origin is still shifted, so the same area coordinates serve as source and as
    // target.
    BitBlt(dc, area.left, area.top, w, h, buffer, area.left, area.top, SRCCOPY);
    // A bitmap that is still selected into a DC cannot be deleted, hence this order.
    SelectObject(buffer, oldBuffer);
    DeleteObject(bufferBitmap);
    DeleteDC(buffer);
    EndPaint(dialog, &ps);
}

}  // namespace tk::windows
