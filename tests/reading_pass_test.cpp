/*
 * Runs the reading pass over drawn snapshots and checks the 26-place result string, the detector
 * rectangles and the pictures kept of found elements. Read stores the capture, sets the kind and
 * origin, places the rectangles afresh unless told not to, and then reads. A hit on a site button
 * narrows its rectangle, and the narrow one stays in force until the rectangles are placed again.
 * Results and element images can outlive a pass as well, so several tests plant marker values and
 * look for them afterwards.
 */
#include <gtest/gtest.h>

#include "imaging/capture.h"
#include "tests/reading_pass_fixture.h"

namespace tk {
namespace {

using test::ReadingPassTest;

TEST_F(ReadingPassTest, PlacesDetectorRectsFromTheOrigin) {
    screen_.Locator().SetGameOriginForTest(Point{650, 120});
    screen_.Reader().SetDetectorRectForTest(24, Rect{1, 2, 3, 4});
    screen_.Reader().PlaceDetectorRects();
    // Offsets are added to the origin {650, 120}: rectangle 0 starts at 650 + 112, 120 - 28. A
    // rectangle may lie left of the origin, as 12 does at 650 - 609.
    EXPECT_EQ(screen_.Reader().DetectorRects()[0], (Rect{762, 92, 867, 116}));
    EXPECT_EQ(screen_.Reader().DetectorRects()[12], (Rect{41, 60, 467, 303}));
    EXPECT_EQ(screen_.Reader().DetectorRects()[23], (Rect{1190, 197, 1214, 222}));
    // Rectangles 24 and 25 don't follow the origin; they get a fixed value, which overwrites the
    // {1, 2, 3, 4} set above.
    EXPECT_EQ(screen_.Reader().DetectorRects()[24], (Rect{0, 10, 0, 10}));
    EXPECT_EQ(screen_.Reader().DetectorRects()[25], (Rect{0, 10, 0, 10}));
    EXPECT_EQ(ctx_.reader.BoardCentre, (Point{949, 450}));
}

TEST_F(ReadingPassTest, HeldButtonKeepsThePreviousResult) {
    // Before any full pass the held button gives the blank.
    EXPECT_EQ(screen_.ReadLocatedScreen(true), std::string(26, '.'));
    snap_.Paste(3011, 129, 326);
    ASSERT_EQ(Shown(Read(ScreenKind::kDialog)), "3");
    ctx_.reader.PickList = {Point{1, 1}};
    snap_ = test::GameSnapshot();
    ctx_.storedCapture = snap_.Picture();
    // The capture is blank by now, so the 3 can only come from the remembered result.
    EXPECT_EQ(Shown(screen_.ReadLocatedScreen(true)), "3");
    EXPECT_EQ(ctx_.reader.PickList.size(), 1u);  // nothing was read
    EXPECT_EQ(Shown(screen_.ReadLocatedScreen(false)), "");
}

TEST_F(ReadingPassTest, KindsWithoutDetectorsShowNothingAndEmptyTheLists) {
    snap_.Paste(3011, 129, 326);
    snap_.Paste(175, 145, 1);
    for (ScreenKind kind : {ScreenKind::kIntro, ScreenKind::kSiteLoading}) {
        // The lists and the pending flag are filled again for each kind, since the pass before
        // should have cleared them. These kinds drop a pending card reset, whereas a play pass
        // keeps it.
        ctx_.reader.PickList = {Point{1, 1}};
        ctx_.reader.ColorPickList = {Point{1, 1}};
        ctx_.reader.Board.resize(42);
        ctx_.reader.Goals.resize(12);
        ctx_.reader.ClaimPoints = {Point{1, 1}};
        ctx_.play.cardResetPending = true;
        EXPECT_EQ(Read(kind), std::string(26, '.')) << int(kind);
        EXPECT_TRUE(ctx_.reader.PickList.empty());
        EXPECT_TRUE(ctx_.reader.ColorPickList.empty());
        EXPECT_TRUE(ctx_.reader.Board.empty());
        EXPECT_TRUE(ctx_.reader.Goals.empty());
        EXPECT_TRUE(ctx_.reader.ClaimPoints.empty());
        EXPECT_FALSE(ctx_.play.cardResetPending);
        EXPECT_TRUE(ctx_.pictures.DisplayPicture.Empty());
    }
}

// The site's buttons between games: each moves its rectangle to the box
// around the hit; the CONTINUE GAME slices put it 20 pixels further left.
TEST_F(ReadingPassTest, SiteButtonsMoveTheirRectangles) {
    struct Case {
        int button, left, top, position;
        Point hit;          // from the origin
        // The box reaches 70 pixels to each side of the hit and 15 up and down: {-394, 400} gives
        // {-464, 385, -324, 415}. For 3003 the left edge is -380 - 70 - 20 = -470.
        OriginRect moved;   // from the origin
    } cases[] = {
        {3001, -464, 385, 1, {-394, 400}, {-464, 385, -324, 415}},
        {3002, -464, 385, 1, {-394, 399}, {-464, 384, -324, 414}},
        {3003, -466, 45, 12, {-380, 60}, {-470, 45, -330, 75}},
        {3005, -466, 45, 12, {-396, 60}, {-466, 45, -326, 75}},
    };
    for (const Case& c : cases) {
        snap_ = test::GameSnapshot();
        ASSERT_TRUE(snap_.Paste(c.button, c.left, c.top));
        ScreenState s = Read(ScreenKind::kSiteInterstitial);
        EXPECT_EQ(Shown(s), std::to_string(c.position)) << c.button;
        EXPECT_EQ(screen_.Reader().DetectorRects()[size_t(c.position)], At(c.moved)) << c.button;
        // The image is taken from the moved rectangle.
        Bitmap expected;
        const Rect m = At(c.moved);
        CopyBitmapArea(snap_.Picture(), m.left, m.top, m.right, m.bottom, expected);
        EXPECT_EQ(ctx_.pictures.ElementImages[size_t(c.position)], expected) << c.button;
        // Emptied so that the next case at the same position, 3002 after 3001 or 3005 after 3003,
        // has to fill it itself.
        ctx_.pictures.ElementImages[size_t(c.position)] = Bitmap();
    }
}

TEST_F(ReadingPassTest, MovedButtonIsSearchedOnlyInItsBoxAndRecapturedOnANewHit) {
    snap_.Paste(3001, -464, 385);
    Read(ScreenKind::kSiteInterstitial);
    const Rect moved = screen_.Reader().DetectorRects()[1];
    // The button moves within the area discovery gave: the next pass
    // without placement looks only in the box, and misses it.
    snap_ = test::GameSnapshot();
    snap_.Paste(3001, -400, 420);
    // The box ends 415 below the origin and the button now starts at 420, so it can't be seen
    // there.
    EXPECT_EQ(Shown(Read(ScreenKind::kSiteInterstitial, false)), "");
    EXPECT_EQ(screen_.Reader().DetectorRects()[1], moved);
    // Placed again, it is found, and the stale image is replaced.
    ctx_.pictures.ElementImages[1] = Bitmap(2, 2);
    EXPECT_EQ(Shown(Read(ScreenKind::kSiteInterstitial)), "1");
    // Both edges belong to the rectangle: 70 + 1 + 70 = 141.
    EXPECT_EQ(ctx_.pictures.ElementImages[1].Width(), 141);
}

TEST_F(ReadingPassTest, DialogButtonsAreToldApartByPlace) {
    struct Case {
        std::vector<std::array<int, 3>> buttons;  // picture, left, top
        std::string shown;
    } cases[] = {
        {{{3011, 129, 326}}, "3"},
        {{{3014, 126, 356}}, "8"},
        {{{3015, 127, 376}}, "5"},
        {{{3016, 128, 376}}, "5"},
        {{{3017, 224, 355}, {3019, 223, 375}}, "7 11"},
        {{{3022, 224, 395}}, "9"},
        {{{3023, 223, 408}}, "16"},
        {{{3024, 223, 408}}, "16"},
    };
    for (const Case& c : cases) {
        snap_ = test::GameSnapshot();
        for (const auto& b : c.buttons) ASSERT_TRUE(snap_.Paste(b[0], b[1], b[2]));
        EXPECT_EQ(Shown(Read(ScreenKind::kDialog)), c.shown) << c.buttons[0][0];
        // Rectangles 10 and 16 coincide, so place alone can't separate these two positions; 3023
        // and 3024 must show 16 and not 10.
        EXPECT_EQ(screen_.Reader().DetectorRects()[16], screen_.Reader().DetectorRects()[10]);
    }
}

TEST_F(ReadingPassTest, PanelElementsAreSearchedOnlyWithTheCloseCross) {
    snap_.Paste(216, 166, 112);
    snap_.Paste(214, 357, 226);
    ctx_.reader.ColorPickList = {Point{1, 1}};
    // Picture 206 is absent, and without it neither 214 nor 216 shows, though both are drawn.
    EXPECT_EQ(Shown(Read(ScreenKind::kDialog)), "");
    EXPECT_TRUE(ctx_.reader.ColorPickList.empty());
    // Kind 5 never looks for them either.
    EXPECT_EQ(Shown(Read(ScreenKind::kPlay)), "");
}

TEST_F(ReadingPassTest, SideBarFallsBackToColours) {
    const OriginRect area = kSideBarColourArea;
    struct Case {
        int grey, yellow;
        bool shown;
    } cases[] = {{3, 0, true}, {2, 0, false}, {2, 2, false}, {0, 3, true}, {0, 0, false}};
    // Three dots of either colour are enough, but the colours aren't added together: two grey and
    // two yellow stay hidden.
    for (const Case& c : cases) {
        snap_ = test::GameSnapshot();
        snap_.Dots(area, 0xEFEFEF, c.grey);
        snap_.Dots({area.left, area.top + 4, area.right, area.bottom}, 0xF5D300, c.yellow);
        EXPECT_EQ(Read(ScreenKind::kPlay)[18], c.shown ? 'X' : '.')
            << c.grey << " grey, " << c.yellow << " yellow";
    }
    snap_ = test::GameSnapshot();
    // No dots are drawn here, so the picture alone must be enough.
    snap_.Paste(176, 145, 1);
    EXPECT_EQ(Read(ScreenKind::kPlay)[18], 'X');
}

TEST_F(ReadingPassTest, PlayScreenElements) {
    snap_.Paste(229, 442, 238);
    snap_.Paste(189, 546, 80);
    snap_.Fill({551, 509, 660, 538}, 0xD9A21E);
    // Pasted after the coloured ground, which would cover it if filled later.
    snap_.Paste(222, 558, 512);
    snap_.Paste(175, 145, 1);
    EXPECT_EQ(Shown(Read(ScreenKind::kPlay)), "2 17 18 23");
}

TEST_F(ReadingPassTest, ElementImagesAreThoseOfTheFirstSighting) {
    snap_.Paste(3011, 129, 326);
    Read(ScreenKind::kDialog);
    const Bitmap first = ctx_.pictures.ElementImages[3];
    const Rect r = screen_.Reader().DetectorRects()[3];
    ASSERT_EQ(first.Width(), r.Width());
    ASSERT_EQ(first.Height(), r.Height());
    // The corner lies inside the rectangle, so a second capture would pick up this pixel and
    // differ from the first.
    snap_.Picture().SetPixel(r.left, r.top, Rgb(0x123456));
    Read(ScreenKind::kDialog);
    EXPECT_EQ(ctx_.pictures.ElementImages[3], first);
    for (size_t i = 0; i < 26; ++i)
        if (i != 3) {
            EXPECT_TRUE(ctx_.pictures.ElementImages[i].Empty()) << i;
        }
}

}  // namespace
}  // namespace tk
