// The simulated desktop's time: the tick, window timers, the re-entrant
// pump, sleeps, scripted happenings and queued threads.
#include <gtest/gtest.h>

#include <string>

#include "platform/sim/sim_platform.h"

namespace tk::sim {
namespace {

struct SimClock : ::testing::Test {
    SimPlatform d{200, 100};
    WindowId w = d.AddWindow(Rect{0, 0, 50, 50});
    std::string log;  // "<id>@<ms> " for each timer fired
    void Record(uint32_t id) { log += std::to_string(id) + "@" + std::to_string(d.Now()) + " "; }
};

TEST_F(SimClock, TickMovesOnlyWhenTheProgramWaitsAndWraps) {
    d.SetTick(0xFFFFFF00u);
    d.PumpMessages();
    Rect r{};
    d.GetWindowRect(w, r);  // queries take no time
    EXPECT_EQ(d.TickCount(), 0xFFFFFF00u);
    d.Sleep(0x100);
    EXPECT_EQ(d.TickCount(), 0u);
    d.RunFor(5);
    EXPECT_EQ(d.TickCount(), 5u);
    EXPECT_EQ(d.Now(), 0x105u);
}

TEST_F(SimClock, TimersArePeriodicFireOnlyInThePumpAndRestartWhenSetAgain) {
    d.SetTimerHandler(w, [&](uint32_t id) { Record(id); });
    d.SetTimer(w, 104, 500);
    d.SetTimer(w, 108, 1200);
    d.Sleep(600);  // a sleep dispatches nothing
    EXPECT_EQ(log, "");
    d.PumpMessages();  // overdue: fires once, then counts from now
    EXPECT_EQ(log, "104@600 ");
    d.RunFor(1000);
    EXPECT_EQ(log, "104@600 104@1100 108@1200 104@1600 ");
    d.SetTimer(w, 104, 50);  // setting an armed timer restarts it
    d.KillTimer(w, 108);
    d.RunFor(120);
    EXPECT_EQ(log, "104@600 104@1100 108@1200 104@1600 104@1650 104@1700 ");
    EXPECT_FALSE(d.KillTimer(w, 108));
    EXPECT_FALSE(d.SetTimer(9999, 1, 10));  // no such window
}

TEST_F(SimClock, ShortIntervalsAreClampedLikeWindows) {
    d.SetTimerHandler(w, [&](uint32_t id) { Record(id); });
    d.SetTimer(w, 1, 0);
    d.RunFor(25);
    EXPECT_EQ(log, "1@10 1@20 ");
}

// A handler that kills its own timer and waits by pumping (as the program's
// waits do) lets the other timers run inside the wait, but not itself.
TEST_F(SimClock, PumpingInsideAHandlerFiresOtherTimersReentrantly) {
    d.SetTimerHandler(w, [&](uint32_t id) {
        Record(id);
        if (id == 105) {
            d.KillTimer(w, 105);
            for (uint32_t start = d.TickCount(); d.TickCount() - start < 1000;) {
                d.PumpMessages();
                d.Sleep(1);
            }
            log += "end@" + std::to_string(d.Now()) + " ";
            d.SetTimer(w, 105, 300);
        }
    });
    d.SetTimer(w, 104, 400);
    d.SetTimer(w, 105, 300);
    d.RunFor(1500);
    EXPECT_EQ(log, "105@300 104@400 104@800 104@1200 end@1300 ");
    EXPECT_TRUE(d.TimerArmed(w, 105));
}

TEST_F(SimClock, ScriptedHappeningsRunWhenTheClockPassesThemEvenDuringASleep) {
    d.At(250, [&] { log += "b@" + std::to_string(d.Now()) + " "; });
    d.At(100, [&] { log += "a@" + std::to_string(d.Now()) + " "; });
    d.At(100, [&] { log += "a2 "; });
    d.Sleep(300);
    EXPECT_EQ(log, "a@100 a2 b@250 ");
    d.At(50, [&] { log += "late@" + std::to_string(d.Now()) + " "; });  // already past
    d.PumpMessages();
    EXPECT_EQ(log, "a@100 a2 b@250 late@300 ");
}

TEST_F(SimClock, ThreadsRunAtTheProgramsNextWaitOrAfterTheirDelay) {
    bool done = false;
    ASSERT_TRUE(d.StartThread([&] { done = true; }));
    EXPECT_FALSE(done);
    EXPECT_EQ(d.PendingThreads(), 1u);
    d.Sleep(1);
    EXPECT_TRUE(done);

    d.SetThreadDelay(45);
    done = false;
    d.StartThread([&] { done = true; });
    EXPECT_TRUE(d.RunUntil([&] { return done; }, 1000));
    EXPECT_EQ(d.Now(), 46u);

    d.SetThreadStartFails(true);
    EXPECT_FALSE(d.StartThread([] {}));
    EXPECT_EQ(d.PendingThreads(), 0u);
}

TEST_F(SimClock, RunUntilStopsAtTheFirstDispatchThatSatisfiesIt) {
    int fired = 0;
    d.SetTimerHandler(w, [&](uint32_t) { ++fired; });
    d.SetTimer(w, 1, 100);
    EXPECT_TRUE(d.RunUntil([&] { return fired == 3; }, 10000));
    EXPECT_EQ(d.Now(), 300u);
    EXPECT_FALSE(d.RunUntil([&] { return fired == 100; }, 250));
    EXPECT_EQ(d.Now(), 550u);
}

}  // namespace
}  // namespace tk::sim

namespace tk::sim {

TEST(SimClockLocalTime, ConvertsMomentsInItsTimeZone) {
    struct Case {
        int64_t seconds;
        int64_t offset;
        bool ok;
        CalendarTime local;
    };
    const Case cases[] = {
        {0, 0, true, {1970, 1, 1, 0, 0, 0}},
        {-1, 0, true, {1969, 12, 31, 23, 59, 59}},
        {951782400, 0, true, {2000, 2, 29, 0, 0, 0}},        // a leap day
        {951782400, -3600, true, {2000, 2, 28, 23, 0, 0}},   // an hour west
        {253402300799, 0, true, {9999, 12, 31, 23, 59, 59}},  // the last second
        {253402300800, 0, false, {}},
        {-62135596801, 0, false, {}},
    };
    for (const Case& c : cases) {
        SimPlatform platform(8, 8);
        platform.SetTimeZoneOffset(c.offset);
        CalendarTime t;
        EXPECT_EQ(platform.LocalTime(c.seconds, t), c.ok) << c.seconds;
        if (c.ok) {
            EXPECT_EQ(t, c.local) << c.seconds;
        }
    }
}

}  // namespace tk::sim
