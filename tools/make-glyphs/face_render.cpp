#include "tools/make-glyphs/face_render.h"

#include <stdexcept>

namespace makeglyphs {

FaceRenderer::FaceRenderer() {
    if (FT_Init_FreeType(&library_)) throw std::runtime_error("FreeType did not start");
}

FaceRenderer::~FaceRenderer() {
    if (face_) FT_Done_Face(face_);
    FT_Done_FreeType(library_);
}

void FaceRenderer::Load(const std::string& path) {
    if (face_) FT_Done_Face(face_);
    face_ = nullptr;
    if (FT_New_Face(library_, path.c_str(), 0, &face_)) throw std::runtime_error("cannot load " + path);
}

bool FaceRenderer::Render(uint32_t codepoint, int size64, int dx64, int dy64, double xScale,
                          Coverage& out) {
    if (FT_Set_Char_Size(face_, 0, size64, 72, 72)) return false;
    FT_Matrix m{FT_Fixed(xScale * 65536.0 + 0.5), 0, 0, 0x10000};
    FT_Vector delta{dx64, -dy64};
    FT_Set_Transform(face_, &m, &delta);
    FT_UInt index = FT_Get_Char_Index(face_, codepoint);
    if (index == 0) return false;
    if (FT_Load_Glyph(face_, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return false;
    if (FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL)) return false;
    const FT_Bitmap& bm = face_->glyph->bitmap;
    out.width = int(bm.width);
    out.height = int(bm.rows);
    out.left = face_->glyph->bitmap_left;
    out.top = face_->glyph->bitmap_top;
    out.alpha.assign(size_t(out.width) * out.height, 0);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            out.alpha[size_t(y) * out.width + x] = bm.buffer[y * bm.pitch + x];
    return out.width > 0 && out.height > 0;
}

}  // namespace makeglyphs
