// The play screen's numbers read back, with the program's recogniser and
// the reader's rules for blanks, daubs and the wild symbol, as the truth
// says they must.
#include <gtest/gtest.h>

#include "app/context.h"
#include "imaging/color_tests.h"
#include "platform/sim/sim_platform.h"
#include "sim/game/lotto_layout.h"
#include "tests/sim_game_frames.h"
#include "textrecog/text_recog.h"

namespace tk::test {
namespace {

// The reader's number rules over one snapshot.
class NumberReading {
public:
    // The recogniser is given parts of the context, and the context the platform, so the members
    // have to stay declared in that order. The frame goes into storedCapture, which is also where
    // Count looks.
    explicit NumberReading(Bitmap snapshot) : platform_(8, 8), ctx_(platform_), recog_(ctx_.Pixels(), ctx_.debugLog, ctx_.glyphDumps) {
        ctx_.storedCapture = std::move(snapshot);
        window_ = platform_.AddWindow(Rect{0, 0, 10, 10});
    }

    int Ball(const Rect& r) {
        recog_.SetSource(window_, 2002);
        std::string text;
        recog_.ReadText(text, r.left, r.top, r.right, r.bottom, Rgb(0xEFEFEF), Rgb(0x000000), false, 25, 1, true,
                        false);
        // An asterisk in the text stands for the wild ball, and 99 is the value that carries it on
        // to ExpectRead.
        if (text.find('*') != std::string::npos) return 99;
        return TextRecog::TextToNumber(text);
    }

    int Cell(const Rect& r, bool checkRed) {
        std::string text = Read(r, 2004);
        // With more than one red pixel in the box, the number is read again with another font, and
        // that reading replaces the first.
        if (checkRed && Count(0xEA211F, 35, r) > 1) text = Read(r, 2007);
        std::erase(text, '.');
        Point c = simgame::CentreOf(r);
        Rect centre{c.x - 7, c.y - 7, c.x + 7, c.y + 7};
        if (text.empty()) {
            // Nothing was read, so the middle decides between blank and wild. Dark print there
            // means wild, but for a goal number only if more than three pixels of the third colour
            // are there too.
            bool printed = Count(0x232223, 18, centre) > 1 || Count(0x433545, 18, centre) > 1;
            if (printed && (!checkRed || Count(0x8B868B, 10, centre) > 3)) return 99;
            return 0;
        }
        int v = TextRecog::TextToNumber(text);
        // A cell holds a single digit, so a reading such as 17 is taken as 1 and then goes through
        // the stroke test below.
        if (v >= 10) v = 1;
        // The wild symbol can read as a 1. Its stroke gives it away, with 22 or more dark pixels
        // in a band of 31 by 5.
        if (v == 1 && Count(0x232223, 15, Rect{c.x - 15, c.y - 2, c.x + 15, c.y + 2}) >= 22) return 99;
        return v;
    }

private:
    std::string Read(const Rect& r, int font) {
        recog_.SetSource(window_, font);
        std::string text;
        recog_.ReadText(text, r.left, r.top, r.right, r.bottom, Rgb(0x232223), Rgb(0xFFFFFF), false, 15, 1, true,
                        false);
        return text;
    }
    int Count(uint32_t rrggbb, int tolerance, const Rect& r) { return CountIn(ctx_.storedCapture, rrggbb, tolerance, r); }

    sim::SimPlatform platform_;
    Context ctx_;
    WindowId window_;
    TextRecog recog_;
};

// What the reader makes of a value: number, wild.
void ExpectRead(int value, const mainType& truth, const std::string& what) {
    // A value of 99 must match wild with number 0, and a 7 must match number 7 and not wild.
    EXPECT_EQ(value == 99, truth.wild) << what;
    EXPECT_EQ(value == 99 ? 0 : value, truth.number) << what;
}

TEST(SimGameNumbers, EveryBallCellAndGoalNumberReadsAsTheTruthSays) {
    int read = 0;
    for (const char* scene : {"play", "play-midgame", "play-full-card", "play-after-bonus", "play-last-draw"})
        for (uint32_t seed = 1; seed <= 12; ++seed) {
            GameFrame f = ShootScene(scene, seed);
            NumberReading reader(f.shot.capture);
            Point o = f.truth.origin;
            for (int i = 0; i < 6; ++i)
                ExpectRead(reader.Ball(simgame::BallRect(i, o)), f.truth.board[i],
                           std::string(scene) + " seed " + std::to_string(seed) + " ball " + std::to_string(i));
            for (int e = 0; e < 36; ++e)
                ExpectRead(reader.Cell(simgame::CellRect(e, o), false), f.truth.board[6 + e],
                           std::string(scene) + " seed " + std::to_string(seed) + " cell " + std::to_string(e));
            // Only the goal numbers are read with checkRed on; the card's cells above are read
            // without it.
            for (int k = 0; k < 12; ++k)
                ExpectRead(reader.Cell(simgame::GoalNumberBox(k, o), true), f.truth.goals[k],
                           std::string(scene) + " seed " + std::to_string(seed) + " goal number " + std::to_string(k));
            // Six balls, 36 cells and 12 goal numbers make 54 readings a frame.
            read += 54;
        }
    // Five scenes with twelve seeds each give 3240 readings, so a scene or seed dropped from the
    // loops is noticed.
    EXPECT_EQ(read, 5 * 12 * 54);
}

}  // namespace
}  // namespace tk::test
