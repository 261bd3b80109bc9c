// A GameScreen reading a snapshot built by the test. Discovery is stood in
// for: the test sets the screen kind and the origin and places the
// detector rectangles, as locating the game does, then runs the pass.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/context.h"
#include "game/game_screen.h"
#include "game/screen_layout.h"
#include "platform/sim/sim_platform.h"
#include "tests/play_screen_fields.h"

namespace tk::test {

class ReadingPassTest : public ::testing::Test {
protected:
    ReadingPassTest() {
        screen_.Locator().SetGameWindowForTest(platform_.AddWindow(Rect{0, 0, 1399, 699}));
    }

    // One pass over the snapshot as it is now.
    ScreenState Read(ScreenKind kind, bool place = true) {
        ctx_.storedCapture = snap_.Picture();
        screen_.Locator().SetScreenKindForTest(kind);
        screen_.Locator().SetGameOriginForTest(snap_.Origin());
        if (place) screen_.Reader().PlaceDetectorRects();
        ScreenState s = screen_.ReadLocatedScreen(false);
        EXPECT_EQ(s.size(), kScreenStateLength);
        return s;
    }

    Rect At(const OriginRect& r) const { return r.At(snap_.Origin()); }
    Point At(int dx, int dy) const { return Point{snap_.Origin().x + dx, snap_.Origin().y + dy}; }

    // The positions showing 'X', as "3 7 11".
    static std::string Shown(const ScreenState& s) {
        std::string out;
        for (size_t i = 0; i < s.size(); ++i)
            if (s[i] == 'X') out += (out.empty() ? "" : " ") + std::to_string(i);
        return out;
    }

    sim::SimPlatform platform_;
    Context ctx_{platform_};
    GameScreen screen_{ctx_.ScreenDeps()};
    GameSnapshot snap_;
};

}  // namespace tk::test
