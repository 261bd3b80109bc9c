/*
 * A direct-mapped cache: font, mode and code hash to a single slot, Recall accepts it only if the
 * whole key matches, and Keep overwrites whatever was there.
 */
#include "textrecog/glyph_memo.h"

#include <cstring>

namespace tk {

size_t GlyphMemo::SlotOf(int fontId, bool dump, std::span<const int32_t> code) {
    uint64_t h = 0x9E3779B97F4A7C15ull ^ uint64_t(uint32_t(fontId)) ^ (uint64_t(dump) << 40);
    for (int32_t v : code) {
        h ^= uint32_t(v);
        h *= 0x100000001B3ull;
        h ^= h >> 29;
    }
    return size_t(h % kSlots);
}

std::optional<char> GlyphMemo::Recall(int fontId, bool dump, std::span<const int32_t> code) const {
    // Before the first Keep there are no slots to index.
    if (slots_.empty() || code.empty() || code.size() > kMaxCode) return std::nullopt;
    const Slot& s = slots_[SlotOf(fontId, dump, code)];
    // Length is compared first, so memcmp reads only entries Keep wrote; an empty slot's 0 matches
    // no code here.
    if (s.length != code.size() || s.fontId != fontId || s.dump != dump ||
        std::memcmp(s.code, code.data(), code.size_bytes()) != 0)
        return std::nullopt;
    return s.character;
}

void GlyphMemo::Keep(int fontId, bool dump, std::span<const int32_t> code, char character) {
    if (code.empty() || code.size() > kMaxCode) return;
    if (slots_.empty()) slots_.resize(kSlots);
    Slot& s = slots_[SlotOf(fontId, dump, code)];
    s.fontId = fontId;
    s.dump = dump;
    s.character = character;
    s.length = uint8_t(code.size());
    std::memcpy(s.code, code.data(), code.size_bytes());
}

}  // namespace tk
