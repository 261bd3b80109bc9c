// The program's own engine, fed what a correct reading of each frame gives
// and clicking as the action performer does, plays the simulated game
// from game to game without a click that hits nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/context.h"
#include "engine/engine.h"
#include "platform/sim/sim_platform.h"
#include "sim/game/lotto_layout.h"
#include "sim/game/lotto_truth.h"

namespace tk::simgame {
namespace {

// A random point of the rectangle, right and bottom excluded, as the
// performer draws its click points.
Point Inside(const Rect& r, Random& rng) {
    return Point{r.left + int(rng.Index(std::max(1, r.Width() - 1))),
                 r.top + int(rng.Index(std::max(1, r.Height() - 1)))};
}

// Where the performer clicks for an action code, with the detector
// rectangles as the reader left them (the site's buttons have moved their
// rectangles onto the button found).
Point ClickFor(int code, const GameTruth& t, const Context& ctx, Random& rng) {
    if (code == 25) {
        Point target{ctx.play.targetX.load(), ctx.play.targetY.load()};
        return Point{target.x - 3 + int(rng.Index(7)), target.y - 3 + int(rng.Index(7))};
    }
    if (code == 1 || code == 12) {
        Point at = code == 1 ? kContinueAt : kBackToGameAt;
        return Inside(Box(kHomeIconCentre.x + at.x, kHomeIconCentre.y + at.y, kSiteButtonWidth, kSiteButtonHeight), rng);
    }
    return Inside(DetectorRect(code == 16 ? 10 : code, t.origin), rng);
}

TEST(SimGameEngine, TheProgramsEnginePlaysGamesToTheEnd) {
    for (uint32_t seed : {3u, 8u}) {
        sim::SimPlatform platform;
        Context ctx(platform);
        ctx.random.Seed(seed);
        Engine engine(ctx.platform, ctx.play, ctx.reader, ctx.settings, ctx.random);
        LottoGame game(seed);
        Random rng(seed);
        for (int step = 0; step < 8000 && game.GamesFinished() < 2; ++step) {
            GameTruth t = TruthOf(game, ShotConditions{});
            ReaderLists& r = ctx.reader;
            r.Board = t.board;
            r.Goals = t.goals;
            r.ClaimPoints = t.claimPoints;
            r.PickList = t.pickList;
            r.ColorPickList = t.colorPickList;
            r.BoardCentre = Point{t.origin.x + 299, t.origin.y + 330};
            ActionList actions = engine.Decide(t.state);
            if (ctx.play.solverBusy.load()) {
                platform.RunThreads();  // the solver, run to its end
                actions = engine.Decide(t.state);
            }
            for (int code : actions) game.Click(ClickFor(code, t, ctx, rng));
            game.Advance(900);
        }
        EXPECT_GE(game.GamesFinished(), 2) << "seed " << seed;
        int stray = 0;
        for (const auto& c : game.Clicks()) stray += c.hit == ClickHit::kNothing;
        EXPECT_EQ(stray, 0) << "seed " << seed;
    }
}

}  // namespace
}  // namespace tk::simgame
