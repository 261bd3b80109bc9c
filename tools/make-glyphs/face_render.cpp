/*
 * Holds one FreeType library and at most one face, and turns a character into a packed coverage
 * box. Load must succeed before Render, which sets size and transform, loads and rasterises the
 * glyph, then copies FreeType's bitmap into the caller's Coverage.
 */
#include "tools/make-glyphs/face_render.h"

#include <stdexcept>

#include FT_LCD_FILTER_H

namespace makeglyphs {

FaceRenderer::FaceRenderer() {
    if (FT_Init_FreeType(&library_)) throw std::runtime_error("FreeType did not start");
    // Without ClearType-style filtering compiled in, FreeType's own LCD
    // rendering (Harmony) is used: fringes all the same.
    FT_Library_SetLcdFilter(library_, FT_LCD_FILTER_DEFAULT);
}

FaceRenderer::~FaceRenderer() {
    if (face_) FT_Done_Face(face_);
    FT_Done_FreeType(library_);
}

void FaceRenderer::Load(const std::string& path) {
    if (face_) FT_Done_Face(face_);
    // Cleared so that the destructor does not release the old face again if loading throws.
    face_ = nullptr;
    if (FT_New_Face(library_, path.c_str(), 0, &face_)) throw std::runtime_error("cannot load " + path);
}

bool FaceRenderer::Render(uint32_t codepoint, int size64, int dx64, int dy64, double xScale,
                          Coverage& out, Raster raster) {
    // At 72 dpi a point is a pixel, so 768 means 12 pixels.
    if (FT_Set_Char_Size(face_, 0, size64, 72, 72)) return false;
    // 16.16 fixed point, rounded: 0.5 becomes 32768.
    FT_Matrix m{FT_Fixed(xScale * 65536.0 + 0.5), 0, 0, 0x10000};
    FT_Vector delta{dx64, -dy64};
    // FreeType applies the transform while loading the glyph, so it has to be set first.
    FT_Set_Transform(face_, &m, &delta);
    FT_UInt index = FT_Get_Char_Index(face_, codepoint);
    if (index == 0) return false;
    // Light hinting only moves outlines vertically, so the LCD render may
    // use it too.
    const FT_Int32 load = raster == Raster::kUnhinted ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
    if (FT_Load_Glyph(face_, index, load | FT_LOAD_NO_BITMAP)) return false;
    const bool lcd = raster == Raster::kLightHintedLcd;
    if (FT_Render_Glyph(face_->glyph, lcd ? FT_RENDER_MODE_LCD : FT_RENDER_MODE_NORMAL)) return false;
    const FT_Bitmap& bm = face_->glyph->bitmap;
    out.channels = lcd ? 3 : 1;
    // An LCD bitmap's width counts subpixels: 30 means 10 pixels.
    out.width = int(bm.width) / out.channels;
    out.height = int(bm.rows);
    out.left = face_->glyph->bitmap_left;
    out.top = face_->glyph->bitmap_top;
    const size_t rowLength = size_t(out.width) * out.channels;
    out.alpha.assign(rowLength * out.height, 0);
    for (int y = 0; y < out.height; ++y)
        for (size_t x = 0; x < rowLength; ++x) out.alpha[y * rowLength + x] = bm.buffer[y * bm.pitch + x];
    // A character without ink, such as a space, also gives false.
    return out.width > 0 && out.height > 0;
}

}  // namespace makeglyphs
