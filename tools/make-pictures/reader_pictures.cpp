// The pictures the game reader searches for: the wood box tile, the blue
// tile, the gold-cornered panel, and the leaf and gem of the side areas.
#include <cmath>

#include "pictures.h"

namespace mkpic {
namespace {

Canvas WoodTile() {
    Canvas c(19, 19);
    Colour wood = Hex(0xC48A50);
    for (int y = 0; y < 19; ++y)
        for (int x = 0; x < 19; ++x) {
            // The outer sine makes bands about five rows high (2 pi / 1.25), and the inner one
            // bends them along x. Grain stays within -1 to 1, so the brightness runs from 0.78 to
            // 1.02 of the wood colour.
            float grain = std::sin(y * 1.25f + std::sin(x * 0.45f) * 1.6f);
            c.Put(x, y, Scale(wood, 0.9f + 0.12f * grain));
        }
    // A knot: an ellipse around (12, 7), about 2.4 pixels to each side and 1.6 up and down.
    c.Shade([](float x, float y) { return (x - 12) * (x - 12) / 6 + (y - 7) * (y - 7) / 2.5f < 1; },
            [](float, float) { return Hex(0x7A4A22); });
    c.FillRect(0, 0, 18, 0, Hex(0x5C3512));
    c.FillRect(0, 18, 18, 18, Hex(0x3E220A));
    c.FillRect(0, 0, 0, 18, Hex(0x5C3512));
    c.FillRect(18, 0, 18, 18, Hex(0x3E220A));
    // The highlight lies one pixel inside the dark frame, so it must not start at 0.
    c.FillRect(1, 1, 17, 1, Hex(0xE8B886));
    c.FillRect(1, 1, 1, 17, Hex(0xDCAA76));
    return c;
}

Canvas BlueTile() {
    // This colour stays visible only outside the rounded corners.
    Canvas c(19, 19, Hex(0x2B1F4F));
    c.FillRoundRect(0, 0, 19, 19, 3.5f, Hex(0xC4E6FF));
    // Inset by 1.5 pixels, so the pale shape beneath remains as a rim of that width.
    c.Shade([](float x, float y) { return InRoundRect(1.5f, 1.5f, 17.5f, 17.5f, 2.5f, x, y); },
            [](float, float y) { return Mix(Hex(0x58AAF8), Hex(0x1440B0), y / 19); });
    c.Shade([](float x, float y) { return (x - 7) * (x - 7) / 16 + (y - 5.5f) * (y - 5.5f) / 5 < 1; },
            [](float, float) { return Hex(0xB8E0FF); });
    return c;
}

Canvas GoldCornerPanel() {
    Canvas c(43, 41);
    c.VGradient(0, 0, 42, 40, Hex(0x2A2046), Hex(0x140E26));
    c.FillRect(0, 0, 42, 0, Hex(0x4C3C70));
    c.FillRect(0, 40, 42, 40, Hex(0x0A0614));
    c.FillRect(0, 0, 0, 40, Hex(0x4C3C70));
    c.FillRect(42, 0, 42, 40, Hex(0x0A0614));
    Colour gold = Hex(0xEAB43C), shine = Hex(0xFFE6A0);
    // Draws one bracket four times by mirroring: bit 0 of the corner number flips x, bit 1 flips
    // y. For corner 3, X(1) is 41 and Y(1) is 39.
    for (int corner = 0; corner < 4; ++corner) {
        bool right = corner & 1, bottom = corner & 2;
        auto X = [&](int v) { return right ? 42 - v : v; };
        auto Y = [&](int v) { return bottom ? 40 - v : v; };
        // Each arm is two pixels thick, and the arms overlap near the corner, so the order of the
        // puts counts. The turn i = 1 paints (2, 1) and (1, 2) gold, then i = 2 repaints both with
        // the shine, leaving (2, 2) gold.
        for (int i = 1; i <= 8; ++i) {
            c.Put(X(i), Y(1), i < 3 ? shine : gold);
            c.Put(X(i), Y(2), gold);
            c.Put(X(1), Y(i), i < 3 ? shine : gold);
            c.Put(X(2), Y(i), gold);
        }
        c.Put(X(4), Y(4), gold);
        c.Put(X(5), Y(4), Hex(0xB07E1C));
        c.Put(X(4), Y(5), Hex(0xB07E1C));
    }
    return c;
}

Canvas Leaf() {
    Canvas c(17, 17, Hex(art::kSideCream));
    // A lens between two circles, tilted from bottom-left to top-right.
    auto inside = [](float x, float y) {
        float u = (x - 8.5f + y - 8.5f) * 0.7071f, v = (x - 8.5f - (y - 8.5f)) * 0.7071f;
        return (u + 0) * (u + 0) + (v - 5.0f) * (v - 5.0f) < 81 &&
               (u + 0) * (u + 0) + (v + 5.0f) * (v + 5.0f) < 81;
    };
    c.Shade(inside, [](float x, float y) { return Mix(Hex(0x6CD246), Hex(0x2A8A1C), (y - x + 17) / 34); });
    c.Line(3, 14, 13.5f, 3.5f, 1.1f, Hex(0x1C6412));
    // The stem overlaps the lower end of the vein, so it is drawn after it.
    c.Line(1.5f, 15.5f, 3.5f, 13.5f, 1.2f, Hex(0x6A4A1A));
    return c;
}

Canvas Gem() {
    Canvas c(16, 17, Hex(art::kSideCream));
    std::vector<Pt> outline = {{4, 1.5f}, {12, 1.5f}, {15.5f, 6}, {8, 16}, {0.5f, 6}};
    // The dark outline goes first and the facets are drawn slightly smaller on top. What they
    // leave uncovered becomes the rim and the line between crown and lower part, from y = 6 to
    // 6.4. The two lower facets meet at x = 8.
    c.FillPolygon(outline, Hex(0x1A4AA8));
    c.FillPolygon({{4.6f, 2.3f}, {11.4f, 2.3f}, {14.3f, 6}, {1.7f, 6}}, Hex(0x8CC8FF));
    c.FillPolygon({{1.9f, 6.4f}, {8, 6.4f}, {8, 14.6f}}, Hex(0x2E78E8));
    c.FillPolygon({{8, 6.4f}, {14.1f, 6.4f}, {8, 14.6f}}, Hex(0x2258C4));
    c.FillCircle(6, 4, 1.0f, Hex(0xEAF6FF));
    return c;
}

}  // namespace

std::vector<Picture> ReaderPictures() {
    return {
        {211, "wood_tile", WoodTile()},
        {217, "blue_tile", BlueTile()},
        {215, "gold_corner_panel", GoldCornerPanel()},
        {212, "leaf", Leaf()},
        {213, "gem", Gem()},
    };
}

}  // namespace mkpic
