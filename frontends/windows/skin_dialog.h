// The main window's skin: the whole client area is one picture (the lower
// part of it while the window is collapsed), with the status texts drawn
// straight onto it.
#pragma once

#include <windows.h>

#include <array>

#include "ui/skin_layout.h"

namespace tk {
class StatusLine;
}

namespace tk::windows {

class SkinDialog {
public:
    SkinDialog() = default;
    SkinDialog(const SkinDialog&) = delete;
    SkinDialog& operator=(const SkinDialog&) = delete;
    ~SkinDialog();

    // Loads the skin picture; expanded from now on.
    void Init(HWND dialog, int skinBitmap);

    // A new client size; a height of 0 (minimised) changes nothing.
    void OnSize(HWND dialog, int width, int height);
    // Paints the skin and the five texts, through a buffer (one copy to
    // the screen, so nothing flickers).
    void Paint(HWND dialog, const StatusLine& status);
    // The status font: face, points at 96 pixels per inch, bold, italic.
    void SetStatusFont(const wchar_t* face, int points, bool bold, bool italic);

    // The slot's rectangle, for redrawing it alone.
    RECT SlotRect(int slot) const;

    int expanded = 1;
    int collapseDelta = kCollapseDelta;

private:
    HBITMAP skin_ = nullptr;
    HFONT statusFont_ = nullptr;
    std::array<EdgeRect, 5> statusRect_{};
    RECT clientRect_{};
};

}  // namespace tk::windows
