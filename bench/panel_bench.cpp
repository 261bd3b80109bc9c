// One paint of the hint panel, as the window repaints it after each screen
// reading: the play screen squeezes a whole game picture into the panel;
// a button screen draws only the element's small picture.
#include <benchmark/benchmark.h>

#include <random>

#include "app/context.h"
#include "platform/sim/sim_platform.h"
#include "ui/hint_panel_layout.h"
#include "ui/norvane_display.h"

namespace tk {
namespace {

void PaintPanel(benchmark::State& state, int pictureWidth, int pictureHeight, int element) {
    sim::SimPlatform platform(1, 1);
    Context ctx(platform);
    std::mt19937 rng(3);
    Bitmap& picture = ctx.pictures.DisplayPicture;
    picture = Bitmap(pictureWidth, pictureHeight);
    for (int y = 0; y < pictureHeight; ++y)
        for (int x = 0; x < pictureWidth * 3; ++x) picture.Row(y)[x] = uint8_t(rng());
    ctx.pictures.DisplayPictureRect = {0, 0, pictureWidth - 1, pictureHeight - 1};
    ctx.pictures.ElementImages[size_t(element)] = Bitmap(146, 20);
    ctx.play.targetX = pictureWidth / 2;
    ctx.play.targetY = pictureHeight / 2;

    NorvaneDisplay display(ctx.pictures, ctx.play, ctx.settings);
    std::string screenState(kScreenStateLength, '.');
    screenState[size_t(element)] = 'X';
    display.SetScreenState(screenState);
    display.ShowHint({kActionTarget});
    for (auto _ : state) {
        Bitmap panel = display.Paint(kHintPanelWidth, kHintPanelHeight);
        benchmark::DoNotOptimize(panel.Data());
    }
}

// The game area as the reader copies it, 848 x 600, on the play screen.
BENCHMARK_CAPTURE(PaintPanel, play_screen_848x600, 848, 600, 19)->Unit(benchmark::kMicrosecond);
// A picture that fits the box is drawn at its own size.
BENCHMARK_CAPTURE(PaintPanel, play_screen_200x150, 200, 150, 19)->Unit(benchmark::kMicrosecond);
// The Play Again button's picture.
BENCHMARK_CAPTURE(PaintPanel, button_screen, 848, 600, 16)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tk
