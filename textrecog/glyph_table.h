// The recogniser's reference glyphs, grouped by font.
//
// Layout: one section per font, one after another. A section is the font
// id, its threshold (a score 0..100), 0, then its references, then 2000.
// A reference is its rows from the top, each written as the lengths of its
// runs (background, ink, background, ...) followed by 0, and then its
// character code: -1..-9 for '1'..'9', -9999 for '0', and -n for the
// character with code n ('*' is -42). Run lengths lie in 1..29, so no entry
// inside a section's body equals 2000 or a font id.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace tk {

inline constexpr int32_t kGlyphSectionEnd = 2000;
inline constexpr int32_t kGlyphCodeZero = -9999;

// The table built into the program.
std::span<const int32_t> GlyphTable();

// The character a (negative) character code stands for.
constexpr char GlyphCharacter(int32_t code) {
    if (code == kGlyphCodeZero) return '0';
    if (code >= -9 && code <= -1) return char('0' - code);
    return char(-code);
}
// The code the table writes for a character.
constexpr int32_t GlyphCodeOf(char c) {
    if (c == '0') return kGlyphCodeZero;
    if (c >= '1' && c <= '9') return -(c - '0');
    return -int32_t(static_cast<unsigned char>(c));
}

}  // namespace tk
