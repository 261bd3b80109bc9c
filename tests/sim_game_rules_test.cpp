// The simulated game's rules: what each click does, what time does, and
// that a player choosing as the program's engine does finishes games.
#include <gtest/gtest.h>

#include "sim/game/lotto_layout.h"
#include "sim/game/lotto_player.h"
#include "sim/game/lotto_scenes.h"
#include "sim/game/lotto_truth.h"

namespace tk::simgame {
namespace {

// Each test stages a named scene from a seed, clicks at points taken from the layout helpers or
// lets time pass with Advance, and then checks the hit that Click returned against the game's own
// state. Truth gives the second view, the state string, board and claim points read from the same
// game, so both must agree after a click. The game changes between calls only through Click,
// Advance or FillCard. The last two tests close the loop by feeding Truth to NextClick and its
// answer back to Click.
LottoGame At(const char* scene, uint32_t seed = 1) { return StageScene(*FindScene(scene), seed); }
GameTruth Truth(const LottoGame& g) { return TruthOf(g, ShotConditions{}); }

// A play screen whose balls hold no wild one, and a cell no ball matches.
LottoGame PlayWithoutWildBall(uint32_t& seed) {
    // The seed is the caller's own variable and ends on the seed that was used. The search has no
    // upper limit, so it relies on some seed dealing no wild ball.
    for (;; ++seed) {
        LottoGame g = At("play", seed);
        bool wild = false;
        for (const auto& b : g.Balls()) wild = wild || b.wild;
        if (!wild) return g;
    }
}

// Compares values only and takes no notice of wild balls, so it predicts a refusal correctly only
// on a game from PlayWithoutWildBall.
bool BallShows(const LottoGame& g, int value) {
    for (const auto& b : g.Balls())
        if (b.value == value) return true;
    return false;
}

TEST(SimGameRules, ScreensThatMoveOnByThemselves) {
    struct Case {
        const char* scene;
        int ms;
        LottoScreen next;
    } cases[] = {
        {"intro", 3000, LottoScreen::kStartDialog},
        {"site-loading", 1500, LottoScreen::kIntro},
        {"site-interstitial", 15000, LottoScreen::kSiteLoading},
    };
    for (const auto& c : cases) {
        LottoGame g = At(c.scene);
        LottoScreen before = g.Screen();
        // Stops one millisecond short, so for the intro 2999 ms must change nothing and the 3000th
        // must move on.
        g.Advance(c.ms - 1);
        EXPECT_EQ(g.Screen(), before) << c.scene;
        g.Advance(1);
        EXPECT_EQ(g.Screen(), c.next) << c.scene;
    }
}

TEST(SimGameRules, AClickOnNothingIsRecordedAndChangesNothing) {
    for (const auto& scene : Scenes()) {
        LottoGame g = At(scene.name);
        GameTruth before = Truth(g);
        size_t clicks = g.Clicks().size();
        EXPECT_EQ(g.Click(Point{4, kPageHeight - 4}), ClickHit::kNothing) << scene.name;
        ASSERT_EQ(g.Clicks().size(), clicks + 1);
        EXPECT_EQ(g.Clicks().back().hit, ClickHit::kNothing);
        GameTruth after = Truth(g);
        EXPECT_EQ(after.state, before.state) << scene.name;
        EXPECT_EQ(after.claimPoints, before.claimPoints) << scene.name;
        EXPECT_EQ(g.Screen(), StageScene(scene, 1).Screen()) << scene.name;
    }
}

TEST(SimGameRules, OnlyACellOrGoalNumberThatABallMatchesIsDaubed) {
    uint32_t seed = 1;
    LottoGame g = PlayWithoutWildBall(seed);
    int matching = -1, refused = -1, wild = -1;
    // Keeps the last index of each kind. Wild cells are set apart because they are accepted
    // whatever the balls show, so they can serve neither as the matching nor as the refused cell.
    for (int e = 0; e < 36; ++e) {
        const Number& n = g.Cells()[e];
        if (n.wild) wild = e;
        else if (BallShows(g, n.value)) matching = e;
        else refused = e;
    }
    ASSERT_GE(matching, 0);
    ASSERT_GE(refused, 0);
    EXPECT_EQ(g.Click(CentreOf(CellRect(refused, kPlayOrigin))), ClickHit::kRefused);
    EXPECT_FALSE(g.Cells()[refused].daubed);
    EXPECT_EQ(g.Click(CentreOf(CellRect(matching, kPlayOrigin))), ClickHit::kCell);
    EXPECT_TRUE(g.Cells()[matching].daubed);
    // Cells start at entry 6 of the truth's board, so cell 0 is board[6].
    EXPECT_TRUE(Truth(g).board[6 + matching].marked);
    EXPECT_EQ(g.Click(CentreOf(CellRect(matching, kPlayOrigin))), ClickHit::kRefused) << "daubed twice";
    // A seed may deal no wild cell, so this part runs only when one was found.
    if (wild >= 0) {
        EXPECT_EQ(g.Click(CentreOf(CellRect(wild, kPlayOrigin))), ClickHit::kCell);
    }
    for (int k = 0; k < 12; ++k) {
        ClickHit want = BallShows(g, g.GoalNumbers()[k].value) ? ClickHit::kGoalNumber : ClickHit::kRefused;
        EXPECT_EQ(g.Click(GoalNumberPoint(k, kPlayOrigin)), want) << "goal number " << k;
    }
}

TEST(SimGameRules, AClaimedGoalLeavesTheClaimList) {
    LottoGame g = At("play", 4);
    Point box = CentreOf(GoalBox(3, kPlayOrigin));
    // Copied before the click so that it can be edited into the expected list. With all six claims
    // present, entry 3 belongs to goal box 3.
    auto claims = Truth(g).claimPoints;
    ASSERT_EQ(claims.size(), 6u);
    EXPECT_EQ(g.Click(box), ClickHit::kGoalBox);
    EXPECT_TRUE(g.GoalClaimed(3));
    claims.erase(claims.begin() + 3);
    EXPECT_EQ(Truth(g).claimPoints, claims);
    EXPECT_EQ(g.Click(box), ClickHit::kNothing) << "a claimed box is only a picture";
}

TEST(SimGameRules, AFullCardsBadgeIsCollectedFromItsSideAreasCentre) {
    for (int side = 0; side < 2; ++side) {
        LottoGame g = At("play", 5);
        g.FillCard(side);
        ASSERT_TRUE(g.BadgeShown(side));
        Point centre = CentreOf(SideArea(side, kPlayOrigin));
        EXPECT_EQ(Truth(g).claimPoints.back(), centre);
        // the centre lies on a goal box: the first click claims that goal
        EXPECT_EQ(g.Click(centre), ClickHit::kGoalBox);
        // The same point now reaches the badge, because a claimed goal box no longer takes clicks.
        EXPECT_EQ(g.Click(centre), ClickHit::kBadge);
        EXPECT_EQ(g.Screen(), LottoScreen::kBonusOffer);
        EXPECT_FALSE(g.BadgeShown(side));
    }
}

TEST(SimGameRules, TheGoldBarDrawsAgainWithAnAnimationUntilNoDrawsRemain) {
    LottoGame g = At("play", 6);
    Point bar = CentreOf(DetectorRect(18, kPlayOrigin));
    // Five draws are left at the start, so the first click leaves 4 and the fifth leaves 0.
    for (int left = 4; left >= 0; --left) {
        EXPECT_EQ(g.Click(bar), ClickHit::kDraw);
        EXPECT_EQ(g.DrawsLeft(), left);
        GameTruth t = Truth(g);
        EXPECT_EQ(t.state[21], 'X');
        EXPECT_TRUE(t.board.empty());
        // A cell click during the animation is ignored rather than refused, and the board stays
        // empty until the 1200 ms have passed.
        EXPECT_EQ(g.Click(CentreOf(CellRect(0, kPlayOrigin))), ClickHit::kIgnored);
        g.Advance(1200);
        EXPECT_FALSE(g.Animating());
        EXPECT_EQ(Truth(g).state[18], left > 0 ? 'X' : '.');
        EXPECT_EQ(Truth(g).state[23], '.');
    }
    EXPECT_EQ(g.Click(bar), ClickHit::kNothing);
}

TEST(SimGameRules, AnEngineLikePlayerFinishesGamesWithoutStrayClicks) {
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        LottoGame g(seed);
        Random rng(seed);
        // The step limit ends a stuck game: 6000 steps of 700 ms are 70 simulated minutes.
        for (int step = 0; step < 6000 && g.GamesFinished() < 3; ++step) {
            Point p = NextClick(Truth(g), rng);
            // A negative x means the player has no click to make, but time still passes.
            if (p.x >= 0) g.Click(p);
            g.Advance(700);
        }
        EXPECT_GE(g.GamesFinished(), 3) << "seed " << seed;
        int stray = 0;
        for (const auto& c : g.Clicks()) stray += c.hit == ClickHit::kNothing;
        EXPECT_EQ(stray, 0) << "seed " << seed;
    }
}

TEST(SimGameRules, TheSameSeedPlaysTheSameGame) {
    auto play = [](uint32_t seed) {
        LottoGame g(seed);
        Random rng(seed);
        for (int step = 0; step < 500; ++step) {
            Point p = NextClick(Truth(g), rng);
            if (p.x >= 0) g.Click(p);
            g.Advance(650);
        }
        std::vector<std::pair<int, int>> log;
        // Packs the point into one number, so (12, 34) becomes 12034. Points stay distinct while y
        // is below 1000.
        for (const auto& c : g.Clicks()) log.emplace_back(c.at.x * 1000 + c.at.y, int(c.hit));
        return log;
    };
    EXPECT_EQ(play(11), play(11));
    // Without this, a game that ignored its seed would pass too.
    EXPECT_NE(play(11), play(12));
}

}  // namespace
}  // namespace tk::simgame
