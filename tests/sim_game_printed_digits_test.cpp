// The painter leaving its digits to a host that prints them with a real
// font: each entry puts its glyph back exactly where the masks draw it (so
// the picture without them is otherwise the same picture), and the list
// holds every number the screen shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "sim/game/digit_masks.h"
#include "sim/game/draw_digit.h"
#include "sim/game/game_digits.h"
#include "sim/game/lotto_painter.h"
#include "sim/game/lotto_scenes.h"

namespace tk::test {
namespace {

using simgame::PrintedDigit;

struct Painted {
    simgame::LottoGame game;
    Bitmap drawn;   // digits drawn with the masks
    Bitmap bare;    // digits left to the host
    std::vector<PrintedDigit> digits;
};

Painted PaintScene(const char* scene, uint32_t seed) {
    Painted p{simgame::StageScene(*simgame::FindScene(scene), seed), {}, {}, {}};
    simgame::LottoPainter painter;
    p.drawn = painter.Paint(p.game, seed, 0);
    p.bare = painter.Paint(p.game, seed, 0, &p.digits);
    return p;
}

const simgame::DigitMask* MaskOf(const PrintedDigit& d) {
    for (const simgame::DigitMask& m : simgame::DigitMasks())
        if (m.font == d.font && m.ch == d.ch && m.size64 == d.size64 && m.dx64 == (d.x64 & 63) &&
            m.dy64 == (d.y64 & 63))
            return &m;
    return nullptr;
}

// A label's digit covers its box (height size64, five sevenths as wide,
// top-left corner at x64, y64) and the pixels that box touches.
bool InsideALabelBox(const std::vector<PrintedDigit>& digits, int x, int y) {
    return std::any_of(digits.begin(), digits.end(), [&](const PrintedDigit& d) {
        double h = d.size64 / 64.0, x0 = d.x64 / 64.0, y0 = d.y64 / 64.0;
        return d.font == simgame::kLabelFont && x >= std::floor(x0) && x <= std::ceil(x0 + h * 5 / 7) &&
               y >= std::floor(y0) && y <= std::ceil(y0 + h);
    });
}

TEST(SimGamePrintedDigits, EachEntryPutsItsMaskBackWhereThePainterDrawsIt) {
    for (const char* scene : {"play", "play-midgame", "play-last-draw", "start", "extra-draw-offer", "tally",
                              "intro"})
        for (uint32_t seed : {1u, 2u, 9u}) {
            Painted p = PaintScene(scene, seed);
            ASSERT_FALSE(p.digits.empty()) << scene;
            Bitmap rebuilt = p.bare;
            for (const PrintedDigit& d : p.digits) {
                if (d.font == simgame::kLabelFont) continue;
                const simgame::DigitMask* m = MaskOf(d);
                ASSERT_NE(m, nullptr) << scene << " " << d.ch;
                int left = (d.x64 >> 6) + m->left, top = (d.y64 >> 6) - m->top;
                EXPECT_TRUE(d.field.Contains(left, top) &&
                            d.field.Contains(left + m->width - 1, top + m->height - 1))
                    << scene << " " << d.ch;
                simgame::DrawDigitMask(rebuilt, *m, left, top, d.ink);
            }
            // What is still different is a label's digit, inside its box.
            for (int y = 0; y < rebuilt.Height(); ++y)
                for (int x = 0; x < rebuilt.Width(); ++x) {
                    if (rebuilt.Pixel(x, y) == p.drawn.Pixel(x, y)) continue;
                    ASSERT_TRUE(InsideALabelBox(p.digits, x, y)) << scene << " seed " << seed << " at " << x << "," << y;
                }
        }
}

TEST(SimGamePrintedDigits, TheListHoldsEveryNumberTheScreenShows) {
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        Painted p = PaintScene("play-midgame", seed);
        std::vector<char> balls, cards, labels;
        for (const PrintedDigit& d : p.digits) {
            if (d.font == simgame::kBallFont) balls.push_back(d.ch);
            else if (d.font == simgame::kCardFont) cards.push_back(d.ch);
            else labels.push_back(d.ch);
        }
        std::vector<char> wantBalls, wantCards;
        for (const simgame::Number& b : p.game.Balls()) wantBalls.push_back(b.wild ? '*' : char('0' + b.value));
        for (const simgame::Number& n : p.game.GoalNumbers())
            if (!n.daubed) wantCards.push_back(char('0' + n.value));
        for (const simgame::Number& n : p.game.Cells())
            if (!n.daubed) wantCards.push_back(n.wild ? '1' : char('0' + n.value));
        EXPECT_EQ(balls, wantBalls) << seed;
        EXPECT_EQ(cards, wantCards) << seed;
        // the draws left (unless the tile's own picture shows 5) and the score
        std::string want = p.game.DrawsLeft() == 5 ? "" : std::to_string(p.game.DrawsLeft());
        want += std::to_string(p.game.Score());
        EXPECT_EQ(std::string(labels.begin(), labels.end()), want) << seed;
    }
}

}  // namespace
}  // namespace tk::test
