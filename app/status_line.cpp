/*
 * Stores the slot texts and passes changes and redraw requests to whichever callbacks are set.
 */
#include "app/status_line.h"

namespace tk {

bool StatusLine::SetStatusText(int slot, std::string_view text, bool invalidate) {
    if (slot < 0 || slot >= kStatusSlotCount) return false;
    std::string& held = texts_[size_t(slot)];
    // An unchanged text raises no onChange, though a requested redraw still goes out.
    if (held != text) {
        held.assign(text);
        if (onChange) onChange(slot, held);
    }
    if (invalidate) {
        ++invalidations_[size_t(slot)];
        if (onInvalidate) onInvalidate(slot);
    }
    return true;
}

}  // namespace tk
