#include "ui/skin_layout.h"

#include <gtest/gtest.h>

namespace tk {
namespace {

TEST(SkinLayout, StatusSlotsOfTheSkinSizedClientArea) {
    auto r = StatusSlotRects(kSkinWidth, kSkinHeight);
    EXPECT_EQ(r[0], (EdgeRect{9, 309, 152, 326}));
    EXPECT_EQ(r[1], (EdgeRect{168, 309, 227, 324}));
    EXPECT_EQ(r[2], (EdgeRect{9, 190, 111, 203}));
    EXPECT_EQ(r[3], (EdgeRect{112, 192, 222, 205}));
    EXPECT_EQ(r[4], (EdgeRect{9, 203, 222, 218}));
}

TEST(SkinLayout, CollapsedClientAreaKeepsTheSlotsOnTheStrip) {
    // The collapsed window is 232 pixels shorter; the slots follow the
    // bottom edge, so they keep their place on the skin's lower part.
    auto full = StatusSlotRects(kSkinWidth, kSkinHeight);
    auto collapsed = StatusSlotRects(kSkinWidth, kSkinHeight - kCollapseDelta);
    for (size_t i = 0; i < full.size(); ++i) {
        EXPECT_EQ(collapsed[i].top, full[i].top - kCollapseDelta) << i;
        EXPECT_EQ(collapsed[i].left, full[i].left) << i;
    }
}

TEST(SkinLayout, FaceChoice) {
    struct Case {
        bool pressed, hovering, disabled;
        ButtonFace face;
    } cases[] = {
        {false, false, false, ButtonFace::kNormal},
        {false, false, true, ButtonFace::kDisabled},
        {false, true, false, ButtonFace::kHover},
        {false, true, true, ButtonFace::kHover},  // stale hover on a disabled button
        {true, true, false, ButtonFace::kPressed},
        {true, false, true, ButtonFace::kPressed},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseButtonFace(c.pressed, c.hovering, c.disabled), c.face)
            << c.pressed << c.hovering << c.disabled;
}

// The layout at each density Windows offers up to 300 %: everything the
// 96-dpi window has, grown with the density and still inside the skin.
TEST(SkinLayout, LayoutAtEachDensity) {
    struct Case {
        int dpi;
        int width, height, collapsedHeight;
    } cases[] = {
        {96, 227, 328, 96},   {120, 284, 410, 120}, {144, 341, 492, 144}, {168, 397, 574, 168},
        {192, 454, 656, 192}, {216, 511, 738, 216}, {240, 568, 820, 240}, {288, 681, 984, 288},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        const MainWindowLayout l = MainWindowLayoutAt(c.dpi);
        EXPECT_EQ(l.skinWidth, c.width);
        EXPECT_EQ(l.skinHeight, c.height);
        EXPECT_EQ(l.skinHeight - l.collapseDelta, c.collapsedHeight);
        const EdgeRect client{0, 0, l.skinWidth, l.skinHeight};
        auto inside = [&](const EdgeRect& r) {
            return r.left >= client.left && r.top >= client.top && r.right <= client.right &&
                   r.bottom <= client.bottom && r.left < r.right && r.top < r.bottom;
        };
        const ButtonPlaces& b = l.buttons;
        for (const EdgeRect& r : {b.showHint, b.playHint, b.autoPlay, b.collapse, l.hintPanel})
            EXPECT_TRUE(inside(r)) << r.left << "," << r.top << " " << r.right << "," << r.bottom;
        // The buttons keep their gaps: none overlaps another, and a button
        // below another starts below its bottom.
        EXPECT_LT(b.showHint.right, b.autoPlay.left);
        EXPECT_LT(b.showHint.bottom, b.playHint.top);
        EXPECT_LT(l.hintPanel.bottom, b.showHint.top);
        for (const EdgeRect& r : StatusSlotRects(l, l.skinHeight)) EXPECT_TRUE(inside(r));
        // Collapsed, the bar's slots stay inside the shorter client area
        // at their place on the skin.
        const auto expanded = StatusSlotRects(l, l.skinHeight);
        const auto collapsed = StatusSlotRects(l, l.skinHeight - l.collapseDelta);
        for (int slot : {0, 1}) {
            EXPECT_EQ(collapsed[size_t(slot)].top, expanded[size_t(slot)].top - l.collapseDelta);
            EXPECT_LE(collapsed[size_t(slot)].bottom, l.skinHeight - l.collapseDelta);
        }
    }
}

TEST(SkinLayout, At96DpiTheLayoutIsTheSkinsOwn) {
    const MainWindowLayout l = MainWindowLayoutAt(96);
    const ButtonPlaces base;
    EXPECT_EQ(l.buttons.showHint, base.showHint);
    EXPECT_EQ(l.buttons.collapse, base.collapse);
    EXPECT_EQ(l.collapseDelta, kCollapseDelta);
    EXPECT_EQ(l.hintPanel, (EdgeRect{8, 11, 220, 188}));
    for (int h : {kSkinHeight, kSkinHeight - kCollapseDelta})
        EXPECT_EQ(StatusSlotRects(l, h), StatusSlotRects(kSkinWidth, h)) << h;
    // No density at all (a window system that answers 0) is 96.
    EXPECT_EQ(MainWindowLayoutAt(0).skinWidth, kSkinWidth);
}

TEST(SkinLayout, ScalingRoundsToTheNearestPixel) {
    struct Case {
        int length, dpi, scaled;
    } cases[] = {{227, 120, 284}, {1, 144, 2}, {3, 120, 4}, {2, 120, 3}, {-5, 144, -8}, {0, 288, 0},
                 {100, 0, 100}};
    for (const Case& c : cases) EXPECT_EQ(ScaleToDpi(c.length, c.dpi), c.scaled) << c.length << "@" << c.dpi;
}

}  // namespace
}  // namespace tk
