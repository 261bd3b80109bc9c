#include "frontends/headless/autoplay_session.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "app/headless_host.h"
#include "app/program.h"
#include "frontends/headless/fault_plan.h"
#include "platform/sim/sim_platform.h"
#include "sim/desktop/desktop_windows.h"
#include "sim/desktop/game_in_browser.h"
#include "sim/game/lotto_game.h"
#include "sim/game/lotto_truth.h"
#include "version.h"

namespace tk::headless {

namespace {

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;
// The page the browser opens with: larger than the game's 848 x 600, so
// that the program has a Chrome page to size.
constexpr int kOpenPageWidth = 856;
constexpr int kOpenPageHeight = 612;
constexpr int kOpenZoom = 125;
// The program's window, right of the browser, and its AutoPlay button
// (100 x 33 at client point (116, 233) below a 26-pixel caption).
constexpr Rect kMainWindowRect{1020, 60, 1265, 470};
constexpr Rect kAutoPlayButtonRect{1020 + 3 + 116, 60 + 26 + 233, 1020 + 3 + 216, 60 + 26 + 266};
// The wall clock at the start of a run: 2026-12-13 00:00:00 UTC.
constexpr int64_t kStartSeconds = 1796947200;
constexpr uint64_t kChunkMs = 1000;
constexpr uint64_t kHourMs = 3600000;
// After the time limit the run goes on this long at most, so that a game
// that has just ended is counted before the counts are compared.
constexpr uint64_t kSettleMs = 60000;
// The race: the work on a screen copy, in milliseconds per million pixels
// (a browser window of 870 x 740 takes 19 to 122 ms), and how much longer
// than usual a pick that ends a bonus may settle.
constexpr double kWorkLeastMsPerMegapixel = 30;
constexpr double kWorkMostMsPerMegapixel = 190;
constexpr int kBonusEndSpreadMs = 400;

const char* BrowserClass(simdesk::BrowserKind kind) {
    switch (kind) {
        case simdesk::BrowserKind::kChrome: return "Chrome";
        case simdesk::BrowserKind::kFirefox: return "Firefox";
        case simdesk::BrowserKind::kChromiumApp: return "Chromium";
        case simdesk::BrowserKind::kChromiumWindow: return "Chromium (normal window)";
        default: return "Internet Explorer";
    }
}

bool OpenOtherWindows(sim::SimPlatform& desk) {
    simdesk::OpenTaskBar(desk);
    simdesk::OpenFileManager(desk, Rect{200, 150, 1000, 750});
    simdesk::OpenToolWindow(desk, Rect{700, 650, 1150, 950});
    return true;
}

}  // namespace

std::string VirtualClock(uint64_t ms) {
    char text[32];
    uint64_t s = ms / 1000;
    std::snprintf(text, sizeof text, "%02llu:%02llu:%02llu", (unsigned long long)(s / 3600),
                  (unsigned long long)(s / 60 % 60), (unsigned long long)(s % 60));
    return text;
}

struct AutoPlaySession::Parts {
    explicit Parts(const AutoPlayOptions& o)
        : desk(kScreenWidth, kScreenHeight),
          others(OpenOtherWindows(desk)),
          game(o.seed),
          defaultZoom(o.defaultZoomPercent / 100.0),
          bars(o.bars) {
        desk.SetPrimaryScale(o.displayScale);
        if (o.race) {
            desk.SetWorkAfterCopy(kWorkLeastMsPerMegapixel, kWorkMostMsPerMegapixel, o.seed);
            game.SetBonusEndSpread(kBonusEndSpreadMs, o.seed);
        }
        // An X11 desktop does not tell a window's display scale.
        desk.SetReportsDpi(o.browser != simdesk::BrowserKind::kChromiumApp &&
                           o.browser != simdesk::BrowserKind::kChromiumWindow);
        OpenBrowser(o.browser, simdesk::OuterRectForPage(o.browser, 10, 10, kOpenPageWidth, kOpenPageHeight),
                    o.seed);
    }

    // The browser's window with the game in it; the user may close it and
    // open another.
    void OpenBrowser(simdesk::BrowserKind kind, const Rect& outer, uint32_t noiseSeed) {
        browser.emplace(desk, kind, outer);
        shown.emplace(desk, *browser, game, noiseSeed);
        browser->SetDefaultZoom(defaultZoom);
        if (bars) {
            // A bookmarks bar from the start, and a notice that slides in
            // above the page a minute later (Firefox's is higher).
            browser->AddBar(34, desk.Now());
            browser->AddBar(kind == simdesk::BrowserKind::kFirefox ? 83 : 40, desk.Now() + 55000);
        }
    }
    void CloseBrowser() {
        shown.reset();
        browser.reset();
    }

    sim::SimPlatform desk;
    bool others;  // opened before the browser, so they lie under it
    std::optional<simdesk::SimBrowser> browser;
    simgame::LottoGame game;
    double defaultZoom;
    bool bars;
    std::optional<simdesk::GameInBrowser> shown;
    HeadlessHost host;
    Program program{desk, host};
    WindowId mainWindow = kNoWindow;
    WindowId autoPlayButton = kNoWindow;
};

AutoPlaySession::AutoPlaySession(const AutoPlayOptions& options) : options_(options) {}
AutoPlaySession::~AutoPlaySession() = default;

AutoPlayReport AutoPlaySession::Run() {
    // The settings file lives in the desktop's own file store, so that
    // nothing the run does touches the disk.
    auto files = std::make_unique<sim::MemoryFiles>();
    const std::string& ini = options_.iniPath;
    if (!ini.empty()) files->files_[ini] = options_.iniText;
    parts_ = std::make_unique<Parts>(options_);
    Parts& p = *parts_;
    sim::SimPlatform& desk = p.desk;
    desk.SetFiles(std::move(files));
    desk.SetForegroundWindow(p.browser->Window());
    p.browser->SetZoom(kOpenZoom);

    AutoPlayReport report;
    uint64_t start = desk.Now();
    auto since = [&] { return desk.Now() - start; };

    p.program.status.onChange = [&](int slot, const std::string& text) {
        if (onStatus) onStatus(since(), slot, text);
    };

    // Clicks are sorted as they come, and their records let go. A click
    // is judged by the latest reading before it: one that hits nothing on
    // the very screen that reading saw in full is a stray aim; one made
    // after the screen changed, or after a reading that was still looking
    // for the new screen's markers, was made blind.
    uint64_t lastProgress = desk.Now();
    simgame::LottoScreen lastScreen = p.game.Screen();
    simgame::LottoScreen readScreen = p.game.Screen();
    bool readInFull = false;
    auto takeClicks = [&] {
        for (const simgame::ClickRecord& c : p.game.Clicks()) {
            ++report.clicks;
            if (c.hit == simgame::ClickHit::kNothing) {
                ++report.stray;
                if (readInFull && c.screen == readScreen) ++report.strayAimed;
            }
            if (c.hit != simgame::ClickHit::kNothing && c.hit != simgame::ClickHit::kIgnored &&
                c.hit != simgame::ClickHit::kRefused)
                lastProgress = desk.Now();
        }
        p.game.ForgetClicks();
        for (const sim::SimInputRecord& in : desk.InputLog()) {
            if (in.kind != sim::SimInputRecord::kDown || !in.byProgram) continue;
            WindowId w = in.target;
            while (w != kNoWindow && w != p.browser->Window()) w = desk.ParentWindow(w);
            if (w == kNoWindow) ++report.outside;
        }
        desk.ClearInputLog();
        if (p.game.Screen() != lastScreen) {
            lastScreen = p.game.Screen();
            lastProgress = desk.Now();
        }
    };

    // While the user is in the way (the page covered, minimised, moving,
    // resized, zoomed) and a few seconds after, the game's truth does not
    // describe what the screen shows; those readings are counted apart.
    std::optional<FaultPlan> faults;
    // So too from the moment the user changes the display scaling until
    // the program has the page at 1:1 again: the readings of the game it
    // held until it saw the game go were made of a page at another scale.
    bool rescaling = false;
    auto faulted = [&] { return rescaling || (options_.faults && faults && desk.Now() < faults->FaultedUntil()); };

    // Each fresh reading is compared with what the game shows. While
    // discovery is still looking for the markers of a new screen it places
    // the game at Chrome's side bar; those readings are counted apart.
    p.program.screen.onReading = [&](const ScreenState& state) {
        simgame::ShotConditions shot;
        shot.pageOrigin = p.browser->PageOrigin();
        // The program measures the page of every browser but Internet
        // Explorer, and falls back on the site's side bar in them.
        shot.chrome = p.browser->Kind() != simdesk::BrowserKind::kInternetExplorer;
        shot.zoom = int(std::lround(p.browser->Scale() * 100));
        takeClicks();
        readScreen = p.game.Screen();
        simgame::GameTruth truth = simgame::TruthOf(p.game, shot);
        ++report.readings;
        const ScreenKind locatedKind = p.program.screen.Locator().Kind();
        const int kind = int(locatedKind);
        const bool atSite = locatedKind == ScreenKind::kSiteLoading ||
                            locatedKind == ScreenKind::kSiteInterstitial;
        if (faulted()) {
            ++report.faulted;
            readInFull = false;
            return;
        }
        readInFull = !(atSite && truth.kind != kind && truth.kind != 0);
        if (!readInFull) {
            ++report.searching;
            return;
        }
        const bool located = p.program.screen.Locator().GameFound();
        const ReaderLists& r = p.program.ctx.reader;
        std::string wrong;
        if ((located ? kind : 0) != truth.kind) wrong += " kind";
        if (located && !(p.program.screen.GetGameOrigin() == truth.origin)) wrong += " origin";
        if (state != truth.state) wrong += " state";
        if (r.PickList != truth.pickList) wrong += " pick-list";
        if (r.ColorPickList != truth.colorPickList) wrong += " colour-pick-list";
        if (r.ClaimPoints != truth.claimPoints) wrong += " claim-points";
        if (r.Board != truth.board) wrong += " board";
        if (r.Goals != truth.goals) wrong += " goals";
        if (wrong.empty()) return;
        ++report.misreads;
        if (report.firstMisread.empty())
            report.firstMisread = VirtualClock(since()) + " on " + simgame::ScreenName(p.game.Screen()) + ":" + wrong +
                                  " (read " + state + ", truth " + truth.state + ")";
    };

    // The program's window and its start-up.
    p.mainWindow = desk.NewWindow(sim::SimWindowSpec{"#32770", TK_CAPTION, kMainWindowRect});
    p.autoPlayButton = desk.NewWindow(
        sim::SimWindowSpec{"Button", "AutoPlay", kAutoPlayButtonRect, p.mainWindow, kStyleVisible});
    p.host.autoPlayButton = p.autoPlayButton;
    p.host.clock = [&desk] { return kStartSeconds + int64_t(desk.Now() / 1000); };
    p.program.Start(p.mainWindow, ini);
    if (options_.speed > 0) p.program.ctx.settings.playSpeed = options_.speed;
    p.program.screen.Performer().SetPressCheck(options_.pressCheck);

    desk.SetTimerHandler(p.mainWindow, [&](uint32_t id) {
        p.program.controller.OnTimer(id);
        if (id != kTimerPlayStep || !p.program.ctx.play.autoPlay) return;
        ++report.steps;
        if (onFrame && frameEvery > 0 && report.steps % uint64_t(frameEvery) == 0)
            onFrame(report.steps, desk.ComposeScreen(), p.program.display.Paint(220, 180));
    });

    // The user looks at the game again, then presses AutoPlay.
    desk.RunFor(1000);
    Rect outer;
    desk.GetWindowRect(p.browser->Window(), outer);
    desk.UserMoveTo(Point{(outer.left + outer.right) / 2, outer.top + 8});
    desk.UserButton(0, true);
    desk.UserButton(0, false);
    desk.RunFor(options_.monitorMs > 1000 ? options_.monitorMs - 1000 : 0);
    // On a scaled display or at another default zoom the program first
    // steps the zoom back to 1:1, a step at a time: the user waits for it
    // to say that it monitors the game, as long as a minute.
    auto monitoring = [&] { return p.program.status.Text(kStatusMessage) == "Monitoring game..."; };
    if (options_.displayScale != 100 || options_.defaultZoomPercent != 100) desk.RunUntil(monitoring, 60000);
    if (options_.rescaleTo != 0) {
        // The program sees the game go, finds it again at the new scale and
        // steps the zoom to 1:1 for it.
        rescaling = true;
        desk.SetPrimaryScale(options_.rescaleTo);
        desk.RunUntil([&] { return std::fabs(p.browser->Scale() - 1) < 0.01 && monitoring(); }, 60000);
        rescaling = false;
    }
    {
        char text[160];
        std::snprintf(text, sizeof text, "%s: zoom %d%% -> %d%%, page %dx%d -> %dx%d", BrowserClass(p.browser->Kind()),
                      kOpenZoom, p.browser->Zoom(), kOpenPageWidth, kOpenPageHeight, p.browser->PageWidth(),
                      p.browser->PageHeight());
        report.zoomAndPage = text;
    }
    Point press{(kAutoPlayButtonRect.left + kAutoPlayButtonRect.right) / 2,
                (kAutoPlayButtonRect.top + kAutoPlayButtonRect.bottom) / 2};
    desk.UserMoveTo(press);
    desk.UserButton(0, true);
    desk.UserButton(0, false);
    p.program.controller.OnAutoPlay();
    report.started = p.program.ctx.play.autoPlay;

    takeClicks();

    auto pressAutoPlay = [&] {
        desk.UserMoveTo(press);
        desk.UserButton(0, true);
        desk.UserButton(0, false);
        p.program.controller.OnAutoPlay();
    };

    // The user's interference.
    FaultTarget target{[&p]() -> simdesk::SimBrowser& { return *p.browser; }, [&p] { p.CloseBrowser(); },
                       [&p](simdesk::BrowserKind kind, const Rect& outer, uint32_t noise) {
                           p.OpenBrowser(kind, outer, noise);
                       }};
    faults.emplace(desk, std::move(target), FaultScene{kScreenWidth, kScreenHeight, kOpenZoom, press},
                   options_.seed, options_.faultEveryMs);

    int announced = 0;
    uint64_t nextHour = kHourMs;
    while (report.started) {
        if (options_.faults) faults->StartWhenDue();
        desk.RunFor(kChunkMs);
        if (faults->PressAgainAt() != 0 && desk.Now() >= faults->PressAgainAt()) {
            faults->Pressed();
            if (!p.program.ctx.play.autoPlay) {
                pressAutoPlay();
                ++report.restarts;
            }
        }
        takeClicks();
        report.games = p.program.controller.counter.gamesPlayed;
        report.gameOvers = p.game.GamesFinished();
        report.dropped = p.program.screen.Performer().DroppedPresses();
        report.virtualMs = since();
        while (announced < report.games) {
            ++announced;
            if (onGame)
                onGame(GameProgress{announced, report.gameOvers, report.virtualMs, report.clicks, report.stray,
                                    report.misreads});
        }
        if (onHour && report.virtualMs >= nextHour) {
            onHour(report.virtualMs);
            nextHour += kHourMs;
        }
        if (!p.program.ctx.play.autoPlay && faults->PressAgainAt() == 0) {
            report.stoppedByItself = true;
            break;
        }
        if (desk.Now() - lastProgress >= options_.stuckMs) {
            report.stuck = true;
            break;
        }
        if (options_.games > 0 && report.games >= options_.games) break;
        if (options_.limitMs > 0 && report.virtualMs >= options_.limitMs &&
            (report.games == report.gameOvers || report.virtualMs >= options_.limitMs + kSettleMs))
            break;
    }
    if (onHour) onHour(report.virtualMs);
    report.faults = faults->Faults();
    report.faultKinds = faults->KindCounts();
    return report;
}

}  // namespace tk::headless
