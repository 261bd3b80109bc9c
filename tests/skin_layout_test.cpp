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

TEST(SkinLayout, HighDpiWindowSizes) {
    struct Case {
        int dpiSum;
        bool resized;
        int width, height;
    } cases[] = {
        {192, false, 0, 0}, {193, false, 0, 0}, {194, true, 233, 387},
        {240, true, 233, 387}, {242, true, 233, 396}, {288, true, 233, 396},
        {290, true, 233, 455}, {384, true, 233, 455},
    };
    for (const Case& c : cases) {
        WindowSize size;
        EXPECT_EQ(HighDpiWindowSize(c.dpiSum, kSkinWidth, kSkinHeight, size), c.resized) << c.dpiSum;
        if (c.resized) {
            EXPECT_EQ(size.width, c.width) << c.dpiSum;
            EXPECT_EQ(size.height, c.height) << c.dpiSum;
        }
    }
}

}  // namespace
}  // namespace tk
