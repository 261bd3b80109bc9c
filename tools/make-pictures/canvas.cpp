/*
 * Keeps a raster of floating-point RGB pixels and lays shapes and text on it as coverage-weighted
 * blends. A shape is an inside test that Shade samples over the whole canvas. Text comes from
 * FreeType glyph bitmaps, which Layout hands to a callback that either blends or measures them.
 * Writes outside the canvas are dropped, and channels stay floats until ToBitmap rounds them to
 * bytes.
 */
#include "canvas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace mkpic {

Colour Hex(unsigned v) {
    return {float((v >> 16) & 0xFF), float((v >> 8) & 0xFF), float(v & 0xFF)};
}

Colour Mix(Colour a, Colour b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Colour Scale(Colour c, float f) {
    // A brightened channel stops at the limit: 240 at 1.12 would be 268.8 and becomes 255.
    auto s = [f](float v) { return std::clamp(v * f, 0.0f, 255.0f); };
    return {s(c.r), s(c.g), s(c.b)};
}

Canvas::Canvas(int w, int h, Colour fill) : w_(w), h_(h), px_(size_t(w) * h, fill) {}

// Coordinates outside the canvas read the nearest edge pixel, so a Crop reaching past the border
// repeats the edge there.
Colour Canvas::Get(int x, int y) const {
    x = std::clamp(x, 0, w_ - 1);
    y = std::clamp(y, 0, h_ - 1);
    return px_[size_t(y) * w_ + x];
}

void Canvas::Put(int x, int y, Colour c) {
    if (x >= 0 && y >= 0 && x < w_ && y < h_) px_[size_t(y) * w_ + x] = c;
}

void Canvas::Blend(int x, int y, Colour c, float a) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_ || a <= 0) return;
    Colour& p = px_[size_t(y) * w_ + x];
    p = Mix(p, c, std::min(a, 1.0f));
}

void Canvas::Fill(Colour c) { std::fill(px_.begin(), px_.end(), c); }

void Canvas::FillRect(int x0, int y0, int x1, int y1, Colour c) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) Put(x, y, c);
}

void Canvas::VGradient(int x0, int y0, int x1, int y1, Colour top, Colour bottom) {
    for (int y = y0; y <= y1; ++y) {
        // A gradient of one row would divide zero by zero, so it takes the top colour.
        float t = y1 == y0 ? 0 : float(y - y0) / float(y1 - y0);
        for (int x = x0; x <= x1; ++x) Put(x, y, Mix(top, bottom, t));
    }
}

void Canvas::Shade(const std::function<bool(float, float)>& inside,
                   const std::function<Colour(float, float)>& colour) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            // The samples sit at 0.125, 0.375, 0.625 and 0.875 in each direction; 8 hits of 16
            // give an alpha of 0.5. The colour is asked for once, at the pixel's centre, which may
            // itself lie outside the shape.
            int n = 0;
            for (int j = 0; j < 4; ++j)
                for (int i = 0; i < 4; ++i)
                    if (inside(x + (i + 0.5f) / 4, y + (j + 0.5f) / 4)) ++n;
            if (n) Blend(x, y, colour(x + 0.5f, y + 0.5f), n / 16.0f);
        }
}

void Canvas::FillShape(const std::function<bool(float, float)>& inside, Colour c) {
    Shade(inside, [c](float, float) { return c; });
}

// Even-odd test: each edge crossed by a ray running right from the point flips the answer.
// Comparing y with > on both ends counts a vertex shared by two edges consistently and skips level
// edges, so the division never meets a zero height.
bool InPolygon(const std::vector<Pt>& poly, float x, float y) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Pt& a = poly[i];
        const Pt& b = poly[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

bool InRoundRect(float x0, float y0, float x1, float y1, float r, float x, float y) {
    if (x < x0 || x > x1 || y < y0 || y > y1) return false;
    // The nearest point of the rectangle shrunk by r is the centre to measure from. With corner
    // (0, 0) and r = 5, the point (1, 1) is measured from (5, 5): 32 exceeds 25, so it is outside.
    // r must not exceed half of either side, or the clamp bounds cross.
    float cx = std::clamp(x, x0 + r, x1 - r);
    float cy = std::clamp(y, y0 + r, y1 - r);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

void Canvas::FillPolygon(const std::vector<Pt>& poly, Colour c) {
    FillShape([&](float x, float y) { return InPolygon(poly, x, y); }, c);
}

void Canvas::FillCircle(float cx, float cy, float r, Colour c) {
    FillShape([=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; },
              c);
}

void Canvas::FillRoundRect(float x0, float y0, float x1, float y1, float r, Colour c) {
    FillShape([=](float x, float y) { return InRoundRect(x0, y0, x1, y1, r, x, y); }, c);
}

void Canvas::Line(float x0, float y0, float x1, float y1, float width, Colour c) {
    float dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
    float hw = width / 2;
    FillShape(
        [=](float x, float y) {
            // t is the nearest position along the segment. Clamping it to 0..1 rounds the ends,
            // and a segment of no length becomes a dot.
            float t = len2 > 0 ? std::clamp(((x - x0) * dx + (y - y0) * dy) / len2, 0.0f, 1.0f) : 0;
            float ex = x0 + t * dx - x, ey = y0 + t * dy - y;
            return ex * ex + ey * ey <= hw * hw;
        },
        c);
}

namespace {

FT_Library Library() {
    static FT_Library lib = [] {
        FT_Library l;
        if (FT_Init_FreeType(&l)) {
            std::fprintf(stderr, "FreeType did not start\n");
            std::exit(1);
        }
        return l;
    }();
    return lib;
}

FT_Face Face(const std::string& name, int px) {
    static std::map<std::string, FT_Face> faces;
    auto it = faces.find(name);
    if (it == faces.end()) {
        FT_Face f;
        std::string path = "/usr/share/fonts/truetype/dejavu/" + name;
        if (FT_New_Face(Library(), path.c_str(), 0, &f)) {
            std::fprintf(stderr, "cannot open font %s (install fonts-dejavu-core)\n", path.c_str());
            std::exit(1);
        }
        it = faces.emplace(name, f).first;
    }
    // One face serves all sizes of a font, so the size is set on every call. The returned handle
    // keeps it only until the next call with the same name.
    FT_Set_Pixel_Sizes(it->second, 0, px);
    return it->second;
}

// Calls draw(bitmap, left, top) for each glyph, pen starting at x = 0 on
// baseline 0; returns the advance.
template <class F>
float Layout(const std::string& s, const std::string& face, int px, F draw) {
    FT_Face f = Face(face, px);
    float pen = 0;
    FT_UInt prev = 0;
    for (unsigned char ch : s) {
        FT_UInt gi = FT_Get_Char_Index(f, ch);
        if (prev && FT_HAS_KERNING(f)) {
            FT_Vector k;
            FT_Get_Kerning(f, prev, gi, FT_KERNING_DEFAULT, &k);
            // FreeType counts in 64ths of a pixel here: 96 is 1.5 pixels.
            pen += k.x / 64.0f;
        }
        // A glyph that fails to load is left out and takes no space. The next load reuses the same
        // slot, so draw must finish with the bitmap before it returns.
        if (FT_Load_Glyph(f, gi, FT_LOAD_RENDER)) continue;
        // bitmap_top counts upwards from the baseline while canvas rows count downwards, hence the
        // minus sign.
        draw(f->glyph->bitmap, pen + f->glyph->bitmap_left, -float(f->glyph->bitmap_top));
        pen += f->glyph->advance.x / 64.0f;
        prev = gi;
    }
    return pen;
}

}  // namespace

void Canvas::Text(const std::string& s, const std::string& face, int px, float x, float baseline,
                  Colour c) {
    Layout(s, face, px, [&](const FT_Bitmap& bm, float left, float top) {
        // Each glyph lands on whole pixels, but the pen keeps its fraction, so rounding errors do
        // not add up along the text.
        int ox = int(std::lround(x + left)), oy = int(std::lround(baseline + top));
        for (unsigned r = 0; r < bm.rows; ++r)
            for (unsigned k = 0; k < bm.width; ++k)
                Blend(ox + int(k), oy + int(r), c, bm.buffer[r * bm.pitch + k] / 255.0f);
    });
}

int Canvas::TextWidth(const std::string& s, const std::string& face, int px) {
    // Text without ink, such as spaces, leaves these bounds crossed and gives a width of 0.
    float minX = 1e9f, maxX = -1e9f;
    Layout(s, face, px, [&](const FT_Bitmap& bm, float left, float) {
        if (!bm.width) return;
        minX = std::min(minX, left);
        maxX = std::max(maxX, left + float(bm.width));
    });
    return maxX > minX ? int(std::lround(maxX - minX)) : 0;
}

int Canvas::CapHeight(const std::string& face, int px) {
    int h = 0;
    Layout("H", face, px, [&](const FT_Bitmap& bm, float, float) { h = int(bm.rows); });
    return h;
}

void Canvas::TextCentred(const std::string& s, const std::string& face, int px, float cx,
                         float cy, Colour c) {
    float minX = 1e9f;
    Layout(s, face, px, [&](const FT_Bitmap& bm, float left, float) {
        if (bm.width) minX = std::min(minX, left);
    });
    float w = float(TextWidth(s, face, px));
    float cap = float(CapHeight(face, px));
    // Text takes the pen's start, but the ink begins minX to the right of it. For a width of 80,
    // cx = 70 and minX = 1 the pen starts at 29 and the ink spans 30 to 110. The baseline lies
    // half a cap height below cy.
    Text(s, face, px, cx - w / 2 - minX, cy + cap / 2, c);
}

Canvas Canvas::Crop(int x, int y, int w, int h) const {
    Canvas out(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) out.Put(i, j, Get(x + i, y + j));
    return out;
}

void Canvas::Paste(const Canvas& src, int x, int y) {
    for (int j = 0; j < src.H(); ++j)
        for (int i = 0; i < src.W(); ++i) Put(x + i, y + j, src.Get(i, j));
}

tk::Bitmap Canvas::ToBitmap() const {
    tk::Bitmap b(w_, h_);
    // Clamping comes before the narrowing, so 255.6 rounds to 256 and is stored as 255 instead of
    // wrapping to 0.
    auto q = [](float v) { return uint8_t(std::clamp(std::lround(v), 0L, 255L)); };
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            Colour c = px_[size_t(y) * w_ + x];
            b.SetPixel(x, y, tk::RgbOf(q(c.r), q(c.g), q(c.b)));
        }
    return b;
}

}  // namespace mkpic
