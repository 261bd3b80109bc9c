// The pictures the screen detectors search for: the site's blue buttons,
// the game's yellow dialog buttons and the small tiles, bars and patches.
#include <cmath>

#include "pictures.h"

namespace mkpic {

namespace art {

int CaptionPx(const std::string& caption) {
    // The largest size at which the words the detectors slice out stay
    // whole inside their slices: CONTINUE in 85 pixels, INUE GAM in 78,
    // ACK TO GAM in 82.
    int limit = caption == "CONTINUE" ? 80 : caption == "BACK TO GAME" ? 100 : 124;
    int px = 20;
    while (px > 8 && Canvas::TextWidth(caption, "DejaVuSans-Bold.ttf", px) > limit) --px;
    return px;
}

Canvas SiteButton(const std::string& caption, unsigned base, bool lit) {
    Colour b = Hex(base);
    if (lit) b = Mix(b, Hex(0xFFFFFF), 0.14f);
    Canvas c(140, 30, Hex(0xEDEDED));
    c.FillRoundRect(0, 0, 140, 30, 5, Scale(b, 0.7f));
    c.Shade([](float x, float y) { return InRoundRect(1, 1, 139, 29, 4, x, y); },
            [&](float, float y) { return Mix(Scale(b, 1.12f), Scale(b, 0.9f), y / 30.0f); });
    c.FillRect(3, 1, 136, 1, Mix(b, Hex(0xFFFFFF), 0.35f));
    c.TextCentred(caption, "DejaVuSans-Bold.ttf", CaptionPx(caption), 70, 15, Hex(0xFFFFFF));
    return c;
}

Canvas YellowButton(int width, bool lit, const std::string& caption) {
    Canvas c(width, 20, Hex(kDialogBody));
    Colour cream = Hex(lit ? 0xFFFCE8 : 0xFFF4C8);
    Colour gold = Hex(lit ? 0xFFDC50 : 0xFFCC30);
    Colour deep = Hex(lit ? 0xF2AE12 : 0xE09600);
    c.FillRoundRect(0, 0, float(width), 20, 6, Hex(0x8C4A06));
    // A rim two pixels deep along the top, one along the sides.
    c.Shade([&](float x, float y) { return InRoundRect(1, 2, width - 1.0f, 19, 5, x, y); },
            [&](float, float y) {
                if (y < 4) return cream;
                if (y < 9) return Mix(cream, gold, (y - 4) / 5);
                return Mix(gold, deep, (y - 9) / 10);
            });
    c.TextCentred(caption, "DejaVuSans-Bold.ttf", 10, width / 2.0f, 14.5f, Hex(0x5A2E00));
    return c;
}

}  // namespace art

namespace {

const char* kBold = "DejaVuSans-Bold.ttf";

// A horizontal slice w x h centred on (cx, cy) of a site button.
Canvas Slice(const Canvas& button, float cx, float cy, int w, int h) {
    return button.Crop(int(std::lround(cx - w / 2.0f)), int(std::lround(cy - h / 2.0f)), w, h);
}

// Middle of the span of part inside caption as drawn centred on x = 70.
float SpanCentre(const std::string& caption, const std::string& before, const std::string& upto) {
    int px = art::CaptionPx(caption);
    float left = 70 - Canvas::TextWidth(caption, kBold, px) / 2.0f;
    float a = left + Canvas::TextWidth(before, kBold, px);
    float b = left + Canvas::TextWidth(upto, kBold, px);
    return (a + b) / 2;
}

Canvas Chevron(int w, int h, Colour top, Colour bottom, Colour ink, bool pointLeft, float thick) {
    Canvas c(w, h);
    c.VGradient(0, 0, w - 1, h - 1, top, bottom);
    float mid = h / 2.0f, depth = h * 0.36f, x0 = w / 2.0f - (depth + thick) / 2;
    std::vector<Pt> p = {{x0, 2.5f},         {x0 + thick, 2.5f}, {x0 + thick + depth, mid},
                         {x0 + thick, h - 2.5f}, {x0, h - 2.5f},   {x0 + depth, mid}};
    if (pointLeft)
        for (Pt& q : p) q.x = w - q.x;
    c.FillPolygon(p, ink);
    return c;
}

Canvas CloseCross(bool lit) {
    Canvas c(19, 19);
    c.VGradient(0, 0, 18, 18, Hex(lit ? 0xFFF0A0 : 0xFCE070), Hex(lit ? 0xFFD84A : 0xF2BE1E));
    c.FillRect(0, 18, 18, 18, Hex(0xB07A10));
    c.FillRect(18, 0, 18, 18, Hex(0xB07A10));
    Colour ink = Hex(lit ? 0x6A3C12 : 0x4A2608);
    c.Line(5, 5, 13.5f, 13.5f, 3.0f, ink);
    c.Line(13.5f, 5, 5, 13.5f, 3.0f, ink);
    return c;
}

Canvas GoldSideBar(bool lit) {
    Canvas c(10, 27);
    Colour top = Hex(lit ? 0xFFF0A8 : 0xFFE27A), bottom = Hex(lit ? 0xE0A424 : 0xC4860A);
    for (int y = 0; y < 27; ++y)
        for (int x = 0; x < 10; ++x) {
            float across = 1.12f - 0.1f * std::fabs(x - 4.5f);
            c.Put(x, y, Scale(Mix(top, bottom, y / 26.0f), across));
        }
    return c;
}

Canvas YellowBarStrip(int rows, bool lit) {
    Canvas c(96, rows);
    Colour pale = Hex(lit ? 0xFFFCEA : 0xFFF8D4), gold = Hex(lit ? 0xF8C418 : 0xEEAE00);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < 96; ++x)
            c.Put(x, y, Scale(Mix(pale, gold, x / 95.0f), 1.04f - 0.03f * y));
    return c;
}

Canvas ArtworkPatch() {
    // A cheek of the panel's character: skin, blush, a lock of hair, the jaw line.
    Canvas c(19, 19);
    c.VGradient(0, 0, 18, 18, Hex(0xF8D4B4), Hex(0xE8A888));
    c.Shade([](float x, float y) { return (x - 12) * (x - 12) + (y - 11) * (y - 11) < 22; },
            [](float, float) { return Hex(0xF29486); });
    // The hair and the jaw line keep off the side edges, so that the
    // patch's surroundings never show a dark line over skin.
    c.FillPolygon({{3, 0}, {12, 0}, {7.5f, 3.5f}, {3.5f, 6.5f}}, Hex(0x3A2014));
    c.Line(2.5f, 18.5f, 15.5f, 12.5f, 1.3f, Hex(0xA8644C));
    return c;
}

Canvas GoldShape() {
    // A medallion's rim rising under the panel's dark title band.
    Canvas c(21, 21);
    c.VGradient(0, 0, 20, 20, Hex(0x245C72), Hex(0x17445A));
    c.Shade([](float x, float y) { return (x - 10.5f) * (x - 10.5f) + (y - 25) * (y - 25) < 240; },
            [](float, float y) { return Mix(Hex(0xFFC63E), Hex(0xE07A16), (y - 9) / 12); });
    c.Shade([](float x, float y) {
        float d = (x - 10.5f) * (x - 10.5f) + (y - 25) * (y - 25);
        return d < 240 && d > 190;
    }, [](float, float) { return Hex(0xFFE9A0); });
    c.VGradient(0, 0, 20, 5, Hex(0x2E1A36), Hex(0x1E1024));
    c.FillRect(0, 6, 20, 6, Hex(0x0E0812));
    return c;
}

Canvas DigitTile() {
    Canvas c(13, 19);
    c.VGradient(0, 0, 12, 18, Hex(0x7A38A4), Hex(0x561E7C));
    c.TextCentred("5", kBold, 15, 6.5f, 9.5f, Hex(0xFFFFFF));
    return c;
}

}  // namespace

std::vector<Picture> DetectorPictures() {
    using namespace art;
    std::vector<Picture> out;

    // The site's buttons between games: slices through their captions.
    Canvas cont = SiteButton("CONTINUE", kSiteButton, false);
    Canvas contLit = SiteButton("CONTINUE", kSiteButton, true);
    out.push_back({987, "continue_slice", Slice(cont, 70, 15, 85, 8)});
    out.push_back({986, "continue_slice_lit", Slice(contLit, 70, 15, 85, 8)});
    Canvas game = SiteButton("CONTINUE GAME", kSiteGameButton, false);
    Canvas gameLit = SiteButton("CONTINUE GAME", kSiteGameButton, true);
    float inue = SpanCentre("CONTINUE GAME", "CONT", "CONTINUE GAM");
    out.push_back({991, "continue_game_slice", Slice(game, inue, 15, 78, 9)});
    out.push_back({992, "continue_game_slice_lit", Slice(gameLit, inue, 15, 83, 8)});
    Canvas back = SiteButton("BACK TO GAME", kSiteBackButton, false);
    Canvas backLit = SiteButton("BACK TO GAME", kSiteBackButton, true);
    float ack = SpanCentre("BACK TO GAME", "B", "BACK TO GAM");
    out.push_back({989, "back_to_game_slice", Slice(back, ack, 15, 82, 9)});
    out.push_back({990, "back_to_game_slice_lit", Slice(backLit, ack, 15, 83, 9)});

    // The yellow dialog buttons: the top rows of each, normal and lit.
    struct Yellow {
        int id, width, rows;
        bool lit;
        const char* name;
    };
    const Yellow yellow[] = {
        {224, 145, 8, false, "button_left1"},   {225, 145, 8, true, "button_left1_lit"},
        {208, 148, 9, false, "button_left3"},   {209, 145, 10, true, "button_left3_lit"},
        {204, 145, 10, false, "button_right2"}, {205, 145, 10, true, "button_right2_lit"},
        {202, 150, 8, false, "button_left2"},   {203, 150, 8, true, "button_left2_lit"},
        {200, 146, 8, false, "button_right3"},  {201, 146, 8, true, "button_right3_lit"},
        {196, 145, 10, false, "button_right1"}, {197, 145, 10, true, "button_right1_lit"},
        {198, 146, 9, false, "play_again_top"}, {199, 146, 9, true, "play_again_top_lit"},
    };
    for (const Yellow& y : yellow)
        out.push_back({y.id, y.name, YellowButton(y.width, y.lit, "OK").Crop(0, 0, y.width, y.rows)});

    out.push_back({229, "arrow_tile",
                   Chevron(27, 21, Hex(0xE4FAD8), Hex(0xC2ECB0), Hex(0x2264CC), true, 4.5f)});
    out.push_back({221, "dark_arrow_tile",
                   Chevron(19, 19, Hex(0x205030), Hex(0x143820), Hex(0x1C2E7A), false, 3.5f)});
    out.push_back({206, "close_cross", CloseCross(false)});
    out.push_back({207, "close_cross_lit", CloseCross(true)});
    out.push_back({175, "gold_side_bar", GoldSideBar(false)});
    out.push_back({176, "gold_side_bar_lit", GoldSideBar(true)});
    out.push_back({222, "yellow_bar_strip", YellowBarStrip(4, false)});
    out.push_back({223, "yellow_bar_strip_lit", YellowBarStrip(5, true)});
    out.push_back({214, "artwork_patch", ArtworkPatch()});
    out.push_back({216, "gold_shape", GoldShape()});
    out.push_back({189, "digit_tile", DigitTile()});
    return out;
}

}  // namespace mkpic
