/*
 * Draws balls, cards and goals onto an empty play screen and checks the numbers and claim points
 * read from them. Some tests run a whole pass through Read and look at Board, Goals and
 * ClaimPoints; others store the snapshot as the capture and call the single-field readers
 * directly. Either way the drawing must be finished before the capture is stored, since that
 * picture is what gets read. The single-field readers give 0 for blank and 99 for wild or
 * unreadable print, while the lists carry wild and daubed entries as flags.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/reading_pass_fixture.h"

namespace tk {
namespace {

using test::BallCellAt;
using test::CardCellAt;
using test::GoalNumberAt;
using test::ReadingPassTest;

constexpr uint32_t kInk = 0x232223;
constexpr uint32_t kRed = 0xEA211F;

class PlayScreenTest : public ReadingPassTest {
protected:
    PlayScreenTest() { Blank(); }

    // Replaces the snapshot instead of painting over it, so no ink of an earlier case survives.
    // The constructor runs it before each test body.
    void Blank() {
        snap_ = test::GameSnapshot();
        test::DrawEmptyPlayFields(snap_);
    }

    // Dark text in a card cell or goal number field. "W" is the wild
    // symbol (a one struck through, the stroke clear of the one), "R" a
    // red daub with nothing printed.
    void Print(const OriginRect& r, const std::string& what, int font = 2004) {
        if (what == "R") {
            snap_.Dots(r, kRed, 4);
        } else if (what == "W") {
            // Text returns where the ink begins and ends in picture columns, while Fill counts
            // from the origin, so the origin is taken off first.
            auto [from, to] = snap_.Text(r, "1", font, kInk);
            from -= snap_.Origin().x;
            to -= snap_.Origin().x;
            const int cy = (r.top + r.bottom + 1) / 2, cx = (r.left + r.right + 1) / 2;
            // The stroke is one pixel high through the centre and reaches 13 pixels to each side.
            // It ends 3 columns before the one and resumes 3 after it, so that they stay separate
            // shapes.
            snap_.Fill({cx - 13, cy, from - 3, cy}, kInk);
            snap_.Fill({to + 3, cy, cx + 13, cy}, kInk);
        } else {
            snap_.Text(r, what, font, kInk);
        }
    }
    void Ball(int i, const std::string& text) { snap_.Text(BallCellAt(i), text, 2002, 0xEFEFEF); }

    // Flags win over the number: wild is tested first, then marked, and only then does a zero show
    // as "_". A range past the end of the list is cut short, so a short list fails the comparison
    // instead of being read out of bounds.
    static std::string Numbers(const std::vector<mainType>& list, size_t from, size_t count) {
        std::string out;
        for (size_t i = from; i < from + count && i < list.size(); ++i) {
            const mainType& m = list[i];
            out += m.wild ? "W" : m.marked ? "R" : m.number == 0 ? "_" : std::to_string(m.number);
            out += i + 1 < from + count ? " " : "";
        }
        return out;
    }
};

TEST_F(PlayScreenTest, ReadsBallsCardsAndGoals) {
    const char* balls[] = {"7", "*", "", "27", "9", "13"};
    for (int i = 0; i < 6; ++i) Ball(i, balls[i]);
    Print(CardCellAt(0), "5");
    Print(CardCellAt(1), "R");
    Print(CardCellAt(2), "W");
    Print(CardCellAt(17), "8");
    Print(CardCellAt(18), "3");
    Print(CardCellAt(35), "6");
    Print(GoalNumberAt(0), "4");
    Print(GoalNumberAt(11), "9");

    Read(ScreenKind::kPlay);
    const auto& board = ctx_.reader.Board;
    // Six balls come first, then 36 card cells, so cell n is entry n + 6: cell 17 is entry 23 and
    // cell 35 is entry 41.
    ASSERT_EQ(board.size(), 42u);
    EXPECT_EQ(Numbers(board, 0, 6), "7 W _ 27 9 13");
    EXPECT_EQ(Numbers(board, 6, 3), "5 R W");
    EXPECT_EQ(Numbers(board, 23, 2), "8 3");
    EXPECT_EQ(Numbers(board, 41, 1), "6");
    EXPECT_FALSE(board[0].onBoard);
    EXPECT_TRUE(board[6].onBoard);
    const Rect ball0 = At(BallCellAt(0)), cell0 = At(CardCellAt(0));
    // A ball's point is 5 pixels in from its corner, while a card cell's is its centre; goal
    // numbers follow the ball rule.
    EXPECT_EQ((Point{board[0].x, board[0].y}), (Point{ball0.left + 5, ball0.top + 5}));
    EXPECT_EQ((Point{board[6].x, board[6].y}), CentreOf(cell0));

    const auto& goals = ctx_.reader.Goals;
    ASSERT_EQ(goals.size(), 12u);
    EXPECT_EQ(Numbers(goals, 0, 12), "4 _ _ _ _ _ _ _ _ _ _ 9");
    const Rect goal0 = At(GoalNumberAt(0));
    EXPECT_EQ((Point{goals[0].x, goals[0].y}), (Point{goal0.left + 5, goal0.top + 5}));
    EXPECT_EQ(ctx_.pictures.DisplayPictureRect, At(kPlayScreenDisplay));
}

// Cards laid out as the game draws them: rows in pairs, each row one
// pixel further left, the right card 1 pixel higher.
TEST_F(PlayScreenTest, CardCellsFollowTheGameLayout) {
    EXPECT_EQ(CardCellAt(0).left, 136);
    EXPECT_EQ(CardCellAt(3).left, 135);
    EXPECT_EQ(CardCellAt(6).top - CardCellAt(3).top, 61);
    EXPECT_EQ(CardCellAt(18).left, 136 + 180);
    EXPECT_EQ(CardCellAt(18).top, 182 - 1);
    EXPECT_EQ(CardCellAt(35).left, 136 + 191 + 114 - 11);
}

TEST_F(PlayScreenTest, AnimationOrPendingResetThrowsTheCardAway) {
    Print(GoalNumberAt(2), "4");
    Print(GoalNumberAt(3), "5");
    // The turn without the animation comes first, because the pasted picture stays in the
    // snapshot. Each turn has exactly one of the two causes, and the pass must leave the pending
    // flag as it found it.
    for (bool animation : {false, true}) {
        if (animation) snap_.Paste(221, 444, 246);
        ctx_.play.cardResetPending = !animation;
        ScreenState s = Read(ScreenKind::kPlay);
        EXPECT_EQ(s[21], animation ? 'X' : '.');
        EXPECT_TRUE(ctx_.reader.Board.empty());
        EXPECT_TRUE(ctx_.reader.Goals.empty());
        // Number fields 2 and 3 belong to goal box 1: box n owns fields 2n and 2n + 1. Its claim
        // point survives although the readings are dropped.
        EXPECT_EQ(ctx_.reader.ClaimPoints, std::vector<Point>{CentreOf(At(kGoalBoxes[1]))});
        EXPECT_EQ(ctx_.play.cardResetPending, !animation);
    }
}

// Goal 4 preferred (both blank and daubed), goals 1 and 2 ordinary, goal
// 5 covered in green, the rest blank; a leaf on the left.
TEST_F(PlayScreenTest, ClaimRulesWithCompleteOnAndOff) {
    Print(GoalNumberAt(2), "3");
    Print(GoalNumberAt(4), "W");
    Print(GoalNumberAt(5), "6");
    Print(GoalNumberAt(8), "R");
    Print(GoalNumberAt(9), "R");
    Print(GoalNumberAt(10), "2");
    Print(GoalNumberAt(1), "R");  // goal 0: only one daub, skipped
    snap_.Dots(kGoalBoxes[5], 0x01ED00, 1);
    snap_.Paste(212, 10, 300);
    const Point g1 = CentreOf(At(kGoalBoxes[1])), g2 = CentreOf(At(kGoalBoxes[2])),
                g4 = CentreOf(At(kGoalBoxes[4])), leftArea = CentreOf(At(kLeftSideArea));

    ctx_.settings.complete = false;
    Read(ScreenKind::kPlay);
    // With complete off, the preferred goal alone is offered; neither the ordinary goals nor the
    // side area join it.
    EXPECT_EQ(ctx_.reader.ClaimPoints, (std::vector<Point>{g4}));
    EXPECT_EQ(Numbers(ctx_.reader.Goals, 0, 12), "_ R 3 _ W 6 _ _ R R 2 _");

    ctx_.settings.complete = true;
    Read(ScreenKind::kPlay);
    EXPECT_EQ(ctx_.reader.ClaimPoints, (std::vector<Point>{g1, g2, g4, leftArea}));
}

TEST_F(PlayScreenTest, SideAreasWhenNoGoalIsWorthClaiming) {
    ctx_.settings.complete = false;
    struct Case {
        int picture, left, top;
        OriginRect area;
    } cases[] = {{213, 10, 300, kLeftSideArea}, {212, 560, 300, kRightSideArea},
                 {213, 560, 300, kRightSideArea}};
    for (const Case& c : cases) {
        // Both sides are painted over, so the previous case's picture can't supply the point.
        snap_.Fill({-15, 184, 81, 430}, 0xFFF3D6);
        snap_.Fill({530, 191, 617, 450}, 0xFFF3D6);
        snap_.Paste(c.picture, c.left, c.top);
        Read(ScreenKind::kPlay);
        EXPECT_EQ(ctx_.reader.ClaimPoints, std::vector<Point>{CentreOf(At(c.area))}) << c.picture;
    }
    // The last case left its picture on the right only, so clearing that side leaves nothing to
    // claim.
    snap_.Fill({530, 191, 617, 450}, 0xFFF3D6);
    Read(ScreenKind::kPlay);
    EXPECT_TRUE(ctx_.reader.ClaimPoints.empty());
}

TEST_F(PlayScreenTest, CellDigitRules) {
    struct Case {
        const char* what;
        bool goal;
        int expected;
        int font = 2004;
        int redDots = 0, greyDots = 0, darkDots = 0;
        bool raised = false;  // printed in the top half, clear of the centre strip
    } cases[] = {
        {"", false, 0},
        {"7", false, 7},
        {"12", false, 1, 2004, 0, 0, 0, true},  // two digits read as the one
        {"12", false, 99},   // ... unless their ink fills the centre strip
        {"W", false, 99},    // a one struck through
        {"W", true, 99},
        {"", false, 99, 2004, 0, 0, 2},  // something printed, unreadable
        {"", true, 0, 2004, 0, 0, 2},    // on a goal only with grey as well
        {"", true, 0, 2004, 0, 3, 2},
        {"", true, 99, 2004, 0, 4, 2},
        {"", false, 0, 2004, 0, 0, 1},   // one dark pixel is noise
        {"4", true, 4, 2007, 2},          // red goals in the second face
    };
    for (const Case& c : cases) {
        Blank();
        const OriginRect field = c.goal ? GoalNumberAt(0) : CardCellAt(0);
        snap_.Fill(field, 0xFFFFFF);
        Print(c.raised ? OriginRect{field.left, field.top, field.right, field.top + 18} : field,
              c.what, c.font);
        const int cx = (field.left + field.right + 1) / 2, cy = (field.top + field.bottom + 1) / 2;
        // Two dark dots near the centre count as print, one does not. A goal also needs four grey
        // dots before unreadable print gives 99; with three it stays 0.
        snap_.Dots({cx - 7, cy - 7, cx + 7, cy + 7}, 0x232223, c.darkDots);
        snap_.Dots({cx - 7, cy - 4, cx + 7, cy + 7}, 0x8B868B, c.greyDots);
        snap_.Dots({field.left, field.bottom - 2, field.right, field.bottom}, kRed, c.redDots);
        ctx_.storedCapture = snap_.Picture();
        EXPECT_EQ(screen_.Reader().ReadCellDigit(At(field), c.goal), c.expected)
            << "\"" << c.what << "\" goal " << c.goal << " dark " << c.darkDots << " grey "
            << c.greyDots;
    }
}

// A reading of unchanged pixels is answered from the record of readings;
// a change anywhere the reading looks, even beside the field where the
// wild stroke runs past a goal's box, makes it read afresh.
TEST_F(PlayScreenTest, CellReadingsAreRecalledOnlyWhileTheirPixelsStay) {
    const OriginRect field = GoalNumberAt(0);
    snap_.Fill(field, 0xFFFFFF);
    Print(field, "1");
    const Rect f = At(field);
    const Point c = CentreOf(f);
    const Rect strokeEnds[] = {{c.x - 15, c.y - 2, c.x - 14, c.y + 2}, {c.x + 14, c.y - 2, c.x + 15, c.y + 2}};
    // A failed ASSERT leaves only the lambda, which therefore has to return void. The rectangles
    // are already in picture coordinates, so they are filled on the picture itself and not through
    // the snapshot's Fill.
    auto paint = [&](uint32_t colour) {
        for (const Rect& r : strokeEnds) {
            ASSERT_TRUE(r.left > f.right || r.right < f.left) << "beside the field";
            snap_.Picture().FillRect(r, Rgb(colour));
        }
    };
    auto read = [&] {
        ctx_.storedCapture = snap_.Picture();
        return screen_.Reader().ReadCellDigit(f, true);
    };
    auto readAfresh = [&] {
        screen_.Reader().ForgetReadings();
        return read();
    };
    ASSERT_EQ(read(), 1);
    EXPECT_EQ(read(), 1);
    paint(kInk);
    const int struck = readAfresh();
    ASSERT_EQ(struck, 99) << "the stroke's ends make the one wild";
    paint(0xFFFFFF);
    // Nothing is forgotten from here on: a record that ignored the pixels beside the field would
    // still answer 99.
    EXPECT_EQ(read(), 1);
    paint(kInk);
    EXPECT_EQ(read(), struck);
}

TEST_F(PlayScreenTest, UnrecognisedGlyphsAreDropped) {
    const OriginRect field = CardCellAt(0);
    Print(field, "5");
    // A speck left of the digit, no digit's shape.
    snap_.Fill({field.left + 2, field.top + 3, field.left + 4, field.top + 5}, kInk);
    ctx_.storedCapture = snap_.Picture();
    EXPECT_EQ(screen_.Reader().ReadCellDigit(At(field), false), 5);
}

TEST_F(PlayScreenTest, BallNumbers) {
    struct Case {
        const char* text;
        int expected;
    } cases[] = {{"", 0}, {"27", 27}, {"*", 99}, {"8", 8}};
    // Balls are light print on black and keep both digits, so 27 reads as 27, where a card cell
    // can read 12 as 1.
    for (const Case& c : cases) {
        snap_ = test::GameSnapshot();
        snap_.Fill(BallCellAt(0), 0x000000);
        Ball(0, c.text);
        ctx_.storedCapture = snap_.Picture();
        EXPECT_EQ(screen_.Reader().ReadBallNumber(At(BallCellAt(0))), c.expected) << c.text;
    }
}

}  // namespace
}  // namespace tk
