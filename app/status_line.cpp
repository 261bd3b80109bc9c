#include "app/status_line.h"

namespace tk {

bool StatusLine::SetStatusText(int slot, const std::string& text, bool invalidate) {
    if (slot < 0 || slot >= kStatusSlotCount) return false;
    if (texts_[size_t(slot)] != text) {
        texts_[size_t(slot)] = text;
        if (onChange) onChange(slot, text);
    }
    if (invalidate) {
        ++invalidations_[size_t(slot)];
        if (onInvalidate) onInvalidate(slot);
    }
    return true;
}

}  // namespace tk
