/*
 * Checks which slot numbers a status write accepts, when it asks for drawing and when it is
 * announced as a change. Each test installs a recording callback, writes through SetStatusText,
 * and compares the record with the expected result, together with the stored text, the return
 * value or the per-slot invalidation counts.
 */
#include "app/status_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace tk {
namespace {

TEST(StatusLineTest, AcceptsSlotsZeroToFourOnly) {
    struct Case {
        int slot;
        bool accepted;
    };
    // -1 and 5 lie just outside the valid range. A refused write must leave all slots empty,
    // uncounted and undrawn.
    const Case cases[] = {{-1, false}, {0, true}, {1, true}, {3, true}, {4, true}, {5, false}, {99, false}};
    for (const Case& c : cases) {
        StatusLine line;
        std::vector<int> drawn;
        line.onInvalidate = [&](int slot) { drawn.push_back(slot); };
        EXPECT_EQ(line.SetStatusText(c.slot, "Playing...", true), c.accepted) << c.slot;
        for (int s = 0; s < kStatusSlotCount; ++s) {
            const bool written = c.accepted && s == c.slot;
            EXPECT_EQ(line.Text(s), written ? "Playing..." : "") << c.slot << " slot " << s;
            EXPECT_EQ(line.Invalidations(s), written ? 1 : 0) << c.slot << " slot " << s;
        }
        EXPECT_EQ(drawn, c.accepted ? std::vector<int>{c.slot} : std::vector<int>{}) << c.slot;
    }
}

TEST(StatusLineTest, WritesWithoutInvalidationAskForNoDrawing) {
    StatusLine line;
    int calls = 0;
    line.onInvalidate = [&](int) { ++calls; };
    EXPECT_TRUE(line.SetStatusText(kStatusScreen, "Screen: 5:10,20", false));
    EXPECT_TRUE(line.SetStatusText(kStatusScreen, " ", false));
    EXPECT_EQ(line.Text(kStatusScreen), " ");
    EXPECT_EQ(line.Invalidations(kStatusScreen), 0);
    EXPECT_EQ(calls, 0);
}

TEST(StatusLineTest, ChangesAreAnnouncedOnceAndRewritesNotAtAll) {
    StatusLine line;
    std::vector<std::string> seen;
    line.onChange = [&](int slot, const std::string& text) { seen.push_back(std::to_string(slot) + ":" + text); };
    line.SetStatusText(kStatusMessage, "Playing...", true);
    line.SetStatusText(kStatusMessage, "Playing...", true);  // drawn again, not a change
    line.SetStatusText(kStatusGames, "Games: 1", false);
    line.SetStatusText(kStatusMessage, "", true);
    line.SetStatusText(7, "refused", true);
    // The repeated text and the refused slot 7 leave no entry, while clearing the slot does. The
    // count of 3 still includes the rewrite, because drawing follows the flag and not a difference
    // in text.
    EXPECT_EQ(seen, (std::vector<std::string>{"0:Playing...", "2:Games: 1", "0:"}));
    EXPECT_EQ(line.Invalidations(kStatusMessage), 3);
}

}  // namespace
}  // namespace tk
