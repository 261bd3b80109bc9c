// read: hosts a picture of a browser window on the simulated desktop and
// reads it the way the program does: discovery as monitoring runs it, then
// one reading pass. Prints what was read in the shape of the simulated
// game's truth, with "located" added.
#include <algorithm>
#include <cstdio>

#include "app/context.h"
#include "app/program.h"
#include "core/reading_json.h"
#include "game/game_screen.h"
#include "imaging/capture.h"
#include "platform/sim/sim_platform.h"
#include "sim/desktop/browser.h"
#include "frontends/tool/commands.h"
#include "frontends/tool/repeat_timing.h"
#include "frontends/tool/tool.h"

namespace tk::tool {
namespace {

// A browser window on the simulated desktop whose pixels are a picture
// taken of one (one pixel wider and taller than the window, as the stored
// snapshot is).
class HostedWindow {
public:
    HostedWindow(sim::SimPlatform& platform, simdesk::BrowserKind kind, const Bitmap& first)
        : platform_(platform), kind_(kind) {
        sim::SimWindowSpec spec;
        spec.className = simdesk::BrowserClassName(kind);
        spec.title = "Lottso! Express";
        spec.rect = Rect{kLeft, kTop, kLeft + first.Width() - 1, kTop + first.Height() - 1};
        window_ = platform.NewWindow(spec);
        if (kind_ == simdesk::BrowserKind::kChrome) {
            simdesk::BrowserFrame f = simdesk::FrameOf(kind_);
            sim::SimWindowSpec page;
            page.className = "Chrome_RenderWidgetHostHWND";
            page.title = "";
            page.parent = window_;
            page.style = kStyleVisible;
            page.rect = Rect{spec.rect.left + f.left, spec.rect.top + f.top, spec.rect.right - f.right,
                             spec.rect.bottom - f.bottom};
            page_ = platform.NewWindow(page);
        }
        platform.SetForegroundWindow(window_);
    }

    WindowId Id() const { return window_; }

    // Shows another picture of the same window.
    void Show(const Bitmap& picture) {
        sim::SimWindow* w = platform_.Window(window_);
        w->content = picture;
        if (page_ != kNoWindow) {
            sim::SimWindow* p = platform_.Window(page_);
            Bitmap crop;
            CopyBitmapArea(picture, p->rect.left - w->rect.left, p->rect.top - w->rect.top,
                           p->rect.right - w->rect.left - 1, p->rect.bottom - w->rect.top - 1, crop);
            p->content = std::move(crop);
        }
    }

    static constexpr int kLeft = 40, kTop = 30;

private:
    sim::SimPlatform& platform_;
    simdesk::BrowserKind kind_;
    WindowId window_ = kNoWindow;
    WindowId page_ = kNoWindow;
};

// Monitoring asks for the game every 500 ms; a lost game is looked for in
// six regions in turn, so seven asks cover every region and the box
// around the last hit. Placing the game at the site's side bar (kinds 8
// and 9) is what an ask gives while no marker is in its region, so the
// asks go on until a marker is found or every region has been tried.
bool LocateAsMonitoringWould(sim::SimPlatform& platform, GameScreen& screen) {
    bool located = false;
    for (int ask = 0; ask < 7; ++ask) {
        located = screen.FindGame();
        const ScreenKind kind = screen.Locator().Kind();
        if (located && kind != ScreenKind::kSiteLoading && kind != ScreenKind::kSiteInterstitial)
            return true;
        platform.RunFor(500);
    }
    return located;
}

}  // namespace

int CmdRead(const Words& words) {
    Args args(words, {"browser", "before", "repeat"}, {});
    args.ExpectPositional(1);
    const int repeat = RepeatCount(args);
    simdesk::BrowserKind browser = ParseBrowser(args.Has("browser") ? args.Value("browser") : "chrome");
    // A browser window as large as a 2560 x 1600 screen at most: reading
    // costs time in proportion to the window's area.
    auto asWindow = [](Bitmap b, const std::string& what) {
        if (b.Width() < 2 || b.Height() < 2) throw Failure(what + " is too small to be a window");
        if (b.Width() > 2560 || b.Height() > 1600)
            throw Failure(what + " is " + std::to_string(b.Width()) + "x" + std::to_string(b.Height()) +
                          ", larger than the 2560x1600 window read hosts");
        return b;
    };
    std::vector<Bitmap> before;
    for (const std::string& path : args.Values("before")) before.push_back(asWindow(LoadPicture(path), path));
    Bitmap picture = asWindow(LoadPicture(args.Positional(0, "SCREEN")), "SCREEN");

    int screenW = std::max(1280, picture.Width() + 2 * HostedWindow::kLeft);
    int screenH = std::max(1024, picture.Height() + 2 * HostedWindow::kTop);
    sim::SimPlatform platform(screenW, screenH);
    Context ctx(platform);
    GameScreen screen(ctx.ScreenDeps());
    HostedWindow window(platform, browser, before.empty() ? picture : before.front());

    for (const Bitmap& frame : before) {
        window.Show(frame);
        LocateAsMonitoringWould(platform, screen);
        screen.BuildScreenState();
        platform.RunFor(500);
    }
    window.Show(picture);
    bool located = LocateAsMonitoringWould(platform, screen);
    ScreenState state = screen.BuildScreenState();
    located = located && screen.Locator().GameFound();

    Reading read = ReadingOf(screen, ctx.reader, state);
    if (!located) {
        read.kind = 0;
        read.origin = Point{0, 0};
    }
    std::string json = ReadingJson(read, std::string("\"located\":") + (located ? "true," : "false,"));
    std::fputs(json.c_str(), stdout);
    // The reading pass alone, on the snapshot taken when locating: no
    // screen copy, but the snapshot's colour planes built each time, as a
    // tick builds them after its copy, and every area read afresh, as
    // after a change of the whole picture.
    if (located)
        PrintMedianOfRepeats(repeat, [&] {
            screen.Locator().ForgetPlanes();
            screen.Reader().ForgetReadings();
            screen.ReadLocatedScreen(false);
        });
    else
        PrintMedianOfRepeats(repeat, [] {});
    return 0;
}

}  // namespace tk::tool
