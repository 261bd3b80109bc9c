// Our own window's pictures: the skin, the 24 button faces, the hint gem
// and the icons.
#include <algorithm>
#include <cmath>

#include "pictures.h"

namespace mkpic {
namespace {

const char* kBold = "DejaVuSans-Bold.ttf";
const unsigned kWell = 0x140E28;

// Client pixels of the four buttons, each 100 x 33.
const int kButtons[4][2] = {{12, 233}, {12, 269}, {116, 233}, {116, 269}};

// The skin and the button faces are laid out in the pixels of a 96-dpi
// screen and drawn at a whole-number scale s: a layout pixel p covers the
// drawn pixels s*p to s*p + s - 1, and a point x of a shape lies at s*x.
// So a one-pixel line is s pixels wide, radii and the caption's size grow
// by s, and s = 2 draws the 192-dpi pictures with every edge as sharp as
// at 96 dpi.
struct Layout {
    int s;
    int First(int p) const { return s * p; }
    int Last(int p) const { return s * p + s - 1; }
    // Layout pixels x0..x1, y0..y1 (inclusive) in one colour.
    void Fill(Canvas& c, int x0, int y0, int x1, int y1, Colour colour) const {
        c.FillRect(First(x0), First(y0), Last(x1), Last(y1), colour);
    }
    // A frame one layout pixel wide: light along the top and the left,
    // dark along the bottom and the right.
    void Bevel(Canvas& c, int x0, int y0, int x1, int y1, Colour light, Colour dark) const {
        Fill(c, x0, y0, x1, y0, light);
        Fill(c, x0, y0, x0, y1, light);
        Fill(c, x0, y1, x1, y1, dark);
        Fill(c, x1, y0, x1, y1, dark);
    }
    // Whether drawn pixel v lies on one of the lines one layout pixel wide
    // that repeat every `period` layout pixels, the first on layout pixel 0.
    bool OnLine(int v, int period) const { return v % (period * s) < s; }
};

Canvas Skin(int s) {
    const Layout at{s};
    const float f = float(s);
    Canvas c(227 * s, 328 * s);
    c.VGradient(0, 0, at.Last(226), at.Last(327), Hex(0x33275E), Hex(0x1A1336));
    // Faint diagonal stripes in the body; at a scale above 1 each stripe
    // is a straight band s pixels wide, centred where the scaled stripe
    // lies, rather than a staircase of blocks.
    for (int y = 0; y < c.H(); ++y)
        for (int x = 0; x < c.W(); ++x)
            if (at.OnLine(x + y + 9 * s - s / 2, 9)) c.Put(x, y, Scale(c.Get(x, y), 1.12f));
    at.Bevel(c, 0, 0, 226, 327, Hex(0x6A58A8), Hex(0x0C0818));
    at.Bevel(c, 2, 2, 224, 325, Hex(0xC9A040), Hex(0x7A5A18));

    // The display: a gold frame around a dark screen (the hint panel
    // covers 8,11 to 219,187 and, on large-font screens, to 227,190).
    at.Bevel(c, 5, 8, 222, 189, Hex(0xF0CC66), Hex(0x8A6418));
    at.Bevel(c, 6, 9, 221, 188, Hex(0xB88C2C), Hex(0xD8B048));
    at.Bevel(c, 7, 10, 220, 187, Hex(0x05080E), Hex(0x2A3A50));
    c.VGradient(at.First(8), at.First(11), at.Last(219), at.Last(186), Hex(0x17304A), Hex(0x0A1626));
    for (int y = at.First(11); y <= at.Last(186); ++y)
        for (int x = at.First(8); x <= at.Last(219); ++x)
            if (at.OnLine(x - at.First(8), 16) || at.OnLine(y - at.First(11), 16))
                c.Put(x, y, Scale(c.Get(x, y), 1.35f));

    // The statistics strip with the dark box for the elapsed time.
    c.FillRoundRect(4 * f, 190 * f, 224 * f, 222 * f, 3 * f, Hex(0x8A6A20));
    c.Shade([f](float x, float y) { return InRoundRect(5 * f, 191 * f, 223 * f, 221 * f, 2 * f, x, y); },
            [f](float, float y) { return Mix(Hex(0xF6EDD2), Hex(0xE0D0A6), (y / f - 191) / 30); });
    c.FillRoundRect(110 * f, 191 * f, 223 * f, 207 * f, 2 * f, Hex(0x0E0A1C));
    c.Shade([f](float x, float y) { return InRoundRect(111 * f, 192 * f, 222 * f, 206 * f, 2 * f, x, y); },
            [f](float, float y) { return Mix(Hex(0x3A2E62), Hex(0x1E1638), (y / f - 192) / 14); });

    // Wells for the four buttons.
    for (const auto& b : kButtons) {
        int x = b[0], y = b[1];
        c.FillRoundRect((x - 2.0f) * f, (y - 2.0f) * f, (x + 102.0f) * f, (y + 35.0f) * f, 7 * f,
                        Hex(0x0A0614));
        c.FillRoundRect((x - 1.0f) * f, (y - 1.0f) * f, (x + 101.0f) * f, (y + 34.0f) * f, 7 * f,
                        Hex(kWell));
        at.Fill(c, x + 5, y + 34, x + 95, y + 34, Hex(0x4A3C7C));
    }

    // The light status bar with its divider before the right-hand slot.
    c.FillRoundRect(4 * f, 305 * f, 224 * f, 327 * f, 3 * f, Hex(0x8A6A20));
    c.Shade([f](float x, float y) { return InRoundRect(5 * f, 306 * f, 223 * f, 326 * f, 2 * f, x, y); },
            [f](float, float y) { return Mix(Hex(0xF2EEE2), Hex(0xD4CCB8), (y / f - 306) / 20); });
    at.Fill(c, 161, 308, 161, 324, Hex(0xA89C80));
    at.Fill(c, 162, 308, 162, 324, Hex(0xFFFFFF));
    return c;
}

enum class Look { Normal, Hover, Pressed, Disabled };

Canvas Face(const std::string& label, Look look, int s) {
    const Layout at{s};
    const float f = float(s);
    Canvas c(100 * s, 33 * s, Hex(kWell));
    // Gradient top, middle and bottom, border, label and its shadow.
    static const unsigned kColours[4][6] = {
        {0xFF7A6A, 0xD8342A, 0xA81A14, 0x5E0808, 0xFFFFFF, 0x6A0A08},  // normal: red
        {0xFFFFFF, 0xF6F2F0, 0xDCD6D4, 0xC42A22, 0xC42A22, 0xFFFFFF},  // hover: white
        {0xCEC8C6, 0xE8E4E2, 0xF8F6F4, 0x8A1A14, 0xA81E18, 0xF8F6F4},  // pressed: white, sunk
        {0xC8C8C8, 0xAAAAAA, 0x929292, 0x5C5C5C, 0xE2E2E2, 0x7A7A7A},  // disabled: grey
    };
    const unsigned* k = kColours[int(look)];
    Colour top = Hex(k[0]), mid = Hex(k[1]), bottom = Hex(k[2]), border = Hex(k[3]),
           ink = Hex(k[4]), shadow = Hex(k[5]);
    c.FillRoundRect(0, 0, 100 * f, 33 * f, 7 * f, border);
    c.Shade([f](float x, float y) { return InRoundRect(1.5f * f, 1.5f * f, 98.5f * f, 31.5f * f, 6 * f, x, y); },
            [&](float, float y) {
                y /= f;
                return y < 16 ? Mix(top, mid, y / 16) : Mix(mid, bottom, (y - 16) / 16);
            });
    // A glossy veil over the upper half, fading row by row (the rows of
    // the layout, measured at each drawn row's centre).
    if (look == Look::Normal || look == Look::Disabled)
        for (int y = at.First(3); y <= at.Last(13); ++y)
            for (int x = at.First(4); x <= at.Last(95); ++x)
                if (InRoundRect(4 * f, 3 * f, 96 * f, 14 * f, 4 * f, x + 0.5f, y + 0.5f))
                    c.Blend(x, y, Hex(0xFFFFFF), 0.32f - 0.015f * ((y + 0.5f) / f - 0.5f - 3));
    float shift = look == Look::Pressed ? 1.0f : 0.0f;
    c.TextCentred(label, kBold, 12 * s, (50 + shift + 1) * f, (16.5f + shift + 1) * f, shadow);
    c.TextCentred(label, kBold, 12 * s, (50 + shift) * f, (16.5f + shift) * f, ink);
    return c;
}

Canvas HintGem() {
    // A red gem pointing down, centred on the pixel (11, 11); white is
    // transparent, so the gem itself holds no pure white.
    Canvas c(23, 23);
    std::vector<Pt> outline = {{7, 2.5f}, {16, 2.5f}, {21.5f, 8}, {11.5f, 21.5f}, {1.5f, 8}};
    c.FillPolygon(outline, Hex(0x6A0810));
    c.FillPolygon({{7.6f, 3.5f}, {15.4f, 3.5f}, {19.8f, 8}, {3.2f, 8}}, Hex(0xF0606A));
    c.FillPolygon({{3.4f, 8.8f}, {11.5f, 8.8f}, {11.5f, 19.6f}}, Hex(0xD81E2A));
    c.FillPolygon({{11.5f, 8.8f}, {19.6f, 8.8f}, {11.5f, 19.6f}}, Hex(0xA8101A));
    c.FillCircle(9, 5.5f, 1.2f, Hex(0xFFD8DC));
    return c;
}

Canvas AppIcon() {
    // A golden ticket with a red star.
    Canvas c(32, 32);
    auto ticket = [](float x, float y) {
        if (!InRoundRect(2, 7, 30, 25, 2, x, y)) return false;
        float l = (x - 2) * (x - 2) + (y - 16) * (y - 16), r = (x - 30) * (x - 30) + (y - 16) * (y - 16);
        return l > 9 && r > 9;
    };
    c.FillShape(ticket, Hex(0x8A5A08));
    c.Shade([&](float x, float y) { return ticket(x - 0.0f, y) && InRoundRect(3, 8, 29, 24, 2, x, y) &&
                                           (x - 2) * (x - 2) + (y - 16) * (y - 16) > 16 &&
                                           (x - 30) * (x - 30) + (y - 16) * (y - 16) > 16; },
            [](float, float y) { return Mix(Hex(0xFFE680), Hex(0xF0B020), (y - 8) / 16); });
    for (int y = 9; y <= 23; y += 2) c.Put(22, y, Hex(0xA87010));
    std::vector<Pt> star;
    for (int i = 0; i < 10; ++i) {
        float a = -1.5708f + i * 0.6283f, r = i % 2 ? 2.6f : 6.0f;
        star.push_back({13 + r * std::cos(a), 16.5f + r * std::sin(a)});
    }
    c.FillPolygon(star, Hex(0xD8202A));
    return c;
}

Canvas PlayIcon() {
    Canvas c(16, 16);
    c.FillPolygon({{3.5f, 1.5f}, {14.5f, 8}, {3.5f, 14.5f}}, Hex(0x1E6E1E));
    c.FillPolygon({{4.6f, 3.3f}, {12.6f, 8}, {4.6f, 12.7f}}, Hex(0x3CB83C));
    return c;
}

Canvas FolderIcon() {
    Canvas c(16, 16);
    c.FillPolygon({{1, 3}, {6, 3}, {7.5f, 5}, {13, 5}, {13, 13.5f}, {1, 13.5f}}, Hex(0x9A7010));
    c.FillPolygon({{1.8f, 3.8f}, {5.6f, 3.8f}, {7.1f, 5.8f}, {12.2f, 5.8f}, {12.2f, 12.8f}, {1.8f, 12.8f}},
                  Hex(0xE8B840));
    c.FillPolygon({{3.5f, 7}, {15.5f, 7}, {12.5f, 13.5f}, {0.8f, 13.5f}}, Hex(0x9A7010));
    c.FillPolygon({{4.1f, 7.8f}, {14.4f, 7.8f}, {12, 12.8f}, {1.8f, 12.8f}}, Hex(0xFFDC70));
    return c;
}

// The icon files' images. Each size is drawn on its own pixel grid: edges
// that run along the grid fall on whole pixels and outlines are at least
// one pixel wide, so the 16-pixel images stay sharp.

// The polygon with every edge moved inwards by d (a small d: no edge
// vanishes).
std::vector<Pt> Inset(const std::vector<Pt>& poly, float d) {
    float area = 0;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
        area += poly[j].x * poly[i].y - poly[i].x * poly[j].y;
    float side = area > 0 ? 1.0f : -1.0f;  // inwards is to the left when counter-clockwise
    struct Edge {
        Pt p, dir;
    };
    std::vector<Edge> edges;
    for (size_t i = 0; i < poly.size(); ++i) {
        Pt a = poly[i], b = poly[(i + 1) % poly.size()];
        float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
        Pt normal = {-dy / len * side, dx / len * side};
        edges.push_back({{a.x + normal.x * d, a.y + normal.y * d}, {dx, dy}});
    }
    std::vector<Pt> out;
    for (size_t i = 0; i < edges.size(); ++i) {
        const Edge& e = edges[(i + edges.size() - 1) % edges.size()];
        const Edge& f = edges[i];
        float den = e.dir.x * f.dir.y - e.dir.y * f.dir.x;
        float t = ((f.p.x - e.p.x) * f.dir.y - (f.p.y - e.p.y) * f.dir.x) / den;
        out.push_back({e.p.x + t * e.dir.x, e.p.y + t * e.dir.y});
    }
    return out;
}

float Px(float design, float k) { return std::round(design * k); }

Canvas AppIconAt(int n, Colour background) {
    // The ticket of the 32-pixel picture, scaled by k.
    Canvas c(n, n, background);
    float k = n / 32.0f, b = std::max(1.0f, std::round(k));
    float x0 = Px(2, k), y0 = std::floor(7 * k), x1 = float(n) - x0, y1 = float(n) - y0, mid = n / 2.0f;
    float r = std::max(1.0f, 2 * k), notch = std::max(1.5f, 3 * k);
    auto ticket = [=](float inset, float x, float y) {
        if (!InRoundRect(x0 + inset, y0 + inset, x1 - inset, y1 - inset, r, x, y)) return false;
        float rr = (notch + inset) * (notch + inset);
        return (x - x0) * (x - x0) + (y - mid) * (y - mid) > rr &&
               (x - x1) * (x - x1) + (y - mid) * (y - mid) > rr;
    };
    c.FillShape([&](float x, float y) { return ticket(0, x, y); }, Hex(0x8A5A08));
    c.Shade([&](float x, float y) { return ticket(b, x, y); },
            [&](float, float y) {
                return Mix(Hex(0xFFE680), Hex(0xF0B020), (y - y0 - b) / (y1 - y0 - 2 * b));
            });
    // The perforation: single pixels on the small grids, round dots above.
    int px = int(Px(22, k));
    if (k <= 1.5f) {
        for (int y = int(y0 + 2 * b); y <= int(y1 - 2 * b); y += 2) c.Put(px, y, Hex(0xA87010));
    } else {
        for (float y = y0 + 2.5f * k; y <= y1 - 2.5f * k; y += 2 * k)
            c.FillCircle(px + 0.5f, y, 0.6f * k, Hex(0xA87010));
    }
    std::vector<Pt> star;
    for (int i = 0; i < 10; ++i) {
        float a = -1.5708f + i * 0.6283f, rad = (i % 2 ? 2.6f : 6.0f) * k;
        star.push_back({13 * k + rad * std::cos(a), mid + 0.5f * k + rad * std::sin(a)});
    }
    c.FillPolygon(star, Hex(0xD8202A));
    return c;
}

Canvas PlayIconAt(int n, Colour background) {
    // The green triangle of the 16-pixel picture: a dark rim, a light face.
    Canvas c(n, n, background);
    float k = n / 16.0f, t = std::max(1.0f, std::round(k));
    float left = Px(3.5f, k), top = Px(1.5f, k), tip = float(n) - Px(1.5f, k);
    std::vector<Pt> outer = {{left, top}, {tip, n / 2.0f}, {left, float(n) - top}};
    c.FillPolygon(outer, Hex(0x1E6E1E));
    c.FillPolygon(Inset(outer, t), Hex(0x3CB83C));
    return c;
}

Canvas FolderIconAt(int n, Colour background) {
    // The open folder of the 16-pixel picture: the back with its tab, the
    // front leaning over it, each with a dark rim.
    Canvas c(n, n, background);
    float k = n / 16.0f, t = std::max(1.0f, std::round(k));
    auto scaled = [k](std::vector<Pt> poly) {
        for (Pt& p : poly) p = {Px(p.x, k), Px(p.y, k)};
        return poly;
    };
    auto back = scaled({{1, 3}, {6, 3}, {7.5f, 5}, {13, 5}, {13, 13.5f}, {1, 13.5f}});
    auto front = scaled({{3.5f, 7}, {15.5f, 7}, {12.5f, 13.5f}, {1, 13.5f}});
    c.FillPolygon(back, Hex(0x9A7010));
    c.FillPolygon(Inset(back, t), Hex(0xE8B840));
    c.FillPolygon(front, Hex(0x9A7010));
    c.FillPolygon(Inset(front, t), Hex(0xFFDC70));
    return c;
}

}  // namespace

std::vector<IconFile> IconFiles() {
    return {{"app", {16, 20, 24, 32, 40, 48, 64, 256}, AppIconAt},
            {"play", {16, 20, 24, 32, 40, 48}, PlayIconAt},
            {"folder", {16, 20, 24, 32, 40, 48}, FolderIconAt}};
}

std::vector<Picture> WindowPictures(int scale) {
    std::vector<Picture> out;
    out.push_back({156, "skin", Skin(scale)});
    struct Row {
        const char* label;
        const char* name;
        int normal, hover, pressed, disabled;
    };
    const Row rows[] = {
        {"COLLAPSE", "collapse", 138, 139, 140, 160}, {"EXPAND", "expand", 141, 142, 143, 161},
        {"PLAY HINT", "play_hint", 144, 145, 146, 162}, {"SHOW HINT", "show_hint", 147, 148, 149, 163},
        {"AUTOPLAY", "autoplay", 150, 151, 152, 164},   {"STOP", "stop", 153, 154, 155, 159},
    };
    for (const Row& r : rows) {
        std::string n = std::string("face_") + r.name;
        out.push_back({r.normal, n, Face(r.label, Look::Normal, scale)});
        out.push_back({r.hover, n + "_hover", Face(r.label, Look::Hover, scale)});
        out.push_back({r.pressed, n + "_pressed", Face(r.label, Look::Pressed, scale)});
        out.push_back({r.disabled, n + "_disabled", Face(r.label, Look::Disabled, scale)});
    }
    return out;
}

std::vector<Picture> DialogPictures() {
    std::vector<Picture> out = WindowPictures(1);
    out.push_back({158, "hint_gem", HintGem()});
    out.push_back({128, "app_icon", AppIcon()});
    out.push_back({133, "play_icon", PlayIcon()});
    out.push_back({134, "folder_icon", FolderIcon()});
    return out;
}

}  // namespace mkpic
