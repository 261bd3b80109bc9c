// The game as the web page hosts it: the page's clock and pointer reach
// the game, each frame comes out as RGBA with its digits listed, and every
// press, screen, truth and game over becomes one console line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "frontends/web_game/web_session.h"
#include "sim/game/lotto_layout.h"
#include "sim/game/lotto_painter.h"
#include "sim/game/lotto_truth.h"
#include "core/reading_json.h"

namespace tk::test {
namespace {

using webgame::PointerKind;
using webgame::WebSession;

constexpr Point kStart{279, 441}, kFinishBar{706, 575}, kNoThanks{277, 491}, kPlay{374, 470}, kOk{374, 510};

class WebSessionTest : public ::testing::Test {
protected:
    WebSessionTest() : session(5, 0.0, 1000, [this](const std::string& l) { lines.push_back(l); }) {}

    void Click(Point at, double mono, int64_t wall) {
        session.Pointer(PointerKind::kDown, at, mono, wall);
        session.Pointer(PointerKind::kUp, at, mono, wall);
    }
    std::string Truth() const {
        std::string json = ReadingJson(simgame::TruthOf(session.Game(), simgame::ShotConditions{}));
        json.pop_back();
        return json;
    }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
    WebSession session;
};

TEST_F(WebSessionTest, PressesScreensAndTheGameOverBecomeOneLineEach) {
    EXPECT_EQ(Take(), std::vector<std::string>{"tk ready t=1000 seed=5"});
    session.CatchUp(3000);
    ASSERT_TRUE(session.Frame(4000));
    EXPECT_EQ(Take(), std::vector<std::string>{"tk screen t=4000 name=start truth=" + Truth()});

    Click(kStart, 3100, 4100);
    EXPECT_EQ(Take(), std::vector<std::string>{"tk press t=4100 x=279 y=441 hit=button screen=start"});
    ASSERT_TRUE(session.Frame(4110));
    EXPECT_EQ(Take(), std::vector<std::string>{"tk screen t=4110 name=play truth=" + Truth()});

    // Through the extra-draw offers (refused, or played and finished
    // again) and the tally to the game over.
    Click(kFinishBar, 3200, 4200);
    for (int offers = 0; session.Game().Screen() == simgame::LottoScreen::kExtraDrawOffer && offers < 5; ++offers) {
        std::vector<int> buttons = session.Game().DialogButtons();
        bool noThanks = std::find(buttons.begin(), buttons.end(), 5) != buttons.end();
        Click(noThanks ? kNoThanks : kPlay, 3300, 4300);
        if (!noThanks) Click(kFinishBar, 3300, 4300);
    }
    ASSERT_EQ(session.Game().Screen(), simgame::LottoScreen::kTally);
    session.Frame(4310);
    Click(kOk, 3400, 4400);
    Take();
    ASSERT_TRUE(session.Frame(4410));
    EXPECT_EQ(Take(), (std::vector<std::string>{"tk screen t=4410 name=game-over truth=" + Truth(),
                                                "tk gameover t=4410 n=1"}));
}

TEST_F(WebSessionTest, AClickIsAPressAndAReleaseWhereTheReleaseLands) {
    session.CatchUp(3000);
    session.Pointer(PointerKind::kUp, kStart, 3000, 2000);  // no press before it
    EXPECT_EQ(session.Game().Screen(), simgame::LottoScreen::kStartDialog);
    session.Pointer(PointerKind::kDown, kStart, 3000, 2000);
    session.Pointer(PointerKind::kUp, Point{20, 20}, 3000, 2000);
    EXPECT_EQ(session.Game().Screen(), simgame::LottoScreen::kStartDialog);
    EXPECT_EQ(Take().back(), "tk press t=2000 x=20 y=20 hit=none screen=start");
}

TEST_F(WebSessionTest, ALookWithTheSameTruthGivesAFrameButNoLine) {
    session.CatchUp(3000);
    session.Frame(2000);
    Take();
    EXPECT_FALSE(session.Frame(2001));
    session.Pointer(PointerKind::kMove, kStart, 3000, 2002);  // lights START
    EXPECT_TRUE(session.Frame(2003));
    EXPECT_TRUE(Take().empty());
    // At another zoom the truth has no game.
    session.SetZoom(125);
    EXPECT_TRUE(session.Frame(2004));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("tk truth t=2004 truth={\"kind\":0,", 0), 0u) << lines[0];
}

TEST_F(WebSessionTest, TheGameKeepsThePagesClockToTheMillisecond) {
    // Half-millisecond frames add up without drift: the intro lasts 3 s.
    double mono = 0;
    while (mono < 2999.5) session.CatchUp(mono += 0.5);
    EXPECT_EQ(session.Game().Now(), 2999);
    EXPECT_EQ(session.Game().Screen(), simgame::LottoScreen::kIntro);
    session.CatchUp(mono += 0.5);
    EXPECT_EQ(session.Game().Screen(), simgame::LottoScreen::kStartDialog);
    // A long pause (a hidden page) reaches the game whole.
    session.CatchUp(mono + 60000);
    EXPECT_EQ(session.Game().Now(), 63000);
}

TEST_F(WebSessionTest, TheFrameIsThePaintersPictureAsRgbaRowsFromTheTop) {
    session.CatchUp(3000);
    ASSERT_TRUE(session.Frame(2000));
    // Without its digits the picture does not depend on where they go.
    Bitmap want = simgame::LottoPainter().Paint(session.Game(), 77, 0, nullptr);
    const std::vector<uint8_t>& rgba = session.Rgba();
    ASSERT_EQ(rgba.size(), size_t(simgame::kPageWidth) * simgame::kPageHeight * 4);
    int compared = 0;
    for (int y = 0; y < simgame::kPageHeight; ++y)
        for (int x = 0; x < simgame::kPageWidth; ++x) {
            bool inDigit = false;
            for (const simgame::PrintedDigit& d : session.Digits()) inDigit |= d.field.Contains(x, y);
            if (inDigit) continue;
            const uint8_t* p = &rgba[(size_t(y) * simgame::kPageWidth + x) * 4];
            ColorWord c = want.Pixel(x, y);
            ASSERT_EQ(RgbOf(p[0], p[1], p[2]), c) << x << "," << y;
            ASSERT_EQ(p[3], 255);
            ++compared;
        }
    EXPECT_GT(compared, simgame::kPageWidth * simgame::kPageHeight / 2);
}

}  // namespace
}  // namespace tk::test
