// The text recogniser on a play screen drawn with the game's digit masks:
// one ball reading, one card-cell reading, and the 54 readings of a pass.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "app/context.h"
#include "platform/sim/sim_platform.h"
#include "sim/game/digit_masks.h"
#include "sim/game/draw_digit.h"
#include "textrecog/text_recog.h"

namespace tk {
namespace {

constexpr ColorWord kLight = Rgb(0xEFEFEF), kBlack = Rgb(0x000000);
constexpr ColorWord kDark = Rgb(0x232223), kWhite = Rgb(0xFFFFFF);

struct Read {
    Rect area;
    int font;
    ColorWord ink, paper;
    int tolerance;
};

// A play screen: six ball circles, two cards of 18 cells and twelve goal
// numbers, each showing one digit, at the game's layout from origin (x, y).
struct PlayScreen {
    // Members are built in declaration order, and both ctx and game need platform, so it must stay
    // first.
    sim::SimPlatform platform{8, 8};
    Context ctx{platform};
    WindowId game = platform.AddWindow(Rect{0, 0, 900, 650});
    std::vector<Read> reads;

    PlayScreen() {
        // With this origin every area lies inside the 900 by 650 picture: the goal numbers reach x
        // = 830 and the lowest cells y = 584.
        const int x = 150, y = 100;
        ctx.storedCapture = Bitmap(900, 650);
        ctx.storedCapture.Fill(Rgb(0x6A8FC0));
        // The fixed seed gives the same digits in each run. All areas draw from this one
        // generator, so adding or reordering them changes the digits that follow.
        std::mt19937 rng(7);
        const int ball[6][2] = {{0, 0}, {57, 0}, {114, 0}, {28, 32}, {85, 32}, {57, 69}};
        for (const auto& d : ball)
            Add({x + 225 + d[0], y - 46 + d[1], x + 262 + d[0], y - 12 + d[1]}, 2002, kLight, kBlack, 25, rng);
        for (int e = 0; e < 36; ++e) {
            int r = e / 3, c = e % 3, p = e / 6;
            // Rows 0 to 5 form the left card and 6 to 11 the right, raised by 325 to sit beside
            // it. Each row shifts 1 left, each pair of rows 14 down. Cell 18 has r = 6 and p = 3:
            // dx = 186 - 6 = 180, dy = 282 - 325 + 42 = -1.
            int bx = e < 18 ? 0 : e < 24 ? 186 : e < 30 ? 189 : 191, by = e < 18 ? 0 : -325;
            int dx = bx + 57 * c - r, dy = 47 * r + by + 14 * p;
            Add({x + 136 + dx, y + 182 + dy, x + 171 + dx, y + 221 + dy}, 2004, kDark, kWhite, 15, rng);
        }
        const int goal[12][2] = {{-66, 198}, {-68, 237}, {-65, 304}, {-67, 346}, {-66, 413}, {-67, 453},
                                 {664, 196}, {667, 238}, {665, 306}, {666, 346}, {665, 413}, {666, 453}};
        for (const auto& g : goal)
            Add({x + g[0] - 13, y + g[1] - 13, x + g[0] + 13, y + g[1] + 13}, 2004, kDark, kWhite, 15, rng);
    }

    void Add(const Rect& area, int font, ColorWord ink, ColorWord paper, int tolerance, std::mt19937& rng) {
        ctx.storedCapture.FillRect(area, paper);
        std::vector<const simgame::DigitMask*> fit;
        // The two spare columns and one spare row are what the centring below shares out. At least
        // one mask must fit, as the pick takes a remainder by their number.
        for (const auto& m : simgame::DigitMasks())
            if (m.font == font && m.width + 2 <= area.Width() && m.height + 1 <= area.Height()) fit.push_back(&m);
        const simgame::DigitMask& m = *fit[rng() % fit.size()];
        simgame::DrawDigitMask(ctx.storedCapture, m, area.left + (area.Width() - m.width) / 2,
                           area.top + (area.Height() - 1 - m.height) / 2, ink);
        reads.push_back({area, font, ink, paper, tolerance});
    }

    std::string ReadOne(TextRecog& recog, const Read& r) {
        // A pass mixes fonts 2002 and 2004 on one recogniser, so the font is set before each
        // reading.
        recog.SetSource(game, r.font);
        std::string out;
        return recog.ReadText(out, r.area.left, r.area.top, r.area.right, r.area.bottom, r.ink,
                              r.paper, false, r.tolerance, 1, true, false);
    }
};

void BM_BallReading(benchmark::State& state) {
    PlayScreen screen;
    TextRecog recog(screen.ctx.Pixels(), screen.ctx.debugLog, screen.ctx.glyphDumps);
    // The setup stays outside the loop, so only ReadOne is timed.
    for (auto _ : state) benchmark::DoNotOptimize(screen.ReadOne(recog, screen.reads[0]));
}
BENCHMARK(BM_BallReading);

void BM_CellReading(benchmark::State& state) {
    PlayScreen screen;
    TextRecog recog(screen.ctx.Pixels(), screen.ctx.debugLog, screen.ctx.glyphDumps);
    // Index 6 is the first card cell, as the six balls were added before it.
    for (auto _ : state) benchmark::DoNotOptimize(screen.ReadOne(recog, screen.reads[6]));
}
BENCHMARK(BM_CellReading);

void BM_PlayScreenReadings(benchmark::State& state) {
    PlayScreen screen;
    TextRecog recog(screen.ctx.Pixels(), screen.ctx.debugLog, screen.ctx.glyphDumps);
    // One iteration is the whole pass, 6 + 36 + 12 = 54 readings, so the time reported is per
    // pass.
    for (auto _ : state)
        for (const Read& r : screen.reads) benchmark::DoNotOptimize(screen.ReadOne(recog, r));
    state.counters["readings"] = double(screen.reads.size());
}
BENCHMARK(BM_PlayScreenReadings);

}  // namespace
}  // namespace tk
