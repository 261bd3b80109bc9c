#include "app/window_place_keeper.h"

#include <gtest/gtest.h>

#include <string>

#include "settings/settings.h"
#include "tests/settings_files.h"

namespace tk {
namespace {

// One 1920 x 1080 monitor, its task bar 40 pixels high at the bottom.
const std::vector<MonitorArea> kOne{{Rect{0, 0, 1919, 1079}, Rect{0, 0, 1919, 1039}, true}};
constexpr int kWidth = 240, kHeight = 380;

class WindowPlaceKeeperTest : public test::SettingsFilesTest {
protected:
    WindowPlaceKeeper keeper{platform};
};

// The window is made at 0,0: the first choice starts from the place the
// file keeps, every later one from where the window is.
TEST_F(WindowPlaceKeeperTest, TheFirstChoiceStartsFromTheStoredPlaceLaterOnesFromTheWindow) {
    mem->files_[ini] = "[WINDOW]\r\nLeft=2600\r\nTop=300\r\n";
    keeper.Load(true);
    EXPECT_EQ(keeper.Choose(kWidth, kHeight, Point{0, 0}, kOne, std::nullopt), (Point{1680, 300}));
    EXPECT_EQ(keeper.Choose(kWidth, kHeight, Point{500, 200}, kOne, std::nullopt), (Point{500, 200}));
    EXPECT_EQ(keeper.Choose(kWidth, kHeight, Point{-900, 200}, kOne, std::nullopt), (Point{0, 200}));
}

// A first start opens at the right edge before the browser is known; once
// it is, beside it, once, and never after the user moved the window or
// when a place was kept.
TEST_F(WindowPlaceKeeperTest, AFirstStartGoesBesideTheBrowserOnceItIsKnown) {
    const Rect browser{0, 0, 899, 799};
    struct Case {
        const char* file;
        bool userMoves;
        std::optional<Point> beside;
    } cases[] = {
        {"", false, Point{900, 0}},
        {"", true, std::nullopt},
        {"[WINDOW]\r\nLeft=100\r\nTop=50\r\n", false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.userMoves ? " moved" : ""));
        mem->files_[ini] = c.file;
        WindowPlaceKeeper k{platform};
        k.Load(true);
        const Point opened = k.Choose(kWidth, kHeight, Point{0, 0}, kOne, std::nullopt);
        if (c.userMoves) k.Moved(Point{opened.x - 300, opened.y + 10}, false);
        EXPECT_EQ(k.ChooseBesideBrowser(kWidth, kHeight, kOne, browser), c.beside);
        EXPECT_EQ(k.ChooseBesideBrowser(kWidth, kHeight, kOne, browser), std::nullopt) << "once only";
    }
}

TEST_F(WindowPlaceKeeperTest, OnlyAChangedNormalPlaceIsWrittenOncePerKeep) {
    mem->files_[ini] = "; mine\r\n[WINDOW]\r\nLeft=100\r\nTop=50\r\n";
    keeper.Load(true);
    keeper.Choose(kWidth, kHeight, Point{0, 0}, kOne, std::nullopt);
    ASSERT_TRUE(keeper.Keep());
    EXPECT_EQ(mem->writes, 0) << "the place the file holds";

    // A drag: many moves, one write when it ends.
    for (int x = 110; x <= 300; x += 10) keeper.Moved(Point{x, 60}, false);
    ASSERT_TRUE(keeper.Keep());
    ASSERT_TRUE(keeper.Keep());
    EXPECT_EQ(mem->writes, 1);
    EXPECT_EQ(LoadWindowPlace(platform), (Point{300, 60}));

    // Minimised (and hidden to the tray): the place stays the normal one.
    keeper.Moved(Point{-32000, -32000}, true);
    ASSERT_TRUE(keeper.Keep());
    EXPECT_EQ(mem->writes, 1);
    EXPECT_EQ(LoadWindowPlace(platform), (Point{300, 60}));
    EXPECT_EQ(mem->files_[ini].rfind("; mine\r\n", 0), 0u);
}

TEST_F(WindowPlaceKeeperTest, SettingsUnreadableAtStartAreNeverWritten) {
    const std::string mine = "[WINDOW]\r\nLeft=100\r\nTop=50\r\n";
    mem->files_[ini] = mine;
    keeper.Load(false);
    EXPECT_EQ(keeper.Choose(kWidth, kHeight, Point{0, 0}, kOne, std::nullopt), (Point{1680, 0}))
        << "no place read: as on a first start";
    keeper.Moved(Point{400, 400}, false);
    EXPECT_TRUE(keeper.Keep());
    EXPECT_EQ(mem->writes, 0);
    EXPECT_EQ(mem->files_[ini], mine);
}

TEST_F(WindowPlaceKeeperTest, AFailedWriteIsTriedAgainAtTheNextKeep) {
    mem->files_[ini] = "[WINDOW]\r\nLeft=100\r\nTop=50\r\n";
    keeper.Load(true);
    mem->SetReadOnly(ini, true);
    keeper.Moved(Point{400, 300}, false);
    EXPECT_FALSE(keeper.Keep());
    mem->SetReadOnly(ini, false);
    EXPECT_TRUE(keeper.Keep());
    EXPECT_EQ(LoadWindowPlace(platform), (Point{400, 300}));
}

}  // namespace
}  // namespace tk
