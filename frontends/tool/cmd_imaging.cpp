// hash, find and count: the imaging primitives on picture files.
#include <cstdio>

#include "app/context.h"
#include "core/browser_zoom.h"
#include "game/markers.h"
#include "game/scale_finder.h"
#include "imaging/capture.h"
#include "imaging/color_tests.h"
#include "imaging/template_search.h"
#include "platform/sim/sim_platform.h"
#include "sim/desktop/browser.h"
#include "frontends/tool/commands.h"
#include "frontends/tool/repeat_timing.h"
#include "frontends/tool/tool.h"

namespace tk::tool {
namespace {

// The area option, or the whole picture.
Rect AreaOf(const Args& args, const Bitmap& screen) {
    return args.Has("area") ? ParseAreaInside(args.Value("area"), screen)
                            : Rect{0, 0, screen.Width() - 1, screen.Height() - 1};
}

// find SCREEN --scaled: the game's markers searched for at every scale
// the browser may show the page at, as the program does when it does not
// find the game at one screen pixel per page pixel.
int FindScaled(const Args& args) {
    args.ExpectPositional(1);
    Bitmap screen = LoadPicture(args.Positional(0, "SCREEN"));
    const simdesk::BrowserKind kind =
        args.Has("browser") ? ParseBrowser(args.Value("browser")) : simdesk::BrowserKind::kChrome;
    // 0: the display's scale is not known, every usual one is tried.
    const int display = args.Int("display", 0, 0, 300);
    if (display != 0 && display < 100) throw Failure("--display must be 100 to 300 (percent), or 0 for not known");
    const Rect area = AreaOf(args, screen);
    const int repeat = RepeatCount(args);

    sim::SimPlatform platform(1, 1);
    const PixelSource source{platform, screen};
    WindowId game = platform.AddWindow(Rect{0, 0, 1, 1});
    const std::vector<double> scales =
        CandidateScales(ZoomStepsOf(simdesk::ZoomFamilyOf(kind)), display / 100.0);
    auto search = [&](ScaledSighting& seen) {
        // One screen pixel per page pixel first, each marker as discovery
        // looks for it.
        for (const Marker& m : kMarkers) {
            const Bitmap& picture = ResourcePicture(m.picture);
            Point at;
            if (!picture.Empty() && FindTemplateInWindowApprox(source, game, picture, m.tolerance, at, area.left, area.top,
                                                      area.right, area.bottom, false, false, m.approxPercent)) {
                seen = ScaledSighting{1.0, at, m.kind};
                return true;
            }
        }
        ScaleFinder finder;
        finder.Start(scales);
        while (!finder.RoundDone())
            if (finder.Step(source, game, area, seen)) return true;
        return false;
    };
    ScaledSighting seen;
    const bool ok = search(seen);
    if (ok)
        std::printf("kind=%d at=%d,%d scale=%.1f%%\n", int(seen.kind), seen.at.x, seen.at.y, seen.scale * 100);
    else
        std::printf("not found\n");
    PrintMedianOfRepeats(repeat, [&] {
        ScaledSighting again;
        search(again);
    });
    return ok ? 0 : 1;
}

}  // namespace

int CmdHash(const Words& words) {
    Args args(words, {}, {});
    args.ExpectPositional(1);
    Bitmap b = LoadPicture(args.Positional(0, "FILE"));
    uint32_t value = 0;
    BitmapHash(b, value);
    std::printf("0x%08x\n", value);
    return 0;
}

int CmdFind(const Words& words) {
    Args args(words, {"tolerance", "approx", "area", "repeat", "browser", "display"}, {"scaled"});
    if (args.Flag("scaled")) return FindScaled(args);
    if (args.Has("browser") || args.Has("display")) throw Failure("--browser and --display go with --scaled");
    args.ExpectPositional(2);
    Bitmap screen = LoadPicture(args.Positional(0, "SCREEN"));
    Bitmap tmpl = LoadPicture(args.Positional(1, "TEMPLATE"));
    int tolerance = args.Int("tolerance", 0, 0, 255);
    int approx = args.Int("approx", 0, 0, 100);
    Rect area = AreaOf(args, screen);
    const int repeat = RepeatCount(args);
    // A search may compare every template pixel at every place in the
    // area (an approximate one that lets almost every pixel miss, or one
    // on a flat picture): the size of that worst case is bounded, far
    // above any search the program makes (19 x 19 in 425 x 300: 44
    // million).
    const int64_t aw = int64_t(area.right) - area.left + 1, ah = int64_t(area.bottom) - area.top + 1;
    if (tmpl.Width() <= aw && tmpl.Height() <= ah) {
        const int64_t most = int64_t(1) << 30;
        const int64_t pairs = (aw - tmpl.Width() + 1) * (ah - tmpl.Height() + 1) * tmpl.Width() * tmpl.Height();
        if (pairs > most)
            throw Failure("a " + std::to_string(tmpl.Width()) + "x" + std::to_string(tmpl.Height()) +
                          " template in a " + std::to_string(aw) + "x" + std::to_string(ah) +
                          " area could take " + std::to_string(pairs) + " pixel comparisons; at most " +
                          std::to_string(most) + " are done (a smaller --area helps)");
    }

    sim::SimPlatform platform(1, 1);
    const PixelSource source{platform, screen};
    WindowId game = platform.AddWindow(Rect{0, 0, 1, 1});
    // Each search builds the colour planes of its area, as a search does
    // without planes shared across a snapshot.
    auto search = [&](Point& found) {
        return args.Has("approx")
                   ? FindTemplateInWindowApprox(source, game, tmpl, tolerance, found, area.left,
                                                area.top, area.right, area.bottom, false, false,
                                                approx)
                   : FindTemplateInWindow(source, game, tmpl, tolerance, found, area.left,
                                          area.top, area.right, area.bottom, false, false);
    };
    Point found;
    const bool ok = search(found);
    if (ok)
        std::printf("%d,%d\n", found.x, found.y);
    else
        std::printf("not found\n");
    PrintMedianOfRepeats(repeat, [&] {
        Point again;
        search(again);
    });
    return ok ? 0 : 1;
}

int CmdCount(const Words& words) {
    Args args(words, {"colour", "color", "tolerance", "area"}, {});
    args.ExpectPositional(1);
    Bitmap screen = LoadPicture(args.Positional(0, "SCREEN"));
    ColorWord colour = ParseColour(args.Has("colour") ? args.Value("colour") : args.Value("color"));
    int tolerance = ParseInt(args.Value("tolerance"), "--tolerance", 0, 255);
    Rect area = AreaOf(args, screen);
    Bitmap cut;
    CopyBitmapArea(screen, area.left, area.top, area.right, area.bottom, cut);
    std::printf("%d\n", CountColorInBitmap(cut, colour, tolerance));
    return 0;
}

}  // namespace tk::tool
