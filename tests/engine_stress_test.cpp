// Solver hand-overs on real threads while the window thread keeps deciding
// and reading the target. Built with the thread sanitizer this is the race
// check of the hand-over.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "app/context.h"
#include "engine/engine.h"
#include "platform/sim/sim_platform.h"
#include "tests/engine_fixtures.h"

namespace tk {
namespace {

using test::Ball;
using test::MakeBoard;
using test::StateWith;

TEST(EngineSolverStress, ManyHandOversWhileTheWindowThreadKeepsDeciding) {
#ifdef _WIN32
    // The race check is the ThreadSanitizer build's. Under Wine, detached
    // threads of the C++ runtime that are still ending when the process
    // exits can hang it; the Windows program starts its solver through its
    // own platform adapter instead.
    GTEST_SKIP() << "real-thread stress runs in the native and ThreadSanitizer builds";
#endif
    sim::SimPlatform platform(1, 1);
    platform.SetRealThreads(true);
    Context ctx(platform);
    Engine engine(ctx.platform, ctx.play, ctx.reader, ctx.settings, ctx.random);
    ctx.reader.Goals = test::MakeGoals();
    ctx.reader.BoardCentre = {test::kCentreX, 330};
    const ScreenState blank = StateWith({});

    constexpr int kRounds = 400;
    for (int round = 0; round < kRounds; ++round) {
        const int32_t number = 1 + round % 50;
        const int cell = 6 + round % 36;
        auto readBoard = [&](bool daubBall) {
            ctx.reader.Board = MakeBoard({Ball(number)});
            ctx.reader.Board[cell].number = number;
            ctx.reader.Board[0].marked = daubBall;  // not compared
        };
        readBoard(false);
        ctx.reader.ClaimPoints.assign(round % 3, Point{5, 5});
        ctx.play.claimAny = false;

        // Empty while solving; the full answer, never half of it, once the
        // solver has finished (which may be before the starting call returns).
        auto check = [&](const ActionList& actions) {
            if (actions.empty()) return;
            ASSERT_EQ(actions, ActionList{kActionTarget}) << round;
            ASSERT_EQ(ctx.play.targetX.load(), ctx.reader.Board[cell].x) << round;
            ASSERT_EQ(ctx.play.targetY.load(), ctx.reader.Board[cell].y) << round;
        };
        check(engine.Decide(blank));
        // The reader keeps rebuilding its lists while the solver runs.
        int calls = 0;
        while (ctx.play.solverBusy.load(std::memory_order_acquire)) {
            readBoard(calls % 2 == 0);
            check(engine.Decide(blank));
            if (++calls % 64 == 0) std::this_thread::yield();
        }
        ASSERT_EQ(engine.Decide(blank), ActionList{kActionTarget}) << round;
        ASSERT_EQ(ctx.play.targetX.load(), ctx.reader.Board[cell].x);
        ASSERT_EQ(ctx.play.targetY.load(), ctx.reader.Board[cell].y);
    }
}

TEST(EngineSolverStress, SolverOutlivingTheEngineAndContextTouchesNothingFreed) {
#ifdef _WIN32
    // The race check is the ThreadSanitizer build's. Under Wine, detached
    // threads of the C++ runtime that are still ending when the process
    // exits can hang it; the Windows program starts its solver through its
    // own platform adapter instead.
    GTEST_SKIP() << "real-thread stress runs in the native and ThreadSanitizer builds";
#endif
    sim::SimPlatform platform(1, 1);
    platform.SetRealThreads(true);
    std::weak_ptr<SolverHandOver> handOver;
    for (int i = 0; i < 50; ++i) {
        auto ctx = std::make_unique<Context>(platform);
        auto engine = std::make_unique<Engine>(ctx->platform, ctx->play, ctx->reader,
                                               ctx->settings, ctx->random);
        ctx->reader.Board = MakeBoard({Ball(4)});
        ctx->reader.Board[30].number = 4;
        engine->Decide(StateWith({}));
        handOver = ctx->play.solverHandOver;
        engine.reset();
        ctx.reset();
    }
    // The last run lets go of its block when it ends.
    for (int wait = 0; wait < 500 && !handOver.expired(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_TRUE(handOver.expired());
}

}  // namespace
}  // namespace tk
