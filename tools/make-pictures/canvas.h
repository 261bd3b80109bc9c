// A small floating-point drawing surface for the picture generator:
// gradients, anti-aliased shapes and FreeType text, written out as the
// program's own 24-bit Bitmap.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/bitmap.h"

namespace mkpic {

struct Colour {
    float r = 0, g = 0, b = 0;
};

// 0xRRGGBB, the way colours are written everywhere in the program.
Colour Hex(unsigned rrggbb);
Colour Mix(Colour a, Colour b, float t);  // t = 0 gives a, 1 gives b
Colour Scale(Colour c, float f);          // brighter above 1, darker below

struct Pt {
    float x, y;
};

class Canvas {
public:
    Canvas(int w, int h, Colour fill = Hex(0xFFFFFF));
    int W() const { return w_; }
    int H() const { return h_; }

    Colour Get(int x, int y) const;
    void Put(int x, int y, Colour c);
    void Blend(int x, int y, Colour c, float alpha);
    void Fill(Colour c);
    void FillRect(int x0, int y0, int x1, int y1, Colour c);  // inclusive
    // Vertical gradient over rows y0..y1 of columns x0..x1.
    void VGradient(int x0, int y0, int x1, int y1, Colour top, Colour bottom);

    // Paints every pixel by the colour function where the coverage of the
    // shape (0..1, sampled 4x4 per pixel) is above zero.
    void Shade(const std::function<bool(float, float)>& inside,
               const std::function<Colour(float, float)>& colour);
    void FillShape(const std::function<bool(float, float)>& inside, Colour c);
    void FillPolygon(const std::vector<Pt>& poly, Colour c);
    void FillCircle(float cx, float cy, float r, Colour c);
    void FillRoundRect(float x0, float y0, float x1, float y1, float radius, Colour c);
    // Thick anti-aliased line.
    void Line(float x0, float y0, float x1, float y1, float width, Colour c);

    // Text with a DejaVu face ("DejaVuSans-Bold.ttf"), pixel size px;
    // (x, baseline) is the pen's start.
    void Text(const std::string& s, const std::string& face, int px, float x, float baseline,
              Colour c);
    // Width of the text's ink and its cap height, for centring.
    static int TextWidth(const std::string& s, const std::string& face, int px);
    static int CapHeight(const std::string& face, int px);
    // Draws the text centred on (cx, cy), the cap height centred vertically.
    void TextCentred(const std::string& s, const std::string& face, int px, float cx, float cy,
                     Colour c);

    Canvas Crop(int x, int y, int w, int h) const;
    void Paste(const Canvas& src, int x, int y);
    tk::Bitmap ToBitmap() const;

private:
    int w_, h_;
    std::vector<Colour> px_;
};

// Inside tests for common shapes.
bool InPolygon(const std::vector<Pt>& poly, float x, float y);
bool InRoundRect(float x0, float y0, float x1, float y1, float r, float x, float y);

}  // namespace mkpic
