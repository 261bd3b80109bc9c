// The main window's skin: the whole client area is one picture (the lower
// part of it while the window is collapsed), with the status texts drawn
// straight onto it.
#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <string>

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

    // Loads the skin picture for the layout's density; expanded from now on.
    void Init(HWND dialog, int skinBitmap, const MainWindowLayout& layout);
    // The window moved to a monitor of another density: the skin drawn
    // for it, the status font and the slots at its size.
    void SetLayout(HWND dialog, const MainWindowLayout& layout);
    const MainWindowLayout& Layout() const { return layout_; }

    // A new client size; a height of 0 (minimised) changes nothing.
    void OnSize(HWND dialog, int width, int height);
    // Paints the part of the skin and of the five texts that is to be
    // painted, through a buffer (one copy to the screen, so nothing
    // flickers).
    void Paint(HWND dialog, const StatusLine& status);
    // The status font: face, points, bold, italic; sized for the layout's
    // density.
    void SetStatusFont(const wchar_t* face, int points, bool bold, bool italic);

    // The slot's rectangle, for redrawing it alone.
    RECT SlotRect(int slot) const;
    // Whether the slot shows this text already: a paint drew it there and
    // neither the slots' places nor the font changed since. Monitoring
    // sets the same status every tick; painting it again would change
    // nothing on the screen.
    bool SlotShows(int slot, const std::string& text) const;

    int expanded = 1;
    int collapseDelta = kCollapseDelta;

private:
    void LoadSkin();

    MainWindowLayout layout_;
    int skinBitmap_ = 0;
    std::wstring fontFace_ = L"Arial";
    int fontPoints_ = 10;
    bool fontBold_ = false, fontItalic_ = false;
    HBITMAP skin_ = nullptr;
    HFONT statusFont_ = nullptr;
    std::array<EdgeRect, 5> statusRect_{};
    RECT clientRect_{};
    std::array<std::optional<std::string>, 5> painted_;  // the texts the slots show
};

}  // namespace tk::windows
