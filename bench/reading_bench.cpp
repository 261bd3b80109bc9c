// The reading pass over one stored snapshot per screen: the screen copy
// is made once before timing, so only detectors and readers are measured.
#include <benchmark/benchmark.h>

#include <cstring>
#include <functional>
#include <vector>

#include "app/context.h"
#include "game/game_screen.h"
#include "platform/sim/sim_platform.h"
#include "tests/play_screen_fields.h"

namespace tk {
namespace {

using test::GameSnapshot;

void RunPass(benchmark::State& state, ScreenKind kind, const std::function<void(GameSnapshot&)>& draw) {
    sim::SimPlatform platform;
    Context ctx(platform);
    GameScreen screen(ctx.ScreenDeps());
    screen.Locator().SetGameWindowForTest(platform.AddWindow(Rect{0, 0, 1399, 699}));
    GameSnapshot snap;
    draw(snap);
    ctx.storedCapture = snap.Picture();
    screen.Locator().SetScreenKindForTest(kind);
    screen.Locator().SetGameOriginForTest(snap.Origin());
    screen.Reader().PlaceDetectorRects();
    for (auto _ : state) benchmark::DoNotOptimize(screen.Reader().ReadScreen());
}

void PasteAt(GameSnapshot& s, int id, std::initializer_list<std::pair<int, int>> places) {
    for (auto [x, y] : places) s.Paste(id, x, y);
}

void BM_BoxPickScreen(benchmark::State& state) {
    RunPass(state, ScreenKind::kPyramid, [](GameSnapshot& s) {
        PasteAt(s, 211, {{60, 400}, {140, 400}, {220, 400}, {300, 400}, {380, 400}, {460, 400}});
    });
}

void BM_TilePanel(benchmark::State& state) {
    RunPass(state, ScreenKind::kDialog, [](GameSnapshot& s) {
        s.Paste(206, 655, -20);
        s.Paste(216, 166, 112);
        PasteAt(s, 217, {{100, 415}, {200, 415}, {300, 415}, {400, 415}});
    });
}

void BM_PanelChoice(benchmark::State& state) {
    RunPass(state, ScreenKind::kDialog, [](GameSnapshot& s) {
        s.Paste(206, 655, -20);
        s.Paste(214, 357, 226);
        PasteAt(s, 215, {{200, 390}, {250, 390}, {300, 390}});
    });
}

void BM_ColourBoxes(benchmark::State& state) {
    RunPass(state, ScreenKind::kDialog, [](GameSnapshot& s) {
        s.Paste(206, 655, -20);
        s.Dots(kColourBoxes[1], 0xFC7F25, 8);
    });
}

// A play screen with every number field printed and cream side areas
// holding neither leaf nor gem, so both are searched in full.
void BM_PlayScreen(benchmark::State& state) {
    RunPass(state, ScreenKind::kPlay, [](GameSnapshot& s) {
        s.Fill(kLeftSideArea, 0xFFF3D6);
        s.Fill(kRightSideArea, 0xFFF3D6);
        test::DrawEmptyPlayFields(s);
        s.Paste(175, 145, 1);
        s.Paste(189, 546, 80);
        const char* balls[] = {"7", "23", "41", "5", "*", "18"};
        for (int i = 0; i < 6; ++i) s.Text(test::BallCellAt(i), balls[i], 2002, 0xEFEFEF);
        for (int e = 0; e < 36; ++e)
            if (e % 5 != 4) s.Text(test::CardCellAt(e), std::string(1, char('1' + e % 9)), 2004, 0x232223);
        for (int k = 0; k < 12; ++k)
            if (k % 3 != 2) s.Text(test::GoalNumberAt(k), std::string(1, char('1' + k % 9)), 2004, 0x232223);
    });
}

// The yardstick the reading pass is held to: one copy of an 849 x 601
// snapshot's 24-bit pixels into a buffer made beforehand.
void BM_CopyOfSnapshot849x601(benchmark::State& state) {
    const Bitmap snapshot(849, 601);
    std::vector<uint8_t> into(snapshot.DataSize());
    for (auto _ : state) {
        std::memcpy(into.data(), snapshot.Data(), snapshot.DataSize());
        benchmark::DoNotOptimize(into.data());
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_CopyOfSnapshot849x601);
BENCHMARK(BM_BoxPickScreen);
BENCHMARK(BM_TilePanel);
BENCHMARK(BM_PanelChoice);
BENCHMARK(BM_ColourBoxes);
BENCHMARK(BM_PlayScreen);

}  // namespace
}  // namespace tk
