/*
 * Checks that GameCounter counts a finished game once, however many steps see its game-over
 * screen. The counter starts armed: a state with X at position 16 adds a game, updates the status
 * slot and disarms it. A state without that X arms it again if the game is in front. See passes
 * one state at a time to UpdateStatistics, so each test plays a short sequence of screens.
 */
#include "app/game_counter.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "app/status_line.h"
#include "tests/engine_fixtures.h"

namespace tk {
namespace {

using test::StateWith;

const ScreenState kGameOver = StateWith({16});
const ScreenState kPlaying = StateWith({18, 21});

struct CounterTest : ::testing::Test {
    GameCounter counter;
    StatusLine status;
    bool inFront = true;
    int frontQueries = 0;

    void See(const ScreenState& state) {
        // inFront is read when the counter asks for it, and frontQueries records whether it asked
        // at all.
        counter.UpdateStatistics(state, [this] { ++frontQueries; return inFront; }, status);
    }
};

TEST_F(CounterTest, FirstGameOverAfterStartCountsAndWritesTheGamesSlot) {
    See(kGameOver);
    EXPECT_EQ(counter.gamesPlayed, 1);
    EXPECT_FALSE(counter.gameCountArmed);
    EXPECT_EQ(status.Text(kStatusGames), "Games: 1");
    EXPECT_EQ(status.Invalidations(kStatusGames), 1);
}

TEST_F(CounterTest, EachCountIsAnnouncedWithTheTotal) {
    std::vector<int32_t> announced;
    counter.onCount = [&](int32_t games) { announced.push_back(games); };
    // The second kGameOver finds the counter disarmed and announces nothing; kPlaying arms it
    // again because inFront is true, so the last state announces 2.
    for (const ScreenState* s : {&kGameOver, &kGameOver, &kPlaying, &kGameOver})
        See(*s);
    EXPECT_EQ(announced, (std::vector<int32_t>{1, 2}));
}

TEST_F(CounterTest, GameOverSeenByTenStepsCountsOnce) {
    for (int i = 0; i < 10; ++i) See(kGameOver);
    EXPECT_EQ(counter.gamesPlayed, 1);
    EXPECT_EQ(status.Invalidations(kStatusGames), 1);
    EXPECT_EQ(frontQueries, 0);  // the front is not asked while the button is up
}

TEST_F(CounterTest, NextGameCountsOnlyAfterTheGameWasSeenInFront) {
    struct Step {
        const ScreenState* state;
        bool inFront;
        int games;
    };
    const Step steps[] = {
        {&kGameOver, true, 1},
        {&kPlaying, false, 1},   // the user is in another window: not re-armed
        {&kGameOver, false, 1},  // not counted again
        {&kPlaying, true, 1},    // seen in front without the button: armed
        {&kGameOver, false, 2},  // counts whatever is in front now
        {&kGameOver, true, 2},
    };
    int n = 0;
    for (const Step& s : steps) {
        inFront = s.inFront;
        See(*s.state);
        EXPECT_EQ(counter.gamesPlayed, s.games) << "step " << n;
        ++n;
    }
    EXPECT_EQ(status.Text(kStatusGames), "Games: 2");
}

TEST_F(CounterTest, StateWithoutPositionSixteenIsACallerError) {
    // Sixteen characters cover positions 0 to 15 only. The count must still be 0 afterwards, so
    // the state has to be rejected before anything is counted.
    EXPECT_THROW(See("XXXXXXXXXXXXXXXX"), std::invalid_argument);
    EXPECT_EQ(counter.gamesPlayed, 0);
}

}  // namespace
}  // namespace tk
