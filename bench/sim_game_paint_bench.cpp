// What a fresh frame of the simulated game costs the long virtual runs:
// the whole page painted for a play screen (each frame with its own
// noise), and the colour noise alone.
#include <benchmark/benchmark.h>

#include "core/random.h"
#include "sim/game/lotto_game.h"
#include "sim/game/lotto_layout.h"
#include "sim/game/lotto_painter.h"
#include "sim/game/paint_tools.h"

namespace tk::simgame {
namespace {

void BM_PaintPlayScreen(benchmark::State& state) {
    LottoGame game(101);
    game.JumpTo(LottoScreen::kPlay);
    LottoPainter painter;
    Bitmap page;
    uint32_t seed = 1;
    for (auto _ : state) {
        painter.PaintInto(page, game, seed++);
        benchmark::DoNotOptimize(page.Data());
    }
}
BENCHMARK(BM_PaintPlayScreen)->Unit(benchmark::kMicrosecond);

void BM_AddNoise848x600(benchmark::State& state) {
    Bitmap page(kPageWidth, kPageHeight);
    page.Fill(Rgb(0x1B6FA8));
    Random rng(7);
    for (auto _ : state) {
        AddNoise(page, kColourNoise, rng);
        benchmark::DoNotOptimize(page.Data());
    }
}
BENCHMARK(BM_AddNoise848x600)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tk::simgame
