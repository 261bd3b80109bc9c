// Anti-aliased renders of single characters with FreeType.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace makeglyphs {

// 8-bit coverage, rows from the top; left/top place the box relative to
// the pen position on the baseline (top counts upwards, as FreeType does).
struct Coverage {
    int width = 0, height = 0;
    int left = 0, top = 0;
    std::vector<uint8_t> alpha;
};

class FaceRenderer {
public:
    FaceRenderer();
    ~FaceRenderer();
    FaceRenderer(const FaceRenderer&) = delete;
    FaceRenderer& operator=(const FaceRenderer&) = delete;

    // Loads a face file; throws std::runtime_error when it cannot.
    void Load(const std::string& path);
    // Renders a character at a pixel size given in 1/64 pixel, moved by a
    // sub-pixel offset (1/64 pixel, y downwards) and squeezed horizontally
    // by xScale. False when the face has no such character.
    bool Render(uint32_t codepoint, int size64, int dx64, int dy64, double xScale, Coverage& out);

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

}  // namespace makeglyphs
