// Locating the game inside the chosen browser window, preparing the
// browser (zoom reset, Chrome page-area size) and keeping the game in front.
#include "game/discovery_filters.h"
#include "game/game_screen.h"
#include "imaging/capture.h"
#include "imaging/template_search.h"
#include "input/mouse_input.h"

namespace tk {
namespace {

// The game's markers, searched in this order; the first hit names the screen.
struct Marker {
    int picture;
    int tolerance;
    int approxPercent;  // 0: every pixel must match
    ScreenKind kind;
};
constexpr Marker kMarkers[] = {
    {218, 35, 0, ScreenKind::kIntro},
    {210, 35, 0, ScreenKind::kPyramid},
    {195, 15, 0, ScreenKind::kDialog},
    {157, 35, 10, ScreenKind::kPlay},
};
constexpr int kHomeIcon = 988;
constexpr int kHomeIconTolerance = 45;
constexpr int kHomeIconPercent = 15;

// The page area all offsets are measured for.
constexpr int kPageWidth = 848;
constexpr int kPageHeight = 600;
constexpr uint32_t kZoomResetDelayMs = 3000;

int WidthOf(const Rect& r) { return r.right - r.left; }
int HeightOf(const Rect& r) { return r.bottom - r.top; }

bool IsBrowserClass(const std::string& className) {
    return className.find("IEFrame") != std::string::npos ||
           className.find("Chrome_WidgetWin_1") != std::string::npos ||
           className.find("MozillaWindowClass") != std::string::npos;
}

}  // namespace

bool GameScreen::FindGame() {
    Platform& p = deps.platform;
    DiscoveryState& d = discovery;
    if (IsPrimaryButtonDown(deps.platform)) return d.gameFound;

    if (!FindGameWindow()) {
        d.chromeWindow = kNoWindow;
        d.sideBarSeen = false;
        GameOrigin = Point{0, 0};
        d.gameFound = false;
        return false;
    }

    p.GetWindowRect(gameWindow, d.currentRect);
    if (WidthOf(d.currentRect) != WidthOf(d.previousRect) ||
        HeightOf(d.currentRect) != HeightOf(d.previousRect))
        d.gameFound = false;
    d.previousRect = d.currentRect;

    if (gameWindow != d.previousWindow) {
        d.chromeWindow = kNoWindow;
        d.sideBarSeen = false;
        d.gameFound = false;
        deps.play.newWindowSettling = true;
        d.newWindowTick = p.TickCount();
    }
    PrepareBrowser();
    d.previousWindow = gameWindow;

    d.regionCounter += 1;
    if (d.regionCounter >= 7) d.regionCounter = 1;
    Rect area = MarkerSearchArea();

    RefreshStoredCapture(deps.platform, gameWindow, deps.snapshot);
    int w = WidthOf(d.currentRect);
    d.sideBarSeen = FindImageApprox(Pixels(), gameWindow, kHomeIcon, kHomeIconTolerance,
                                    d.sideBarPoint, w - 60, 70, w, 375, false, false,
                                    kHomeIconPercent);

    if (SearchMarkers(area)) return true;

    if (d.chromeWindow != kNoWindow && p.IsWindow(d.chromeWindow)) {
        SetLocated(d.sideBarPoint,
                   d.sideBarSeen ? ScreenKind::kSiteLoading : ScreenKind::kSiteInterstitial);
        return true;
    }
    GameOrigin = Point{0, 0};
    d.gameFound = false;
    return false;
}

void GameScreen::PrepareBrowser() {
    Platform& p = deps.platform;
    const DiscoveryState& d = discovery;
    if (deps.play.newWindowSettling && p.GetForegroundWindow() == gameWindow &&
        p.TickCount() - d.newWindowTick >= kZoomResetDelayMs && !deps.play.autoPlay) {
        ResetZoom();
        return;
    }
    if (d.sideBarSeen && p.IsWindow(gameWindow) && !deps.play.autoPlay &&
        p.WindowClassName(gameWindow, 100).find("Chrome_WidgetWin_1") != std::string::npos)
        SizeChromePage();
}

void GameScreen::ResetZoom() {
    Platform& p = deps.platform;
    deps.play.newWindowSettling = false;
    if (!IsBrowserClass(p.WindowClassName(gameWindow, 100))) return;
    p.SendKeyInput(kVkControl, false);
    p.SendKeyInput(kVk0, false);
    p.SendKeyInput(kVk0, true);
    p.SendKeyInput(kVkControl, true);
}

void GameScreen::SizeChromePage() {
    Platform& p = deps.platform;
    WindowId page = FindChildWindowByClass(gameWindow, "Chrome_RenderWidgetHostHWND", false);
    if (page == kNoWindow) return;
    discovery.chromeWindow = gameWindow;
    Rect pageRect, windowRect;
    p.GetWindowRect(page, pageRect);
    p.GetWindowRect(gameWindow, windowRect);
    int w = WidthOf(windowRect) - WidthOf(pageRect) + kPageWidth;
    int width = 0, height = 0;
    if (HeightOf(pageRect) != kPageHeight) {
        width = w - 5;
        height = HeightOf(windowRect) - HeightOf(pageRect) + kPageHeight;
    } else if (WidthOf(pageRect) > kPageWidth) {
        width = w - 5;
        height = HeightOf(windowRect);
    } else if (WidthOf(pageRect) < kPageWidth) {
        width = w;
        height = HeightOf(windowRect);
    } else {
        return;
    }
    p.SetWindowPos(gameWindow, kInsertTop, 0, 0, width, height,
                   kSwpNoMove | kSwpNoZOrder | kSwpNoOwnerZOrder);
}

Rect GameScreen::MarkerSearchArea() {
    DiscoveryState& d = discovery;
    if (d.gameFound && d.screenKind != ScreenKind::kSiteLoading &&
        d.screenKind != ScreenKind::kSiteInterstitial) {
        d.regionCounter = 7;
        Point m = d.lastMarkerPoint;
        return Rect{m.x - 25, m.y - 25, m.x + 25, m.y + 25};
    }
    int w = WidthOf(d.currentRect), h = HeightOf(d.currentRect);
    switch (d.regionCounter) {
        case 1: return Rect{0, 0, w / 2, h / 2};
        case 2: return Rect{w / 2, 0, w, h / 2};
        case 3: return Rect{0, h / 2, w / 2, h};
        case 4: return Rect{w / 2, h / 2, w, h};
        case 5: return Rect{w / 2 - 30, 0, w / 2 + 30, h};
        default: return Rect{0, h / 2 - 30, w, h / 2 + 30};
    }
}

bool GameScreen::SearchMarkers(const Rect& area) {
    DiscoveryState& d = discovery;
    for (const Marker& m : kMarkers) {
        // The play screen's marker sits in the top-left quarter.
        if (m.kind == ScreenKind::kPlay && d.regionCounter != 1 && d.regionCounter != 7) continue;
        bool hit = m.approxPercent > 0
                       ? FindImageApprox(Pixels(), gameWindow, m.picture, m.tolerance,
                                         d.lastMarkerPoint, area.left, area.top, area.right,
                                         area.bottom, false, false, m.approxPercent)
                       : FindImage(Pixels(), gameWindow, m.picture, m.tolerance,
                                   d.lastMarkerPoint, area.left, area.top, area.right,
                                   area.bottom, false, false);
        if (hit) {
            SetLocated(d.lastMarkerPoint, m.kind);
            return true;
        }
    }
    return false;
}

void GameScreen::SetLocated(Point origin, ScreenKind kind) {
    GameOrigin = origin;
    PlaceDetectorRects();
    discovery.gameFound = true;
    discovery.screenKind = kind;
}

bool GameScreen::HasGameWindow() const { return gameWindow != kNoWindow; }

bool GameScreen::IsGameAreaKnown() const {
    return gameWindow != kNoWindow && GameOrigin.x != 0 && GameOrigin.y != 0;
}

bool GameScreen::IsGameInFront() {
    return IsGameAreaKnown() && deps.platform.GetForegroundWindow() == gameWindow;
}

Point GameScreen::GetGameOrigin() const { return GameOrigin; }

void GameScreen::BringGameToFront() { deps.platform.SetForegroundWindow(gameWindow); }

}  // namespace tk
