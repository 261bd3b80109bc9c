// The status line's five texts as controls, for screen readers: one
// static control per slot, lying over the slot. The skin paints the texts;
// these controls paint nothing (the dialog does not clip its children, so
// its painting shows through them) and carry each slot's text as their
// name.
#pragma once

#include <windows.h>

#include <array>
#include <string>

#include "app/status_line.h"

namespace tk::windows {

class StatusSlotLabels {
public:
    StatusSlotLabels() = default;
    StatusSlotLabels(const StatusSlotLabels&) = delete;
    StatusSlotLabels& operator=(const StatusSlotLabels&) = delete;

    // Makes the controls in the dialog, in reading order: the slots of the
    // strip above the buttons (2, 3, 4) after above, those of the status
    // line below them (0, 1) after below.
    void Create(HWND dialog, HWND above, HWND below);
    // Puts the slot's control over r (dialog client coordinates); a slot
    // that lies outside the client area (the strip, while the window is
    // collapsed) is hidden, so that it is not read either.
    void Place(int slot, const RECT& r);
    // The slot's text as its control's name.
    void SetText(int slot, const std::string& text);

    HWND Window(int slot) const { return windows_.at(size_t(slot)); }

private:
    std::array<HWND, kStatusSlotCount> windows_{};
};

}  // namespace tk::windows
