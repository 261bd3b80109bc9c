#include "imaging/area_memo.h"

#include <gtest/gtest.h>

#include "platform/sim/sim_platform.h"

namespace tk {
namespace {

class AreaMemoTest : public ::testing::Test {
protected:
    AreaMemoTest() {
        for (int y = 0; y < snapshot.Height(); ++y)
            for (int x = 0; x < snapshot.Width(); ++x)
                snapshot.SetPixel(x, y, RgbOf(uint8_t(x * 7), uint8_t(y * 5), uint8_t(x ^ y)));
    }
    std::optional<int> Recall(const Rect& r, int kind = 0) { return memo.Recall(source, game, r, kind); }
    void Keep(const Rect& r, int value, int kind = 0) { memo.Keep(source, game, r, kind, value); }

    sim::SimPlatform platform{300, 300};
    WindowId game = platform.AddWindow(Rect{10, 10, 109, 89});
    Bitmap snapshot{100, 80};
    PixelSource source{platform, snapshot};
    AreaMemo memo;
};

// The value comes back while every pixel of the area is unchanged, and
// not once any one of them changed; pixels next to it do not matter.
TEST_F(AreaMemoTest, RecallsOnlyWhileEveryPixelOfTheAreaIsUnchanged) {
    const Rect area{20, 30, 35, 41};
    struct Case {
        int x, y;
        bool inside;
    } cases[] = {{20, 30, true},  {35, 30, true},  {20, 41, true}, {35, 41, true}, {27, 36, true},
                 {19, 30, false}, {36, 41, false}, {20, 29, false}, {35, 42, false}};
    for (const Case& c : cases) {
        Keep(area, 17);
        ASSERT_EQ(Recall(area), 17);
        const ColorWord was = snapshot.Pixel(c.x, c.y);
        snapshot.SetPixel(c.x, c.y, was ^ 1);
        EXPECT_EQ(Recall(area).has_value(), !c.inside) << c.x << "," << c.y;
        snapshot.SetPixel(c.x, c.y, was);
        EXPECT_EQ(Recall(area), 17) << "restored " << c.x << "," << c.y;
    }
}

TEST_F(AreaMemoTest, KeepsEachAreaAndKindApart) {
    Keep({0, 0, 9, 9}, 1, 0);
    Keep({0, 0, 9, 9}, 2, 1);
    Keep({0, 0, 9, 8}, 3, 0);
    EXPECT_EQ(Recall({0, 0, 9, 9}, 0), 1);
    EXPECT_EQ(Recall({0, 0, 9, 9}, 1), 2);
    EXPECT_EQ(Recall({0, 0, 9, 8}, 0), 3);
    EXPECT_FALSE(Recall({1, 0, 9, 9}, 0));
    Keep({0, 0, 9, 9}, 4, 1);  // a new reading replaces the old one
    EXPECT_EQ(Recall({0, 0, 9, 9}, 1), 4);
    EXPECT_EQ(memo.Kept(), 3u);
    memo.Forget();
    EXPECT_FALSE(Recall({0, 0, 9, 9}, 0));
    EXPECT_EQ(memo.Kept(), 0u);
}

// The live screen changes under the program's feet, and an area reaching
// outside the snapshot is partly made up: neither is kept.
TEST_F(AreaMemoTest, NeverKeepsTheLiveScreenOrAreasBeyondTheSnapshot) {
    for (Rect r : {Rect{-1, 0, 5, 5}, Rect{0, -1, 5, 5}, Rect{90, 0, 100, 5}, Rect{0, 70, 5, 80}, Rect{5, 5, 4, 5}}) {
        Keep(r, 1);
        EXPECT_FALSE(Recall(r)) << r.left << "," << r.top << "," << r.right << "," << r.bottom;
    }
    memo.Keep(source, platform.DesktopWindow(), {0, 0, 5, 5}, 0, 1);
    EXPECT_FALSE(memo.Recall(source, platform.DesktopWindow(), {0, 0, 5, 5}, 0));
    EXPECT_EQ(memo.Kept(), 0u);
}

// A game moved about the screen brings new areas each time; the records
// stay bounded and the newest are the ones kept.
TEST_F(AreaMemoTest, KeepsAtMostABoundedNumberOfAreasTheNewestFirst) {
    const int n = int(AreaMemo::kMaxAreas) + 40;
    for (int i = 0; i < n; ++i) Keep({i % 90, i / 90, i % 90 + 3, i / 90 + 3}, i);
    EXPECT_EQ(memo.Kept(), AreaMemo::kMaxAreas);
    for (int i = n - int(AreaMemo::kMaxAreas); i < n; ++i)
        EXPECT_EQ(Recall({i % 90, i / 90, i % 90 + 3, i / 90 + 3}), i);
    EXPECT_FALSE(Recall({0, 0, 3, 3}));
}

}  // namespace
}  // namespace tk
