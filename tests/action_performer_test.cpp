// The action performer: which codes become clicks, the checks before each,
// the pauses, and the repeated-target count.
#include <gtest/gtest.h>

#include <functional>

#include "sim/desktop/desktop_windows.h"
#include "tests/discovery_fixtures.h"

namespace tk {
namespace {

using sim::SimInputRecord;

// Puts the game's window in front, with a known origin and a known rectangle for each element, so
// that a press in the input log can be traced to the code that caused it.
class PerformerTest : public ::testing::Test {
protected:
    // Some tests call this again for each case, to put back the origin, rectangles, foreground
    // window, autoplay and speed that the case before may have changed. Other settings are left as
    // they are.
    void SetUp() override {
        d.screen.Locator().SetGameWindowForTest(d.browser.Window());
        d.screen.Locator().SetGameOriginForTest(d.OnWindow(100, 100));
        for (size_t i = 0; i < d.screen.Reader().DetectorRects().size(); ++i) {
            // Thirteen to a row: element 14 starts at (80, 210). Steps of 60 keep the 30 by 20
            // rectangles apart, so one press cannot fit two elements.
            int x = 20 + int(i % 13) * 60, y = 150 + int(i / 13) * 60;
            Point tl = d.OnWindow(x, y);
            d.screen.Reader().SetDetectorRectForTest(i, Rect{tl.x, tl.y, tl.x + 30, tl.y + 20});
        }
        d.desk.SetForegroundWindow(d.browser.Window());
        d.ctx.play.autoPlay = true;
        d.ctx.settings.playSpeed = 1;
        d.desk.ClearInputLog();
    }
    // Window coordinates of every press the program made.
    std::vector<Point> Presses() {
        std::vector<Point> out;
        Rect r = d.Outer();
        // The log also holds presses that did not come from the program, such as a button the user
        // holds down; byProgram leaves those out.
        for (const SimInputRecord& e : d.desk.InputLog())
            if (e.kind == SimInputRecord::kDown && e.byProgram)
                out.push_back({e.screen.x - r.left, e.screen.y - r.top});
        return out;
    }
    // A window away from the game, to take the foreground.
    WindowId OtherWindow() { return simdesk::OpenToolWindow(d.desk, Rect{1000, 800, 1270, 1000}); }
    void Target(Point p) {
        d.ctx.play.targetX = p.x;
        d.ctx.play.targetY = p.y;
    }

    test::DiscoveryDesk d;
};

TEST_F(PerformerTest, ClicksEachElementInsideItsRectangleInOrder) {
    d.screen.PerformActions({3, 14});
    std::vector<Point> p = Presses();
    ASSERT_EQ(p.size(), 2u);
    const Rect& a = d.screen.Reader().DetectorRects()[3];
    const Rect& b = d.screen.Reader().DetectorRects()[14];
    // The extra comparisons also keep the press off the right and bottom edges themselves.
    EXPECT_TRUE(a.Contains(p[0].x, p[0].y) && p[0].x < a.right && p[0].y < a.bottom);
    EXPECT_TRUE(b.Contains(p[1].x, p[1].y) && p[1].x < b.right && p[1].y < b.bottom);
}

TEST_F(PerformerTest, EmptyListDoesNothing) {
    uint64_t start = d.desk.Now();
    EXPECT_TRUE(d.screen.PerformActions({}));
    EXPECT_TRUE(d.desk.InputLog().empty());
    // The clock is compared too, so a pause without a click would fail here.
    EXPECT_EQ(d.desk.Now(), start);
}

TEST_F(PerformerTest, NothingIsClickedWhenAnyCheckFails) {
    struct Case {
        const char* why;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"autoplay off", [&] { d.ctx.play.autoPlay = false; }},
        {"area unknown", [&] { d.screen.Locator().SetGameOriginForTest({0, 0}); }},
        {"not in front", [&] { d.desk.SetForegroundWindow(OtherWindow()); }},
        {"button held", [&] { d.desk.UserButton(0, true); }},
    };
    for (const Case& c : cases) {
        // Each case must fail for its own reason alone, so the one before is undone first.
        SetUp();
        c.arrange();
        d.desk.ClearInputLog();
        d.screen.PerformActions({2, 3});
        EXPECT_TRUE(Presses().empty()) << c.why;
        // SetUp does not release a held button, so it is done here.
        d.desk.UserButton(0, false);
    }
}

TEST_F(PerformerTest, PlayAgainWithPlayAgainOffOnlyInAPlayHintRun) {
    d.ctx.settings.alwaysPlayAgain = false;
    // Code 16 is refused here, and code 3 after it would have been clicked on its own.
    d.screen.PerformActions({16, 3});
    EXPECT_TRUE(Presses().empty());  // the rest of the list is dropped too
    d.ctx.play.playHintMode = true;
    d.screen.PerformActions({16});
    // The log was not cleared, so this is the total of both runs.
    EXPECT_EQ(Presses().size(), 1u);
}

TEST_F(PerformerTest, NoTargetClicksNothingAndKeepsTheLastTarget) {
    Target({400, 300});
    d.screen.PerformActions({25});
    ASSERT_EQ(Presses().size(), 1u);
    // A target of (-1, -1) means there is none; the press count and the remembered target must
    // both stay as the first run left them.
    Target({-1, -1});
    d.screen.PerformActions({25});
    EXPECT_EQ(Presses().size(), 1u);
    EXPECT_EQ(d.screen.Performer().LastClickedTarget(), (Point{400, 300}));
}

// A pick panel that looks as it did at the last pick (the game did not
// take that pick: it is still settling the one before) is not picked from
// again for 1.5 s; a panel that changed is picked from at once; with the
// guards off every pick goes.
TEST_F(PerformerTest, AnUnchangedPanelIsPickedFromAgainOnlyAfterAWhile) {
    // The press counts include the first pick, so 1 means the second was held back and 2 that it
    // went through.
    struct Case {
        bool panelChanges;
        uint64_t waitMs;
        bool guards;
        size_t presses;
    } cases[] = {
        {false, 300, true, 1},
        {false, 1600, true, 2},
        {true, 300, true, 2},
        {false, 300, false, 2},
    };
    for (const Case& c : cases) {
        d.desk.ClearInputLog();
        d.screen.Performer().SetPressCheck(c.guards);
        d.ctx.reader.PickList = {d.OnWindow(200, 300), d.OnWindow(260, 300)};
        d.ctx.reader.ColorPickList.clear();
        Target(d.OnWindow(200, 300));
        d.screen.PerformActions({25});
        d.desk.RunFor(c.waitMs);
        // Moving both picks up by 50 is what makes the panel count as changed.
        if (c.panelChanges) d.ctx.reader.PickList = {d.OnWindow(200, 250), d.OnWindow(260, 250)};
        // The second pick is another point than the first, so a refusal comes from the unchanged
        // panel and not from a repeated target.
        Target(d.ctx.reader.PickList[1]);
        d.screen.PerformActions({25});
        EXPECT_EQ(Presses().size(), c.presses) << c.panelChanges << " " << c.waitMs << " " << c.guards;
        d.desk.RunFor(2000);  // the next case starts afresh
    }
}

TEST_F(PerformerTest, TargetIsClickedWithinThreePixels) {
    Target({400, 300});
    // The press may land on a different point each time, so one click would show little of the
    // range.
    for (int i = 0; i < 20; ++i) d.screen.PerformActions({25});
    for (Point p : Presses()) {
        // The allowed offsets run from -3 to +2, six values on each axis.
        EXPECT_GE(p.x, 397);
        EXPECT_LE(p.x, 402);
        EXPECT_GE(p.y, 297);
        EXPECT_LE(p.y, 302);
    }
}

TEST_F(PerformerTest, SixthClickOfTheSameTargetAsksForTheCardToBeReadAgain) {
    Target({400, 300});
    for (int i = 1; i <= 5; ++i) d.screen.PerformActions({25});
    EXPECT_FALSE(d.ctx.play.cardResetPending);
    d.screen.PerformActions({25});
    EXPECT_TRUE(d.ctx.play.cardResetPending);
    // Asking for the new reading also starts the count again from zero.
    EXPECT_EQ(d.screen.Performer().SameTargetCount(), 0);

    // another target in between starts the count again
    d.ctx.play.cardResetPending = false;
    // Four clicks, one elsewhere, then five more: had the count carried on, the second of those
    // five would have been the sixth and set the flag.
    for (int i = 1; i <= 4; ++i) d.screen.PerformActions({25});
    Target({420, 300});
    d.screen.PerformActions({25});
    Target({400, 300});
    for (int i = 1; i <= 5; ++i) d.screen.PerformActions({25});
    EXPECT_FALSE(d.ctx.play.cardResetPending);
    d.screen.PerformActions({25});
    EXPECT_TRUE(d.ctx.play.cardResetPending);
}

TEST_F(PerformerTest, TargetSquareOffTheWindowIsNeitherClickedNorCounted) {
    // The click square reaches 3 to the left, to x = -1, which is off the window even though the
    // target itself is on it.
    Target({2, 300});
    // Seven tries are more than the six that would set the flag if refused clicks were counted.
    for (int i = 0; i < 7; ++i) d.screen.PerformActions({25});
    EXPECT_TRUE(Presses().empty());
    EXPECT_EQ(d.screen.Performer().LastClickedTarget(), (Point{-1, -1}));
    EXPECT_FALSE(d.ctx.play.cardResetPending);
}

TEST_F(PerformerTest, OurOwnDialogOverTheTargetBlocksTheClickAndTheCount) {
    Target({400, 300});
    Rect r = d.Outer();
    // The dialog spans x 350 to 590 and y 250 to 590 in the window, so it covers the whole square
    // around the target.
    simdesk::OpenOwnDialog(d.desk, Rect{r.left + 350, r.top + 250, r.left + 590, r.top + 590}, true);
    for (int i = 0; i < 7; ++i) d.screen.PerformActions({25});
    EXPECT_TRUE(Presses().empty());
    EXPECT_FALSE(d.ctx.play.cardResetPending);
    EXPECT_EQ(d.screen.Performer().LastClickedTarget(), (Point{-1, -1}));
}

TEST_F(PerformerTest, EndOfACardRoundClearsTheResetRequest) {
    // Both codes are tried with the flag set afresh, so each must clear it by itself.
    for (int code : {17, 18}) {
        d.ctx.play.cardResetPending = true;
        d.screen.PerformActions({code});
        EXPECT_FALSE(d.ctx.play.cardResetPending) << code;
    }
}

TEST_F(PerformerTest, PausesByPlaySpeedBetweenCodesAndTwoSecondsAfterScreenChanges) {
    // A pause between codes is 301 ms times the speed. Three codes at speed 4 have two pauses of
    // 1204 and three clicks, so 2492 to 2515 ms. Codes 6, 16 and 18 add 2000 ms, even as the last
    // in the list. Code 17 adds nothing, and at speed 10 it shows that no ordinary pause follows
    // the last code.
    struct Case {
        ActionList list;
        int speed;
        uint64_t atLeast, below;
    };
    // one click sleeps 28 to 35 ms
    const Case cases[] = {
        {{0, 1, 2}, 4, 2 * 1204 + 3 * 28, 2 * 1204 + 3 * 36},
        {{6}, 1, 2000 + 28, 2000 + 36},
        {{16, 0}, 1, 2000 + 301 + 2 * 28, 2000 + 301 + 2 * 36},
        {{18}, 1, 2000 + 28, 2000 + 36},
        {{17}, 10, 28, 36},
    };
    for (const Case& c : cases) {
        SetUp();
        // Set after SetUp, which puts the speed back to 1.
        d.ctx.settings.playSpeed = c.speed;
        uint64_t start = d.desk.Now();
        d.screen.PerformActions(c.list);
        uint64_t took = d.desk.Now() - start;
        EXPECT_GE(took, c.atLeast) << c.list[0];
        EXPECT_LT(took, c.below) << c.list[0];
    }
}

TEST_F(PerformerTest, SkippedScreenChangeStillPauses) {
    d.screen.Reader().SetDetectorRectForTest(6, Rect{-10, 5, 20, 30});  // reaches off the window
    uint64_t start = d.desk.Now();
    d.screen.PerformActions({6});
    EXPECT_TRUE(Presses().empty());
    // The pause belongs to the code and not to the press, so it runs even when the click is
    // refused.
    EXPECT_GE(d.desk.Now() - start, 2000u);
}

TEST_F(PerformerTest, CodesOutsideTheElementTableClickNothing) {
    // The values -1 and 26 lie just either side of 0 and 25, which other tests click.
    d.screen.PerformActions({-1, 26, 99});
    EXPECT_TRUE(Presses().empty());
}

TEST_F(PerformerTest, SwitchingAwayDuringAPauseDropsTheRest) {
    WindowId other = OtherWindow();
    d.desk.SetForegroundWindow(d.browser.Window());
    // The first click takes about 30 ms and the pause after it 301, so 100 ms falls inside that
    // pause: code 0 has been clicked, codes 1 and 2 have not.
    d.desk.At(d.desk.Now() + 100, [&] { d.desk.SetForegroundWindow(other); });
    d.screen.PerformActions({0, 1, 2});
    EXPECT_EQ(Presses().size(), 1u);
}

}  // namespace
}  // namespace tk
