// The four screen markers of the game and the site's home icon.
#include "pictures.h"

#include <cmath>

namespace mkpic {
namespace {

// A dark maroon square with a bevel, the ground of markers 195 and 210.
Canvas MaroonSquare() {
    // Coordinates are inclusive, so 0 to 18 covers all 19 pixels. The dark bottom and right edges
    // are painted last and therefore own the corners they share with the light edges.
    Canvas c(19, 19);
    c.VGradient(0, 0, 18, 18, Hex(0x5C1222), Hex(0x3C0814));
    c.FillRect(0, 0, 18, 0, Hex(0x7E2A3A));
    c.FillRect(0, 0, 0, 18, Hex(0x74243A));
    c.FillRect(0, 18, 18, 18, Hex(0x2A0410));
    c.FillRect(18, 0, 18, 18, Hex(0x2A0410));
    return c;
}

// Six corners of an arrow head pointing right, in order around the outline. The depth is how far
// the middle is pushed right of the ends, so the tip lies at left + thick + depth: for the dialog
// marker 5.5 + 3.5 + 5 = 14, at height 4 + 11 / 2 = 9.5.
std::vector<Pt> Chevron(float left, float top, float height, float depth, float thick) {
    float mid = top + height / 2;
    return {{left, top},         {left + thick, top},          {left + thick + depth, mid},
            {left + thick, top + height}, {left, top + height}, {left + depth, mid}};
}

Canvas IntroMarker() {
    // A gold star on the red ribbon of the title artwork.
    Canvas c(19, 19);
    c.VGradient(0, 0, 18, 18, Hex(0xE4321E), Hex(0xA0100C));
    c.FillRect(0, 15, 18, 18, Hex(0x8A0A0A));
    std::vector<Pt> star;
    // Ten corners a tenth of a turn apart, outer and inner radius in turn. The start angle is
    // minus a quarter turn, which is up because y grows downwards: the first corner is (9, 1.4).
    for (int i = 0; i < 10; ++i) {
        float a = -1.5708f + i * 0.6283f;
        float r = i % 2 ? 3.6f : 8.2f;
        star.push_back({9.0f + r * std::cos(a), 9.6f + r * std::sin(a)});
    }
    c.FillPolygon(star, Hex(0xB86A00));
    // The test point is shifted by 0.6, which moves the bright star up and left and leaves the
    // dark one showing as a rim at the lower right.
    c.Shade([&](float x, float y) { return InPolygon(star, x + 0.6f, y + 0.6f); },
            [](float, float y) { return Mix(Hex(0xFFF07A), Hex(0xF6B000), y / 18.0f); });
    c.FillCircle(7.0f, 6.5f, 1.3f, Hex(0xFFFDE0));
    return c;
}

Canvas DialogMarker() {
    Canvas c = MaroonSquare();
    c.FillPolygon(Chevron(5.5f, 4.0f, 11.0f, 5.0f, 3.5f), Hex(0x9C9C9C));
    return c;
}

Canvas BoxPickMarker() {
    Canvas c = MaroonSquare();
    // Ends at row 12, above the white band that starts at row 14.
    c.FillPolygon(Chevron(5.5f, 2.0f, 10.0f, 4.5f, 3.5f), Hex(0xD8D8D8));
    c.FillRect(1, 14, 17, 17, Hex(0xFFFFFF));
    c.FillRect(1, 14, 17, 14, Hex(0xE8D8DC));
    return c;
}

Canvas PlayMarker() {
    Canvas c(19, 19);
    c.VGradient(0, 0, 18, 18, Hex(0xFF7030), Hex(0xD83A12));
    c.FillRect(0, 0, 18, 1, Hex(0xFF9A60));
    c.FillPolygon(Chevron(5.0f, 3.5f, 12.0f, 5.5f, 4.0f), Hex(0xFFFFFF));
    return c;
}

Canvas SiteHomeIcon() {
    Canvas c(23, 23);
    c.VGradient(0, 0, 22, 22, Hex(0x474747), Hex(0x2E2E2E));
    Colour white = Hex(0xFFFFFF);
    c.FillPolygon({{11.5f, 3.5f}, {20.0f, 11.5f}, {3.0f, 11.5f}}, white);
    c.FillRect(15, 5, 16, 9, white);
    c.FillRect(6, 11, 16, 18, white);
    // The door goes on last, since it is cut out of the white wall by painting over it.
    c.FillRect(10, 13, 12, 18, Hex(0x383838));
    return c;
}

}  // namespace

std::vector<Picture> MarkerPictures() {
    return {
        {218, "intro_marker", IntroMarker()},
        {210, "box_pick_marker", BoxPickMarker()},
        {195, "dialog_marker", DialogMarker()},
        {157, "play_marker", PlayMarker()},
        {988, "site_home_icon", SiteHomeIcon()},
    };
}

}  // namespace mkpic
