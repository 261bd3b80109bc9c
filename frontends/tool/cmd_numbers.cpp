// numbers: the play screen's number readers on many fields of one picture,
// for scripts that measure the recogniser on thousands of numbers without
// starting a process for each.
#include <cstdio>
#include <sstream>

#include "app/context.h"
#include "game/game_screen.h"
#include "platform/sim/sim_platform.h"
#include "frontends/tool/commands.h"
#include "frontends/tool/tool.h"

namespace tk::tool {

namespace {
// Far more fields than a picture of the most pixels the tool takes could
// hold readable digits in.
constexpr size_t kMostFields = 100000;
}  // namespace

int CmdNumbers(const Words& words) {
    Args args(words, {}, {});
    args.ExpectPositional(2);
    Bitmap screen = LoadPicture(args.Positional(0, "SCREEN"));
    const std::string listPath = args.Positional(1, "LIST");
    std::istringstream list(ReadInputFile(listPath, kMostReadingBytes));

    struct Field {
        std::string kind;
        Rect area;
    };
    std::vector<Field> fields;
    std::string line;
    for (int number = 1; std::getline(list, line); ++number) {
        const std::string at = listPath + ":" + std::to_string(number) + ": ";
        std::istringstream words(line);
        Field f;
        std::string area, rest;
        if (!(words >> f.kind)) continue;
        if (!(words >> area) || (words >> rest)) throw Failure(at + "expected KIND L,T,R,B");
        if (f.kind != "ball" && f.kind != "cell" && f.kind != "goal")
            throw Failure(at + "unknown kind '" + f.kind + "' (ball, cell or goal)");
        try {
            f.area = ParseAreaInside(area, screen);
        } catch (const Failure& e) {
            throw Failure(at + e.what());
        }
        fields.push_back(f);
        if (fields.size() > kMostFields)
            throw Failure(listPath + ": more than " + std::to_string(kMostFields) + " fields");
    }

    sim::SimPlatform platform(1, 1);
    Context ctx(platform);
    ctx.storedCapture = std::move(screen);
    GameScreen game(ctx.ScreenDeps());
    // The picture is the game window's snapshot; nothing is located.
    game.Locator().SetGameWindowForTest(platform.AddWindow(Rect{0, 0, 1, 1}));
    ScreenReader& reader = game.Reader();
    for (const Field& f : fields) {
        const int v = f.kind == "ball" ? reader.ReadBallNumber(f.area)
                                       : reader.ReadCellDigit(f.area, f.kind == "goal");
        std::printf("%d\n", v);
    }
    return 0;
}

}  // namespace tk::tool
