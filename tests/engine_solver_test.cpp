/*
 * Checks what Solve picks from a SolverInput: a target point or kNoPoint as its result, with
 * claims reported separately through a ClaimRequest. SetUp supplies a blank screen, blank balls
 * and cells and open goals; a test changes what it needs and calls Run. The tests pin down that a
 * matching number comes before a wild cell, that goal numbers are tried when no cell fits, and
 * what remains when no ball can be placed. The last test calls the scoring helpers directly.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/solver.h"
#include "engine/solver_scores.h"
#include "tests/engine_fixtures.h"

namespace tk {
namespace {

using test::At;
using test::Ball;
using test::Daub;
using test::DaubCard;
using test::MakeBoard;
using test::MakeGoals;
using test::SetNumber;
using test::SetWild;
using test::StateWith;
using test::WildBall;

class SolverTest : public ::testing::Test {
protected:
    SolverInput in;
    ClaimRequest claims;

    // in.complete keeps its default here. FullCardAsksForAClaimOnItsSide relies on that default
    // being true, since the test after it loses the side claim once complete is false.
    void SetUp() override {
        in.screen = StateWith({});
        in.board = MakeBoard();
        in.goals = MakeGoals();
        in.boardCentreX = test::kCentreX;
    }
    Point Run() { return Solve(in, claims); }
    bool NoClaims() const { return !claims.any && !claims.left && !claims.right; }
};

TEST_F(SolverTest, NumberedBallTakesTheCellOnTheCardWithMoreDaubs) {
    in.board = MakeBoard({Ball(17)});
    SetNumber(in.board, 8, 17);   // left card
    SetNumber(in.board, 30, 17);  // right card
    DaubCard(in.board, 0, 5);
    DaubCard(in.board, 1, 9);
    EXPECT_EQ(Run(), At(in.board, 30));

    // DaubCard starts again at cell 23, so the left card now has 12 daubs, not 17. They end at
    // cell 12 and leave cell 8 open, and 12 against 9 turns the choice.
    DaubCard(in.board, 0, 12);
    EXPECT_EQ(Run(), At(in.board, 8));
}

TEST_F(SolverTest, TieOnOneCardKeepsTheFirstCellUnlessTheCardHasNoDaubs) {
    in.board = MakeBoard({Ball(17)});
    SetNumber(in.board, 8, 17);
    SetNumber(in.board, 12, 17);
    EXPECT_EQ(Run(), At(in.board, 12)) << "score 0 candidates replace one another";

    // Cells 22 and 23 are now daubed, so cells 8 and 12 both score 2. Above zero a later candidate
    // needs a higher score to replace an earlier one.
    DaubCard(in.board, 0, 2);
    EXPECT_EQ(Run(), At(in.board, 8)) << "a tie keeps the earlier cell";
}

TEST_F(SolverTest, TheLastBallWithACandidateDecides) {
    in.board = MakeBoard({Ball(17), Ball(23)});
    SetNumber(in.board, 8, 17);   // left card, 9 daubs
    SetNumber(in.board, 30, 23);  // right card, 2 daubs
    DaubCard(in.board, 0, 9);
    DaubCard(in.board, 1, 2);
    // Daubs are compared among one ball's candidates, not between balls: 17 alone would give cell
    // 8 with 9 daubs, but the later ball 23 replaces it with 2.
    EXPECT_EQ(Run(), At(in.board, 30));
}

TEST_F(SolverTest, UnmatchedNumberedBallTakesTheWildCellOnTheFullerCard) {
    in.board = MakeBoard({Ball(17)});
    SetWild(in.board, 7);
    SetWild(in.board, 25);
    DaubCard(in.board, 0, 4);
    DaubCard(in.board, 1, 3);
    EXPECT_EQ(Run(), At(in.board, 7));
}

TEST_F(SolverTest, WildBallScoresByDaubsOrByEqualNumbersDependingOnComplete) {
    in.board = MakeBoard({WildBall()});
    SetNumber(in.board, 7, 4);    // left card, the only 4
    SetNumber(in.board, 26, 9);   // right card: 9 twice
    SetNumber(in.board, 27, 5);   // right card: 5 twice, later
    SetNumber(in.board, 28, 9);
    SetNumber(in.board, 29, 5);
    DaubCard(in.board, 0, 6);
    DaubCard(in.board, 1, 1);

    // complete selects the score. When on, cell 7 scores its card's 6 daubs against 1 on the
    // right. When off, its single 4 scores 1 while the 9s and 5s score 2, and cell 26 is the first
    // of those.
    in.complete = true;
    EXPECT_EQ(Run(), At(in.board, 7)) << "most daubs";
    in.complete = false;
    EXPECT_EQ(Run(), At(in.board, 26)) << "most frequent number, first among equals";
}

TEST_F(SolverTest, WildBallFallsBackToAWildCell) {
    in.board = MakeBoard({WildBall()});
    SetWild(in.board, 10);
    EXPECT_EQ(Run(), At(in.board, 10));
}

TEST_F(SolverTest, CellStepsRunInOrder) {
    // A number match beats a wild cell even on a fuller card.
    in.board = MakeBoard({Ball(17)});
    SetNumber(in.board, 8, 17);
    SetWild(in.board, 30);
    DaubCard(in.board, 1, 10);
    EXPECT_EQ(Run(), At(in.board, 8));
}

TEST_F(SolverTest, AllCellsDaubedSkipsTheCardsAndTakesAnOpenGoal) {
    in.board = MakeBoard({Ball(17)});
    for (int j = 6; j < 42; ++j) Daub(in.board, j);
    // The goal search keeps the last match, so goal 9 would win here if marked goals were not
    // skipped.
    in.goals[3].number = 17;
    in.goals[9].number = 17;
    in.goals[9].marked = true;  // taken goals are not open
    EXPECT_EQ(Run(), At(in.goals, 3));
}

TEST_F(SolverTest, GoalSearchTakesTheLastQualifyingGoalNumber) {
    in.board = MakeBoard({Ball(17), Ball(20)});
    in.goals[2].number = 17;
    in.goals[5].number = 20;
    in.goals[1].number = 20;
    EXPECT_EQ(Run(), At(in.goals, 5));

    in.goals = MakeGoals();
    in.goals[4].wild = true;
    EXPECT_EQ(Run(), At(in.goals, 4)) << "a numbered ball takes a wild goal number";

    in.board = MakeBoard({WildBall()});
    in.goals[0].number = 3;
    in.goals[8].number = 6;
    EXPECT_EQ(Run(), At(in.goals, 8)) << "a wild ball takes any numbered goal";
}

TEST_F(SolverTest, FullCardAsksForAClaimOnItsSide) {
    // Sides follow from boardCentreX, 300: the claim at 500 belongs to the right card and the one
    // at 100 to the left. The right one is listed first, so list order does not pick the side.
    in.claimPoints = {{500, 10}, {100, 10}};
    DaubCard(in.board, 0, 18);
    EXPECT_EQ(Run(), kNoPoint);
    EXPECT_TRUE(claims.left);
    EXPECT_FALSE(claims.right || claims.any);

    claims = {};
    in.board = MakeBoard();
    DaubCard(in.board, 1, 18);
    EXPECT_EQ(Run(), kNoPoint);
    EXPECT_TRUE(claims.right);
    EXPECT_FALSE(claims.left || claims.any);
}

TEST_F(SolverTest, FullCardWithoutAClaimOnItsSideOrWithCompleteOffAsksForAnyClaim) {
    in.claimPoints = {{500, 10}};
    DaubCard(in.board, 0, 18);
    EXPECT_EQ(Run(), kNoPoint);
    EXPECT_TRUE(claims.any);
    EXPECT_FALSE(claims.left || claims.right);

    // The left card stays full for the second Run; only the flags are cleared, so that the checks
    // below see this run's result alone.
    claims = {};
    in.claimPoints = {{100, 10}};
    in.complete = false;
    EXPECT_EQ(Run(), kNoPoint);
    EXPECT_TRUE(claims.any);
    EXPECT_FALSE(claims.left);
}

TEST_F(SolverTest, FallbackOrder) {
    struct Case {
        std::vector<int> xs;
        bool hasClaims;
        bool allDaubed;
        Point expected;
        bool claimAny;
    };
    // Position 18 wins over 17, and over a waiting claim until all 36 cells are daubed. A claim
    // wins over 17 even with no daubs, and then no point is returned.
    const Case cases[] = {
        {{}, false, false, kNoPoint, false},
        {{18}, false, false, kTargetDrawAgain, false},
        {{17}, false, false, kTargetFinishBar, false},
        {{17, 18}, false, false, kTargetDrawAgain, false},
        {{18}, true, false, kTargetDrawAgain, false},  // fewer than 36 daubs
        {{18}, true, true, kNoPoint, true},
        {{17}, true, false, kNoPoint, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "case with " << c.xs.size() << " X, claims "
                                        << c.hasClaims << ", all daubed " << c.allDaubed);
        in.screen = StateWith({});
        for (int p : c.xs) in.screen[p] = 'X';
        in.claimPoints.clear();
        if (c.hasClaims) in.claimPoints = {{300, 10}};  // on the centre line: no side
        // Rebuilt for each row, or the 36 daubs of the sixth row would still be there in the
        // seventh.
        in.board = MakeBoard();
        in.complete = false;
        if (c.allDaubed)
            for (int j = 6; j < 42; ++j) Daub(in.board, j);
        claims = {};
        EXPECT_EQ(Run(), c.expected);
        EXPECT_EQ(claims.any, c.claimAny);
    }
}

TEST_F(SolverTest, EmptyBoardFindsNothingAndShortScreenIsInvalid) {
    in.board.clear();
    in.goals.clear();
    EXPECT_EQ(Run(), kNoPoint);
    EXPECT_TRUE(NoClaims());

    // Eighteen characters end at position 17, so position 18, which decides kTargetDrawAgain, does
    // not exist.
    in.screen = std::string(18, '.');
    EXPECT_THROW(Run(), std::invalid_argument);
}

TEST(SolverScores, CountsStayOnTheirCardAndSkipBallsAndWildCells) {
    auto board = MakeBoard({Ball(5)});
    DaubCard(board, 0, 3);
    DaubCard(board, 1, 7);
    // This ball is at x 15, left of the centre line; counting it would make the CountMarked
    // results below 11 in total and 4 on the left.
    board[0].marked = true;  // a ball never counts
    EXPECT_EQ(MarkedInSameCard(board, 6), 3);
    EXPECT_EQ(MarkedInSameCard(board, 23), 3);
    EXPECT_EQ(MarkedInSameCard(board, 24), 7);
    EXPECT_EQ(MarkedInSameCard(board, 5), 0);

    SetNumber(board, 6, 9);
    SetNumber(board, 30, 9);
    SetWild(board, 7);
    // Equal numbers are counted across both cards, unlike daubs: cells 6 and 30 hold the 9s, and
    // the cell asked about is included.
    EXPECT_EQ(CountSameNumber(board, 6), 2);
    EXPECT_EQ(CountSameNumber(board, 7), 0);
    EXPECT_EQ(CountSameNumber(board, 0), 0);
    std::vector<mainType> ballsOnly(board.begin(), board.begin() + 6);
    // Index 6 is one past the end of this board of six balls, and the expected answer is 0.
    EXPECT_EQ(CountSameNumber(ballsOnly, 6), 0);

    const MarkCounts m = CountMarked(board, test::kCentreX);
    EXPECT_EQ(m.total, 10);
    EXPECT_EQ(m.left, 3);
    EXPECT_EQ(m.right, 7);
}

}  // namespace
}  // namespace tk
