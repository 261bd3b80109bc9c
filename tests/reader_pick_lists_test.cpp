/*
 * Draws small pictures and coloured dots onto a snapshot of the game, runs one reading pass and
 * checks which points the reader offers for picking. PasteTiles returns the centres a test should
 * expect, so they can be compared with PickList or ColorPickList directly. The panel lists are
 * read only after OpenPanel has drawn its picture, and once such a list is found position 6 no
 * longer shows. A list left by an earlier pass must be replaced or emptied by the next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/reading_pass_fixture.h"

namespace tk {
namespace {

using test::ReadingPassTest;

class PickListsTest : public ReadingPassTest {
protected:
    // The centres of 19×19 tiles pasted at these top-left offsets.
    std::vector<Point> PasteTiles(int id, const std::vector<Point>& topLefts) {
        std::vector<Point> centres;
        for (Point p : topLefts) {
            EXPECT_TRUE(snap_.Paste(id, p.x, p.y));
            // A 19-pixel tile covers offsets 0 to 18, so its middle pixel is 9 in from the corner:
            // a tile at {90, 320} gives {99, 329} from the origin.
            centres.push_back(At(p.x + 9, p.y + 9));
        }
        return centres;
    }
    void OpenPanel() { snap_.Paste(206, 655, -20); }
};

TEST_F(PickListsTest, BoxRowsTakeTheLowestRowWithTiles) {
    // Second and third rows from the bottom; the bottom row is empty.
    PasteTiles(211, {{150, 260}, {300, 270}});
    // Pasted out of order and 10 pixels uneven in height, yet they must come back as one row from
    // left to right: 90, 200, 350.
    auto second = PasteTiles(211, {{350, 330}, {90, 320}, {200, 330}});
    EXPECT_EQ(Shown(Read(ScreenKind::kPyramid)), "");
    EXPECT_EQ(ctx_.reader.PickList, (std::vector<Point>{second[1], second[2], second[0]}));
    EXPECT_EQ(ctx_.pictures.DisplayPictureRect, At(kBoxPickDisplay));
    EXPECT_EQ(ctx_.pictures.DisplayPicture.Width(), 528);
}

TEST_F(PickListsTest, BoxRowsWithoutTilesKeepTheDisplayPicture) {
    // The 3-pixel width marks this picture, so finding it again after the pass shows the picture
    // was left alone.
    ctx_.pictures.DisplayPicture = Bitmap(3, 3);
    ctx_.reader.PickList = {Point{1, 1}};
    Read(ScreenKind::kPyramid);
    EXPECT_TRUE(ctx_.reader.PickList.empty());
    EXPECT_EQ(ctx_.pictures.DisplayPicture.Width(), 3);
    // Another kind empties a list left from the box screen.
    PasteTiles(211, {{100, 400}});
    Read(ScreenKind::kPyramid);
    ASSERT_EQ(ctx_.reader.PickList.size(), 1u);
    Read(ScreenKind::kDialog);
    EXPECT_TRUE(ctx_.reader.PickList.empty());
}

TEST_F(PickListsTest, TilePanelPicksTilesInsteadOfTheCross) {
    OpenPanel();
    snap_.Paste(216, 166, 112);
    auto tiles = PasteTiles(217, {{120, 345}, {300, 345}});
    EXPECT_EQ(Shown(Read(ScreenKind::kDialog)), "22");
    EXPECT_EQ(ctx_.reader.ColorPickList, tiles);
    EXPECT_EQ(ctx_.pictures.DisplayPictureRect, At(kTilePanelDisplay));
}

TEST_F(PickListsTest, TilePanelWithoutTilesLeavesTheCross) {
    OpenPanel();
    snap_.Paste(216, 166, 112);
    ctx_.reader.ColorPickList = {Point{1, 1}};
    EXPECT_EQ(Shown(Read(ScreenKind::kDialog)), "6 22");
    EXPECT_TRUE(ctx_.reader.ColorPickList.empty());
}

TEST_F(PickListsTest, PanelChoiceListsEveryPanel) {
    OpenPanel();
    snap_.Paste(214, 357, 226);
    for (int left : {200, 250, 300}) snap_.Paste(215, left, 390);
    EXPECT_EQ(Shown(Read(ScreenKind::kDialog)), "20");
    // Each point lies 21 right of and 20 below its picture's corner: 200, 390 gives 221, 410.
    EXPECT_EQ(ctx_.reader.ColorPickList,
              (std::vector<Point>{At(221, 410), At(271, 410), At(321, 410)}));
    EXPECT_EQ(ctx_.pictures.DisplayPictureRect, At(kPanelChoiceDisplay));
}

TEST_F(PickListsTest, ColourBoxesSkipTakenOnes) {
    OpenPanel();
    // Five dots leave a box free and six take it, so boxes 0, 3 and 5 remain.
    snap_.Dots(kColourBoxes[0], 0x77FF53, 5);  // still free
    snap_.Dots(kColourBoxes[1], 0x77FF53, 6);
    snap_.Dots(kColourBoxes[2], 0xFC7F25, 6);
    snap_.Dots(kColourBoxes[4], 0xFF64D8, 6);
    EXPECT_EQ(Shown(Read(ScreenKind::kDialog)), "");
    EXPECT_EQ(ctx_.reader.ColorPickList,
              (std::vector<Point>{CentreOf(At(kColourBoxes[0])), CentreOf(At(kColourBoxes[3])),
                                  CentreOf(At(kColourBoxes[5]))}));
    EXPECT_EQ(ctx_.pictures.DisplayPictureRect, At(kColourBoxDisplay));
}

TEST_F(PickListsTest, OneGreenPixelMeansTheColourBoxesAreNotUp) {
    OpenPanel();
    snap_.Dots(kColourBoxGreenArea, 0x01ED00, 1);
    ctx_.reader.ColorPickList = {Point{1, 1}};
    EXPECT_EQ(Shown(Read(ScreenKind::kDialog)), "6");
    EXPECT_TRUE(ctx_.reader.ColorPickList.empty());
    EXPECT_TRUE(ctx_.pictures.DisplayPicture.Empty());
}

}  // namespace
}  // namespace tk
