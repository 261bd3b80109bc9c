// simshot: a frame of the simulated game in its browser window, as a
// capture of the window sees it, with what a correct reading must give.
#include <cstdio>
#include <fstream>
#include <string>

#include "core/random.h"
#include "imaging/image_files.h"
#include "sim/desktop/browser_shot.h"
#include "sim/game/lotto_layout.h"
#include "sim/game/lotto_painter.h"
#include "sim/game/lotto_player.h"
#include "sim/game/lotto_scenes.h"
#include "frontends/tool/commands.h"
#include "frontends/tool/tool.h"
#include "core/reading_json.h"

namespace tk::tool {
namespace {

void WriteText(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    if (!out.good()) throw Failure("cannot write " + path);
}

void WritePicture(const std::string& path, const Bitmap& picture) {
    bool png = path.size() > 4 && path.compare(path.size() - 4, 4, ".png") == 0;
    WriteText(path, png ? EncodePng(picture) : EncodeBmp(picture));
}

// The seeded game played by the built-in player until it shows a screen
// chosen from the seed (every screen as likely), after a seeded number of
// moves; before receives the game as it was one move earlier.
simgame::LottoGame PlaySeededGame(uint32_t seed, simgame::LottoGame& before) {
    simgame::LottoGame game(seed);
    Random rng(seed + 99);
    auto wanted = simgame::LottoScreen(rng.Index(size_t(simgame::LottoScreen::kSiteLoading) + 1));
    int least = int(rng.Index(200));
    before = game;
    for (int i = 0; i < 5000 && (i < least || game.Screen() != wanted); ++i) {
        before = game;
        simgame::GameTruth truth = simgame::TruthOf(game, simgame::ShotConditions{});
        Point click = simgame::NextClick(truth, rng);
        if (click.x >= 0) game.Click(click);
        game.Advance(600 + int(rng.Index(600)));
    }
    return game;
}

}  // namespace

int CmdSimshot(const Words& words) {
    Args args(words, {"seed", "screen", "browser", "zoom", "out", "truth", "before-out"}, {"no-noise"});
    args.ExpectPositional(0);
    if (args.Has("screen") && args.Value("screen") == "help") {
        for (const auto& s : simgame::Scenes()) std::printf("%-22s %s\n", s.name, s.about);
        return 0;
    }
    if (!args.Has("seed")) throw Failure("--seed N is required");
    if (!args.Has("out")) throw Failure("--out FILE is required");
    uint32_t seed = uint32_t(args.Int("seed", 0, 0, 2147483647));
    simdesk::BrowserKind browser = ParseBrowser(args.Has("browser") ? args.Value("browser") : "chrome");
    int zoom = args.Int("zoom", 100, 25, 500);

    simgame::LottoGame game(seed), before(seed);
    if (args.Has("screen")) {
        const simgame::Scene* scene = simgame::FindScene(args.Value("screen"));
        if (!scene) throw Failure("no screen '" + args.Value("screen") + "' (try --screen help)");
        game = simgame::StageScene(*scene, seed);
        before = simgame::StageScene(*simgame::FindScene(scene->before), seed);
    } else {
        game = PlaySeededGame(seed, before);
    }

    simgame::LottoPainter painter;
    int noise = args.Flag("no-noise") ? 0 : simgame::kColourNoise;
    simdesk::BrowserShot shot = simdesk::ShootBrowser(painter.Paint(game, seed, noise), browser, zoom);
    WritePicture(args.Value("out"), shot.capture);
    if (args.Has("before-out"))
        WritePicture(args.Value("before-out"),
                     simdesk::ShootBrowser(painter.Paint(before, seed + 1, noise), browser, zoom).capture);
    if (args.Has("truth")) {
        simgame::ShotConditions conditions{shot.pageOrigin, browser == simdesk::BrowserKind::kChrome, zoom};
        WriteText(args.Value("truth"), ReadingJson(simgame::TruthOf(game, conditions)));
    }
    return 0;
}

}  // namespace tk::tool
