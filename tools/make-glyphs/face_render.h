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
// An LCD render has three coverages a pixel (red, green, blue subpixels,
// left to right), a plain one a single one.
struct Coverage {
    int width = 0, height = 0;
    int left = 0, top = 0;
    int channels = 1;
    std::vector<uint8_t> alpha;
};

// How a glyph is rasterised: its outline as designed, as anti-aliased
// text is printed without hinting (and as the game's masks are made);
// fitted to the pixel rows by FreeType's light (vertical only) hinting,
// as browsers on Linux print text by default; or that hinted outline with
// subpixel (LCD) anti-aliasing and FreeType's default LCD filter, whose
// colour fringes a Windows browser's ClearType-like text shows.
enum class Raster { kUnhinted, kLightHinted, kLightHintedLcd };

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
    bool Render(uint32_t codepoint, int size64, int dx64, int dy64, double xScale, Coverage& out,
                Raster raster = Raster::kUnhinted);

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

}  // namespace makeglyphs
