/*
 * Drives single decisions of the engine with hand-filled reader lists and play flags. Decide
 * returns the actions to take and leaves the point to click in the shared target, while a solver
 * it starts works on a simulated thread that waits until the test runs it. That gap lets the tests
 * look at the busy state between start and finish. Decide compares the lists and screen with those
 * of the last solve, so many tests first settle the engine, after which a new solve must have a
 * cause of its own.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/context.h"
#include "engine/engine.h"
#include "platform/sim/sim_platform.h"
#include "tests/engine_fixtures.h"

namespace tk {
namespace {

using test::At;
using test::Ball;
using test::MakeBoard;
using test::MakeGoals;
using test::StateWith;

class EngineDecideTest : public ::testing::Test {
protected:
    sim::SimPlatform platform{1, 1};
    // Members are built in the order they are declared: the context needs the platform, and the
    // engine is built from parts of the context. Tests then change those same parts between calls
    // to Decide.
    Context ctx{platform};
    Engine engine{ctx.platform, ctx.play, ctx.reader, ctx.settings, ctx.random};
    const ScreenState blank = StateWith({});

    void SetUp() override {
        // Ball 17 has no matching cell on this board, so by default the solver finds no cell to
        // click.
        ctx.reader.Board = MakeBoard({Ball(17)});
        ctx.reader.Goals = MakeGoals();
        ctx.reader.BoardCentre = {test::kCentreX, 330};
    }
    Point Target() const { return {ctx.play.targetX.load(), ctx.play.targetY.load()}; }
    void SetTarget(Point p) {
        ctx.play.targetX = p.x;
        ctx.play.targetY = p.y;
    }
    bool Busy() const { return ctx.play.solverBusy.load(std::memory_order_acquire); }
    // Decides, lets a started solver finish, and tells whether one started.
    bool DecideStartsSolver(const ScreenState& state) {
        engine.Decide(state);
        // Read before the threads run, since a finished solve clears the busy flag and leaves no
        // thread pending.
        const bool started = platform.PendingThreads() == 1 && Busy();
        platform.RunThreads();
        return started;
    }
    // Brings the engine to rest: a finished solve over the current data.
    void Settle() {
        // The first call may start a solve and lets it finish; the second must find nothing new. A
        // test that skips this step would see a solver start for the missing first solve.
        DecideStartsSolver(blank);
        ASSERT_FALSE(DecideStartsSolver(blank));
    }
};

TEST_F(EngineDecideTest, FirstPresentElementUpTo16Wins) {
    Settle();
    SetTarget({40, 50});
    // Two elements are present and the lower one wins. The old target is wiped as well, so it
    // cannot be clicked on the screen that follows.
    EXPECT_EQ(engine.Decide(StateWith({3, 16})), ActionList{3});
    EXPECT_EQ(Target(), kNoPoint);
    EXPECT_EQ(engine.Decide(StateWith({16, 20})), ActionList{16});
    // Acting on an element forgets the last solve's screen: back on the
    // play screen the solver starts again.
    EXPECT_TRUE(DecideStartsSolver(blank));
}

TEST_F(EngineDecideTest, Elements17And18AreAnsweredFromTheTargetOnly) {
    Settle();
    SetTarget({40, 50});
    const ScreenState s = StateWith({17, 18});
    engine.Decide(s);                   // a new screen: the solver restarts
    platform.RunThreads();              // ball 17 has no cell: element 18
    EXPECT_EQ(engine.Decide(s), ActionList{18});
    SetTarget({40, 50});
    // The screen still shows both elements, yet a real point in the target is clicked: their
    // presence alone does not select them.
    EXPECT_EQ(engine.Decide(s), ActionList{kActionTarget});
}

TEST_F(EngineDecideTest, PickListBeforeColourPickListWithTheSeededIndex) {
    ctx.reader.PickList = {{7, 8}};
    // Both lists are filled, and the plain pick list is served first without a random draw.
    ctx.reader.ColorPickList = {{1, 1}, {2, 2}};
    EXPECT_EQ(engine.Decide(blank), ActionList{kActionTarget});
    EXPECT_EQ(Target(), (Point{7, 8}));

    ctx.reader.PickList.clear();
    ctx.reader.ColorPickList = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};
    ctx.random.Seed(77);
    // A second generator with the same seed predicts each index. Decide must draw exactly once per
    // pick, or the two would drift apart within the five rounds.
    Random twin(77);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(engine.Decide(blank), ActionList{kActionTarget});
        EXPECT_EQ(Target(), ctx.reader.ColorPickList[twin.Next() % 5]);
    }
    // The engine was not settled, so a solve was due all along; picks are answered before that
    // question is reached.
    EXPECT_EQ(platform.PendingThreads(), 0u) << "picking never starts the solver";
}

TEST_F(EngineDecideTest, APickedPointIsNotClickedAgainOnceItsListIsGone) {
    // A pick closes the panel; the next reading, still looking for the
    // new screen, offers nothing. The old pick must not be clicked there.
    Settle();
    ctx.reader.PickList = {{7, 8}};
    EXPECT_EQ(engine.Decide(blank), ActionList{kActionTarget});
    ctx.reader.PickList.clear();
    // Without the reset, the leftover 7,8 would count as a valid point and be clicked again.
    EXPECT_EQ(engine.Decide(blank), ActionList{});
    EXPECT_EQ(Target(), kNoPoint);
    // The solver's own answer is still given until something clears it.
    ctx.reader.Board = MakeBoard({Ball(5)});
    EXPECT_TRUE(DecideStartsSolver(blank));
    const ActionList answer = engine.Decide(blank);
    EXPECT_EQ(engine.Decide(blank), answer);
}

TEST_F(EngineDecideTest, ClaimLeftWithOnlyRightPointsEmptiesTheListAndRestarts) {
    Settle();
    // Both points lie on the right. The left claim is looked at first, finds none on its side, and
    // ends the matter: the list is emptied, a solve starts though no data changed, and the right
    // claim is dropped unserved.
    ctx.reader.ClaimPoints = {{500, 1}, {600, 1}};
    ctx.play.claimCountAtSolve = 2;  // the count alone does not ask for a solve
    ctx.play.claimLeft = true;
    ctx.play.claimRight = true;
    EXPECT_EQ(engine.Decide(blank), ActionList{});
    EXPECT_TRUE(ctx.reader.ClaimPoints.empty());
    EXPECT_TRUE(Busy());
    EXPECT_FALSE(ctx.play.claimLeft || ctx.play.claimRight || ctx.play.claimAny);
}

TEST_F(EngineDecideTest, ClaimsTakeTheFirstPointOnTheirSideAndKeepTheFlag) {
    // List order decides, not position: the left claim takes 100, the first entry on its side, and
    // the right claim takes 500.
    ctx.reader.ClaimPoints = {{500, 1}, {100, 2}, {120, 3}, {600, 4}};
    ctx.play.claimLeft = true;
    EXPECT_EQ(engine.Decide(blank), ActionList{kActionTarget});
    EXPECT_EQ(Target(), (Point{100, 2}));
    EXPECT_TRUE(ctx.play.claimLeft);

    // A served claim keeps its flag, so the test has to clear the left one before trying the
    // right.
    ctx.play.claimLeft = false;
    ctx.play.claimRight = true;
    EXPECT_EQ(engine.Decide(blank), ActionList{kActionTarget});
    EXPECT_EQ(Target(), (Point{500, 1}));
    EXPECT_EQ(platform.PendingThreads(), 0u);
}

// Unlike an unserved left claim, an unserved right claim does not force a solve. The list and the
// flag are cleared either way, but the solver starts just when the data differ.
TEST_F(EngineDecideTest, ClaimRightWithNoneRestartsOnlyOnChange) {
    for (bool change : {false, true}) {
        SCOPED_TRACE(change ? "changed" : "unchanged");
        Settle();
        ctx.reader.ClaimPoints = {{100, 1}};
        // Matching the length of the list keeps the claim count from being taken for a change,
        // which leaves the board as the one difference between the two rounds.
        ctx.play.claimCountAtSolve = 1;
        ctx.play.claimRight = true;
        if (change) ctx.reader.Board[10].number = 33;
        engine.Decide(blank);
        EXPECT_TRUE(ctx.reader.ClaimPoints.empty());
        EXPECT_EQ(Busy(), change);
        EXPECT_FALSE(ctx.play.claimRight);
        // Finishes a solve the changed round has started, so that nothing is left pending.
        platform.RunThreads();
    }
}

TEST_F(EngineDecideTest, ClaimAnyPicksASeededPointAndLeavesTheFlags) {
    Settle();
    ctx.reader.ClaimPoints = {{1, 1}, {2, 2}, {3, 3}};
    ctx.play.claimAny = true;
    ctx.random.Seed(5);
    Random twin(5);
    EXPECT_EQ(engine.Decide(blank), ActionList{kActionTarget});
    // One draw picks among all three points, whichever side they are on.
    EXPECT_EQ(Target(), ctx.reader.ClaimPoints[twin.Next() % 3]);
    EXPECT_TRUE(ctx.play.claimAny);
    EXPECT_FALSE(Busy());
}

TEST_F(EngineDecideTest, AnswerFromTheTarget) {
    // With nothing changed no solve starts, so the target each case sets is the one that gets
    // answered.
    Settle();
    // The two special answers need both coordinates to match: -7,-7 gives element 18 and -8,-8
    // element 17, but -8,-7 gives nothing. Other points with a negative coordinate give nothing
    // either, while 0,0 is a proper point to click.
    const struct {
        Point target;
        ActionList expected;
    } cases[] = {
        {{-7, -7}, {18}}, {{-8, -8}, {17}}, {{-7, -5}, {}}, {{5, -1}, {}},
        {{-1, -1}, {}},   {{0, 0}, {kActionTarget}},      {{-8, -7}, {}},
    };
    for (const auto& c : cases) {
        SetTarget(c.target);
        EXPECT_EQ(engine.Decide(blank), c.expected) << c.target.x << "," << c.target.y;
    }
}

TEST_F(EngineDecideTest, RestartsOnlyOnRealChange) {
    Settle();
    ctx.reader.Board[8].marked = true;
    ctx.reader.Goals[2].marked = true;
    ctx.reader.Board[8].x = 999;
    EXPECT_FALSE(DecideStartsSolver(blank)) << "marked and points are not compared";

    // The changes pile up on the same lists. Each is measured against the solve made for the one
    // before it, which is why the second call in the loop must find the engine at rest again.
    const struct {
        const char* what;
        void (*change)(ReaderLists&);
    } changes[] = {
        {"cell number", [](ReaderLists& r) { r.Board[9].number = 4; }},
        {"cell wild", [](ReaderLists& r) { r.Board[9].wild = true; }},
        {"ball number", [](ReaderLists& r) { r.Board[2].number = 8; }},
        {"goal number", [](ReaderLists& r) { r.Goals[4].number = 8; }},
        {"board length", [](ReaderLists& r) { r.Board.pop_back(); }},
        {"claim count", [](ReaderLists& r) { r.ClaimPoints.push_back({1, 1}); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        c.change(ctx.reader);
        // If this flag were set while claim points are in the list, a random claim would be
        // answered and the comparison not reached.
        ctx.play.claimAny = false;
        EXPECT_TRUE(DecideStartsSolver(blank));
        EXPECT_FALSE(DecideStartsSolver(blank));
    }
    ctx.play.claimAny = false;
    // Element 20 is too high to be acted on, so it counts purely as a different screen.
    EXPECT_TRUE(DecideStartsSolver(StateWith({20}))) << "the screen state";
}

TEST_F(EngineDecideTest, OptionsRefreshRestartsWhenIdleAndIsConsumedWhenBusy) {
    Settle();
    // Nothing else has changed, so this flag alone causes the solve, and it is used up by it.
    ctx.play.engineRefresh = true;
    EXPECT_TRUE(DecideStartsSolver(blank));
    EXPECT_FALSE(ctx.play.engineRefresh);

    ctx.reader.Board[9].number = 4;
    engine.Decide(blank);  // starts a solve
    ASSERT_TRUE(Busy());
    ctx.play.engineRefresh = true;
    // Changed while the solve is still waiting. The comparison data belong to the earlier board,
    // so the difference remains to be found once the solver is done.
    ctx.reader.Board[10].number = 5;  // not seen: the snapshot is frozen
    EXPECT_EQ(engine.Decide(blank), ActionList{});
    EXPECT_FALSE(ctx.play.engineRefresh);
    // The refresh was taken without queuing a second solver beside the first.
    EXPECT_EQ(platform.PendingThreads(), 1u);
    platform.RunThreads();
    EXPECT_TRUE(DecideStartsSolver(blank)) << "the card change is still seen";
    EXPECT_FALSE(DecideStartsSolver(blank));
}

TEST_F(EngineDecideTest, FinishedSolveIsAnsweredUntilAnElementClearsIt) {
    ctx.reader.Board = MakeBoard({Ball(17)});
    // Gives the ball a matching cell, so the solver ends with that cell's point as the target.
    ctx.reader.Board[20].number = 17;
    EXPECT_EQ(engine.Decide(blank), ActionList{});
    EXPECT_TRUE(Busy());
    EXPECT_EQ(engine.Decide(blank), ActionList{}) << "busy: the target is not ready";
    platform.RunThreads();
    EXPECT_FALSE(Busy());
    EXPECT_EQ(Target(), At(ctx.reader.Board, 20));
    EXPECT_EQ(engine.Decide(blank), ActionList{kActionTarget});
    // Giving the answer does not use it up; the same click is offered again while the data stay
    // the same.
    EXPECT_EQ(engine.Decide(blank), ActionList{kActionTarget});
}

TEST_F(EngineDecideTest, FailedThreadStartClearsBusyAndRetriesNextCall) {
    platform.SetThreadStartFails(true);
    EXPECT_EQ(engine.Decide(blank), ActionList{});
    // If busy stayed set with no thread to clear it, later calls would wait for a solve that
    // cannot finish.
    EXPECT_FALSE(Busy());
    EXPECT_EQ(Target(), kNoPoint);
    platform.SetThreadStartFails(false);
    // The data are the same as in the failed attempt, so that attempt must not have counted as
    // solved.
    EXPECT_TRUE(DecideStartsSolver(blank));
}

TEST_F(EngineDecideTest, ShortStateIsInvalidAndChoosesNothing) {
    ctx.reader.PickList = {{7, 8}};
    // The length is checked before anything is chosen: the waiting pick is not taken and the
    // target stays empty. Nineteen characters are enough, and the same pick is then served.
    EXPECT_THROW(engine.Decide(std::string(18, '.')), std::invalid_argument);
    EXPECT_EQ(Target(), kNoPoint);
    EXPECT_EQ(platform.PendingThreads(), 0u);
    EXPECT_EQ(engine.Decide(std::string(19, '.')), ActionList{kActionTarget});
}

TEST(EngineRecords, DifferComparesLengthNumberAndWildOnly) {
    auto a = MakeBoard({Ball(3)});
    std::vector<mainType> b;
    // The copy also sizes its destination, which starts out empty here.
    Engine::CopyRecords(a, b);
    EXPECT_FALSE(Engine::RecordsDiffer(a, b));
    b[7].marked = true;
    b[7].onBoard = false;
    b[7].x = 1;
    b[7].y = 1;
    EXPECT_FALSE(Engine::RecordsDiffer(a, b));
    b[7].wild = true;
    EXPECT_TRUE(Engine::RecordsDiffer(a, b));
    // Copying again removes the wild difference, so the extra record added next is the sole reason
    // for the last result.
    Engine::CopyRecords(a, b);
    b.push_back({});
    EXPECT_TRUE(Engine::RecordsDiffer(a, b));
}

}  // namespace
}  // namespace tk
