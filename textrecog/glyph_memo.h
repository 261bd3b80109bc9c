// Characters of glyphs met before, kept by their exact code: the same
// shape read again in the same font is answered without scoring it
// against every reference of the font. The game draws the same few digits
// over and over, so after the first readings nearly every glyph is one
// met before, whatever else changed on the screen.
//
// The memo has a fixed number of slots, each holding one glyph; a glyph
// whose slot holds another replaces it. Its memory is taken once, on the
// first glyph kept.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tk {

class GlyphMemo {
public:
    static constexpr size_t kSlots = 256;
    // Longer codes (large glyphs) are not kept.
    static constexpr size_t kMaxCode = 120;

    // The character kept for this code in this font and mode.
    std::optional<char> Recall(int fontId, bool dump, std::span<const int32_t> code) const;
    void Keep(int fontId, bool dump, std::span<const int32_t> code, char character);

private:
    struct Slot {
        int fontId = 0;
        bool dump = false;
        char character = 0;
        uint8_t length = 0;  // 0: empty
        int32_t code[kMaxCode];
    };
    static size_t SlotOf(int fontId, bool dump, std::span<const int32_t> code);

    std::vector<Slot> slots_;
};

}  // namespace tk
