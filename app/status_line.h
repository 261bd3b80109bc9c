// The five text slots of the main window's status line. The dialog draws
// them; this model keeps their texts and tells the host which slot needs
// drawing again, so the Windows dialog and a headless host show the same.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace tk {

enum StatusSlot : int {
    kStatusMessage = 0,  // what the program is doing
    kStatusElapsed = 1,  // how long AutoPlay has been running
    kStatusGames = 2,    // "Games: N"
    kStatusScreen = 3,   // the dark box, used while a bug report is open
    kStatusSpare = 4,    // only a settings file that could not be read
};

inline constexpr int kStatusSlotCount = 5;

class StatusLine {
public:
    // Copies text into the slot; with invalidate, the slot is announced
    // to onInvalidate so that its area is drawn again. A slot outside 0 to
    // 4 is refused: false, and nothing changes.
    bool SetStatusText(int slot, std::string_view text, bool invalidate);

    const std::string& Text(int slot) const { return texts_.at(size_t(slot)); }
    // How many times a slot was announced for drawing.
    int Invalidations(int slot) const { return invalidations_.at(size_t(slot)); }

    // Called with the slot's number each time a slot is to be drawn again.
    std::function<void(int slot)> onInvalidate;
    // Called with the slot and its new text each time a slot's text changes.
    std::function<void(int slot, const std::string& text)> onChange;

private:
    std::array<std::string, kStatusSlotCount> texts_;
    std::array<int, kStatusSlotCount> invalidations_{};
};

}  // namespace tk
