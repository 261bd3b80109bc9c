// The zoom arithmetic: the browsers' zoom levels, which display scales a
// zoom level can undo, and what the user is told when none can.
#include <gtest/gtest.h>

#include "core/browser_zoom.h"
#include "game/zoom_plan.h"

namespace tk {
namespace {

// Display x zoom = 1 needs zoom = 1 / display among the browser's levels.
TEST(ZoomPlan, KnownDisplayScalesPressTowardTheLevelThatUndoesThemOrAdvise) {
    struct Case {
        ZoomFamily family;
        double display, zoom;
        ZoomPlan::Action action;
        int presses;
        const char* advice;
    };
    using A = ZoomPlan::Action;
    // Negative presses zoom out and positive ones zoom in, counted in levels: 100, 90, 80, 75, 2/3
    // is four presses. At 175 % the zoom needed is 1 / 1.75 = 0.571, which lies between the levels
    // 50 % and 2/3, so advice is all that is left.
    const Case cases[] = {
        {ZoomFamily::kChromium, 1.25, 1.0, A::kPress, -2, ""},          // 100 -> 80
        {ZoomFamily::kChromium, 1.5, 1.0, A::kPress, -4, ""},           // 100 -> 2/3
        {ZoomFamily::kChromium, 2.0, 1.0, A::kPress, -5, ""},           // 100 -> 50
        {ZoomFamily::kChromium, 3.0, 1.0, A::kPress, -6, ""},           // 100 -> 1/3
        {ZoomFamily::kChromium, 1.5, 1.1, A::kPress, -5, ""},           // 110 -> 2/3
        {ZoomFamily::kChromium, 1.0, 1.25, A::kPress, -2, ""},          // 125 -> 100
        {ZoomFamily::kChromium, 1.0, 2.0 / 3, A::kPress, 4, ""},        // 2/3 -> 100
        {ZoomFamily::kChromium, 1.25, 0.8, A::kNothing, 0, ""},
        {ZoomFamily::kChromium, 1.75, 1.0, A::kAdvise, 0, "Display scaling 175%: use 100%, 125%, 150%, 200% or 300%"},
        {ZoomFamily::kChromium, 2.25, 1.0, A::kAdvise, 0, "Display scaling 225%: use 100%, 125%, 150%, 200% or 300%"},
        {ZoomFamily::kChromium, 2.5, 1.0, A::kAdvise, 0, "Display scaling 250%: use 100%, 125%, 150%, 200% or 300%"},
        {ZoomFamily::kFirefox, 1.5, 1.0, A::kAdvise, 0, "Display scaling 150%: use 100%, 125% or 200%"},
        {ZoomFamily::kFirefox, 1.25, 1.0, A::kPress, -2, ""},           // 100 -> 80
        {ZoomFamily::kNoSteps, 1.0, 1.25, A::kAdvise, 0, "Game at 125%: set browser zoom to 100%"},
    };
    for (const Case& c : cases) {
        // The plan is given the scale the game is seen at, not the browser's zoom: a 150 % display
        // at 110 % zoom is passed as 1.65, and the zoom has to be worked back from it.
        const ZoomPlan plan = PlanZoom(ZoomStepsOf(c.family), c.display, c.display * c.zoom);
        EXPECT_EQ(plan.action, c.action) << c.display << " x " << c.zoom;
        EXPECT_EQ(plan.presses, c.presses) << c.display << " x " << c.zoom;
        EXPECT_EQ(plan.advice, c.advice) << c.display << " x " << c.zoom;
    }
}

// Without the display's scale only the direction is known: one step, then
// a new measurement.
TEST(ZoomPlan, UnknownDisplayStepsOnceTowardOne) {
    for (double s : {1.5, 1.25, 1.1, 2.0}) {
        // A display scale of 0 stands for unknown. A game seen at 1.5 may be a page at 150 % or a
        // display at 150 %, which need different numbers of presses, so even 2.0 gets just one.
        const ZoomPlan plan = PlanZoom(ZoomStepsOf(ZoomFamily::kChromium), 0, s);
        EXPECT_EQ(plan.action, ZoomPlan::Action::kPress);
        EXPECT_EQ(plan.presses, -1);
        EXPECT_TRUE(plan.measureAfter);
    }
    EXPECT_EQ(PlanZoom(ZoomStepsOf(ZoomFamily::kChromium), 0, 0.8).presses, 1);
    // Close enough to one to be left alone: near 100 % a step is about a tenth and would land
    // farther away than 1.01 is.
    EXPECT_EQ(PlanZoom(ZoomStepsOf(ZoomFamily::kChromium), 0, 1.01).action, ZoomPlan::Action::kNothing);
}

// Each press moves one level; Ctrl+minus at the smallest stays.
TEST(ZoomSteps, NextStepWalksTheTable) {
    const auto chromium = ZoomStepsOf(ZoomFamily::kChromium);
    EXPECT_DOUBLE_EQ(NextZoomStep(chromium, 1.0, false), 0.9);
    EXPECT_DOUBLE_EQ(NextZoomStep(chromium, 0.75, false), 2.0 / 3);
    EXPECT_DOUBLE_EQ(NextZoomStep(chromium, 1.0, true), 1.1);
    EXPECT_DOUBLE_EQ(NextZoomStep(chromium, 0.25, false), 0.25);
    // 500 % is the top of the table, so zooming in stays there too.
    EXPECT_DOUBLE_EQ(NextZoomStep(chromium, 5.0, true), 5.0);
    // From between two levels the step goes to the next one in its direction, here 110 %, without
    // first rounding to a level and then moving on.
    EXPECT_DOUBLE_EQ(NextZoomStep(chromium, 1.17, false), 1.1);  // between levels
    const auto firefox = ZoomStepsOf(ZoomFamily::kFirefox);
    EXPECT_DOUBLE_EQ(NextZoomStep(firefox, 0.8, false), 0.67);
    // The result is the level's index, or -1 when none matches. The match must be finer than 0.67
    // - 2/3, about 0.003; this is why Firefox gets advice on a 150 % display where Chromium gets
    // presses.
    EXPECT_EQ(ExactZoomStep(firefox, 2.0 / 3), -1);  // 67 % is not 2/3
    EXPECT_EQ(ExactZoomStep(chromium, 2.0 / 3), 3);
    // With no levels there is nothing to press, so a plan for this family can only advise, as in
    // the 125 % case above.
    EXPECT_TRUE(ZoomStepsOf(ZoomFamily::kNoSteps).empty());
}

}  // namespace
}  // namespace tk
