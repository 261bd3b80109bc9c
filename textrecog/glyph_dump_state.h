// What the unknown-glyph dump remembers for the whole run: how many glyphs
// it has numbered and the hashes of those it has already saved.
#pragma once

#include <cstdint>
#include <vector>

namespace tk {

struct GlyphDumpState {
    int counter = 0;
    std::vector<uint32_t> hashes;
};

}  // namespace tk
