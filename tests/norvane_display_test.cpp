/*
 * Paints a hint panel into bitmaps and checks, pixel by pixel, what lies on the skin: an element's
 * picture or the game picture, and the gem that marks the hint. Most tests set a screen state,
 * show a list of action codes, paint, and compare two panels through the box in which they differ.
 * The display reads pictures, target and settings from the shared context, so a target and its
 * picture rectangle must be set before ShowHint, which turns them into hint points. Painting is
 * not neutral: it moves the blinking on, and tests use a second paint to get the same panel
 * without the gem.
 */
#include "ui/norvane_display.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>

#include "app/context.h"
#include "imaging/capture.h"
#include "platform/sim/sim_platform.h"
#include "tests/engine_fixtures.h"
#include "ui/hint_panel_layout.h"

namespace tk {
namespace {

using test::StateWith;

constexpr ColorWord kWhite = RgbOf(255, 255, 255);
constexpr int kElementWidth = 30, kElementHeight = 20;

// Blue grows with the index, 27 for element 3, so the pictures differ from each other, and red 0
// keeps them from being white, which is drawn as transparent.
ColorWord ElementColour(size_t i) { return RgbOf(0, 200, uint8_t(9 * i)); }

// The box of pixels in which two pictures of one size differ; an empty
// rectangle when they are equal.
Rect DiffBox(const Bitmap& a, const Bitmap& b) {
    // Starts inside out so that the first differing pixel sets all four sides. The sides are
    // inclusive: one differing pixel at (4, 5) gives {4, 5, 4, 5}.
    Rect box{a.Width(), a.Height(), -1, -1};
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y)) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x);
                box.bottom = std::max(box.bottom, y);
            }
    // A right side still at -1 means that no pixel differed.
    return box.right < 0 ? Rect{} : box;
}

Rect Moved(const Rect& r, Point by) {
    return {r.left + by.x, r.top + by.y, r.right + by.x, r.bottom + by.y};
}

class NorvaneDisplayTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared: the context needs the platform, and the
    // display needs parts of the context.
    sim::SimPlatform platform{1, 1};
    Context ctx{platform};
    NorvaneDisplay display{ctx.pictures, ctx.play, ctx.settings};
    Bitmap skin, gem;
    Rect gemBox;  // the gem's non-white pixels within its picture
    int repaints = 0;

    void SetUp() override {
        ASSERT_TRUE(LoadResourceBitmap(156, skin));
        ASSERT_TRUE(LoadResourceBitmap(158, gem));
        // Comparing the gem with an all-white picture of its size yields the bounds of what is
        // visible of it.
        Bitmap white(gem.Width(), gem.Height());
        white.Fill(kWhite);
        gemBox = DiffBox(gem, white);
        for (size_t i = 0; i < kScreenStateLength; ++i) {
            Bitmap& e = ctx.pictures.ElementImages[i];
            e = Bitmap(kElementWidth, kElementHeight);
            e.Fill(ElementColour(i));
        }
        ctx.settings.alwaysHint = true;
        display.onInvalidate = [this](const std::optional<Rect>&) { ++repaints; };
    }

    Bitmap Paint() { return display.Paint(kHintPanelWidth, kHintPanelHeight); }
    // The panel with nothing on it but the skin.
    Bitmap Background() const {
        Bitmap b;
        // The ends are inclusive, hence the - 1. (8, 11) is the place on the skin where the panel
        // sits until SetSkinOffset changes it.
        CopyBitmapArea(skin, 8, 11, 8 + kHintPanelWidth - 1, 11 + kHintPanelHeight - 1, b);
        return b;
    }
    Rect ElementBox(size_t i) const {
        Point p = display.elementPos()[i];
        // Inclusive box: element 3 at (60, 80) covers {60, 80, 89, 99}.
        return {p.x, p.y, p.x + kElementWidth - 1, p.y + kElementHeight - 1};
    }
    void SetTarget(Point p) {
        ctx.play.targetX = p.x;
        ctx.play.targetY = p.y;
    }
    void SetDisplayPicture(int w, int h, ColorWord c) {
        ctx.pictures.DisplayPicture = Bitmap(w, h);
        ctx.pictures.DisplayPicture.Fill(c);
        // The rectangle is inclusive as well, so a width of 100 ends at 99.
        ctx.pictures.DisplayPictureRect = {0, 0, w - 1, h - 1};
    }
};

TEST_F(NorvaneDisplayTest, WithoutAStateThePanelIsTheSkinCutOutAtItsPlace) {
    display.ShowHint({3});
    EXPECT_EQ(Paint(), Background());
    // With no state set, a paint neither counts towards the blinking nor flips its phase.
    EXPECT_EQ(display.paintsSinceHint(), 0);
    EXPECT_FALSE(display.blinkPhase());

    // A panel reaching past the skin's right edge shows black there.
    Bitmap wide = display.Paint(220, 180);
    // The skin is 227 pixels wide. Panel column 218 shows its last column, 8 + 218 = 226, and
    // column 219 lies beyond it.
    EXPECT_EQ(wide.Pixel(218, 100), skin.Pixel(226, 111));
    EXPECT_EQ(wide.Pixel(219, 100), RgbOf(0, 0, 0));

    // A panel placed elsewhere on the skin shows the skin from there.
    display.SetSkinOffset({10, 20});
    Bitmap moved = Paint();
    EXPECT_EQ(moved.Pixel(0, 0), skin.Pixel(10, 20));
    EXPECT_EQ(moved.Pixel(150, 170), skin.Pixel(160, 190));
}

TEST_F(NorvaneDisplayTest, ElementThreeWithItsGemAtThePointsOfTheLayout) {
    display.SetScreenState(StateWith({3, 5, 20}));
    display.ShowHint({3});
    EXPECT_EQ(display.hintPoints()[0], (Point{60, 80}));
    Bitmap withGem = Paint();
    // Takes only the hint away; the screen state and its element stay.
    display.ShowHint({});
    Bitmap withoutGem = Paint();

    EXPECT_EQ(DiffBox(withoutGem, Background()), (Rect{60, 80, 89, 99}));
    // The gem picture's corner goes 12 pixels left of and above the hint point: 60 - 12 = 48 and
    // 80 - 12 = 68.
    EXPECT_EQ(DiffBox(withGem, withoutGem), Moved(gemBox, {48, 68}));
}

TEST_F(NorvaneDisplayTest, ElementPictureIsDrawnWithWhiteTransparent) {
    Bitmap& e = ctx.pictures.ElementImages[3];
    e.FillRect({0, 0, kElementWidth - 1, 4}, kWhite);  // top five rows white
    display.SetScreenState(StateWith({3}));
    display.ShowHint({});
    // The five white rows let the skin through, so the difference begins at 80 + 5 = 85.
    EXPECT_EQ(DiffBox(Paint(), Background()), (Rect{60, 85, 89, 99}));
}

TEST_F(NorvaneDisplayTest, ChoosesTheElementOrGamePictureTheStateCallsFor) {
    // A picture that fits the box is drawn at its own size from (1, 6), so 100 x 50 pixels end at
    // (100, 55).
    const Rect kGamePicture{1, 6, 100, 55};
    struct Case {
        const char* name;
        std::initializer_list<int> state;
        ActionList hint;
        int shown;  // element drawn, or -1 for the game picture
    };
    // In these cases an element up to 16 is drawn as soon as the state shows it. Bars 17 and 18
    // need to be both shown and named by the hint, and anything later leaves the game picture in
    // place.
    const Case cases[] = {
        {"first element shown wins", {3, 17}, {17}, 3},
        {"button without a hint", {5}, {}, 5},
        {"play again", {16, 18}, {18}, 16},
        {"finish bar named by the hint", {17}, {17}, 17},
        {"finish bar not hinted", {17}, {}, -1},
        {"draw-again bar named by the hint", {17, 18}, {18}, 18},
        {"hint names a bar not shown", {17}, {18}, -1},
        {"only elements after 18", {20, 21}, {20}, -1},
        {"solver's point", {19, 21}, {25}, -1},
    };
    SetDisplayPicture(100, 50, RgbOf(200, 100, 0));
    // Gives code 25 a point to resolve to, so that case is tested with a real hint.
    SetTarget({40, 30});
    for (const Case& c : cases) {
        display.SetScreenState(StateWith(c.state));
        display.ShowHint(c.hint);
        Paint();
        Bitmap panel = Paint();  // the second paint blinks the gem away
        Rect expected = c.shown < 0 ? kGamePicture : ElementBox(size_t(c.shown));
        EXPECT_EQ(DiffBox(panel, Background()), expected) << c.name;
    }
}

TEST_F(NorvaneDisplayTest, SolverPointIsMappedWhereThePaintDrawsThatGamePixel) {
    // A 420 x 320 game picture of 2 x 2 blocks, each block its own colour,
    // squeezed into the 210 x 160 box: one block per panel pixel.
    Bitmap& picture = ctx.pictures.DisplayPicture;
    picture = Bitmap(420, 320);
    for (int y = 0; y < 320; ++y)
        for (int x = 0; x < 420; ++x) picture.SetPixel(x, y, RgbOf(uint8_t(x / 2), uint8_t(y / 2), 77));
    // The picture's place in the game's own coordinates, inclusive: 100 to 519 is 420 wide and 200
    // to 519 is 320 high.
    ctx.pictures.DisplayPictureRect = {100, 200, 519, 519};
    SetTarget({310, 360});

    display.SetScreenState(StateWith({19}));
    display.ShowHint({25});
    // The point is taken relative to the picture, halved like the picture, and moved to the box's
    // corner: (310 - 100) / 2 + 1 = 106 and (360 - 200) / 2 + 6 = 86.
    EXPECT_EQ(display.hintPoints()[0], (Point{106, 86}));
    Bitmap withGem = Paint();
    Bitmap withoutGem = Paint();
    EXPECT_EQ(DiffBox(withGem, withoutGem), Moved(gemBox, {94, 74}));

    int wrong = 0;
    for (int j = 0; j < 160; ++j)
        for (int i = 0; i < 210; ++i)
            wrong += withoutGem.Pixel(1 + i, 6 + j) != RgbOf(uint8_t(i), uint8_t(j), 77);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(withoutGem.Pixel(106, 86), picture.Pixel(310 - 100, 360 - 200));
}

TEST_F(NorvaneDisplayTest, CodesThatNameNoPointLeaveTheHintEmpty) {
    struct Case {
        const char* name;
        ActionList list;
        Point target;
        Rect pictureRect;
    };
    const Rect someRect{0, 0, 99, 49};
    const Case cases[] = {
        {"empty list", {}, {5, 5}, someRect},
        {"no solver point", {25}, kNoPoint, someRect},
        {"no game picture yet", {25}, {5, 5}, Rect{}},
        {"code past the elements", {26}, {5, 5}, someRect},
        {"negative code", {-1}, {5, 5}, someRect},
    };
    for (const Case& c : cases) {
        // Starts each case from a hint that has a point, so an empty result proves the new list
        // cleared it.
        display.ShowHint({3});
        SetTarget(c.target);
        ctx.pictures.DisplayPictureRect = c.pictureRect;
        display.ShowHint(c.list);
        for (Point p : display.hintPoints()) EXPECT_EQ(p, kNoPoint) << c.name;
    }
    // Only the first code counts.
    display.ShowHint({-1, 3});
    EXPECT_EQ(display.hintPoints()[0], kNoPoint);
    // Code 0 is a real element, not a sign for no hint.
    display.ShowHint({0, 3});
    EXPECT_EQ(display.hintPoints()[0], (Point{60, 60}));
}

TEST_F(NorvaneDisplayTest, AlwaysHintBlinksOnOddPaintsAndClearsAtTheSeventh) {
    display.SetScreenState(StateWith({3}));
    display.ShowHint({3});
    // Comes from a separate display without a hint, since painting with the tested one would use
    // up one of its paints.
    const Bitmap plain = [&] {
        NorvaneDisplay other(ctx.pictures, ctx.play, ctx.settings);
        other.SetScreenState(StateWith({3}));
        return other.Paint(kHintPanelWidth, kHintPanelHeight);
    }();
    // The seventh paint still draws the gem and then drops its point. That is why the ninth shows
    // nothing although it is odd.
    const bool drawn[] = {true, false, true, false, true, false, true, false, false};
    for (int paint = 1; paint <= 9; ++paint) {
        Bitmap panel = Paint();
        EXPECT_EQ(DiffBox(panel, plain) == Moved(gemBox, {48, 68}), drawn[paint - 1]) << paint;
        EXPECT_EQ(display.hintPoints()[0], (paint < 7 ? Point{60, 80} : kNoPoint)) << paint;
    }
}

TEST_F(NorvaneDisplayTest, WithoutAlwaysHintTheGemShowsForOnePaint) {
    ctx.settings.alwaysHint = false;
    display.SetScreenState(StateWith({3}));
    display.ShowHint({3});
    Bitmap first = Paint();
    // The point is dropped within the very paint that drew it.
    EXPECT_EQ(display.hintPoints()[0], kNoPoint);
    Bitmap second = Paint();
    EXPECT_EQ(DiffBox(first, second), Moved(gemBox, {48, 68}));
    EXPECT_EQ(DiffBox(second, Background()), ElementBox(3));
}

TEST_F(NorvaneDisplayTest, OnlyAChangedHintRestartsTheBlinking) {
    struct Case {
        const char* name;
        ActionList first, second;
        bool restarts;
    };
    // What is compared is the point, not the code: 3 and 4 share a point, so changing between them
    // keeps the phase.
    const Case cases[] = {
        {"same element", {3}, {3}, false},
        {"another element at the same point", {3}, {4}, false},
        {"same solver point", {25}, {25}, false},
        {"element at another point", {3}, {0}, true},
        {"hint taken away", {3}, {}, true},
    };
    ctx.pictures.DisplayPictureRect = {0, 0, 99, 99};
    SetTarget({10, 10});
    for (const Case& c : cases) {
        NorvaneDisplay fresh(ctx.pictures, ctx.play, ctx.settings);
        fresh.SetScreenState(StateWith({3}));
        fresh.ShowHint(c.first);
        fresh.Paint(kHintPanelWidth, kHintPanelHeight);
        ASSERT_TRUE(fresh.blinkPhase()) << c.name;
        fresh.ShowHint(c.second);
        EXPECT_EQ(fresh.blinkPhase(), !c.restarts) << c.name;
        // The count of paints starts again in either case, so a repeated hint gets its full run of
        // paints.
        EXPECT_EQ(fresh.paintsSinceHint(), 0) << c.name;
    }
}

TEST_F(NorvaneDisplayTest, EveryStateAndHintAsksForARepaint) {
    display.SetScreenState(StateWith({3}));
    display.ShowHint({});
    display.ShowHint({3});
    // One for the state and one for each of the two hints, even the empty one.
    EXPECT_EQ(repaints, 3);
    Paint();
    EXPECT_EQ(repaints, 3);  // painting itself asks for nothing
}

TEST_F(NorvaneDisplayTest, StateTooShortForThePainterIsRefused) {
    display.SetScreenState(StateWith({3}));
    // The painter needs entries 0 to 18, so 19 characters is the shortest state accepted, apart
    // from the empty one that stands for no state.
    EXPECT_THROW(display.SetScreenState(std::string(18, '.')), std::invalid_argument);
    // A refused state leaves the earlier one in force.
    EXPECT_EQ(display.screenState(), StateWith({3}));
    EXPECT_NO_THROW(display.SetScreenState(std::string(19, '.')));
    EXPECT_NO_THROW(display.SetScreenState(""));
}

}  // namespace
}  // namespace tk
