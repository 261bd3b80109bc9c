// Locating the game inside the chosen browser window, preparing the
// browser (zoom reset, zoom steps back to 1:1, the window sized for the
// game) and keeping the game in front.
#include "game/browser_kinds.h"
#include "game/discovery_filters.h"
#include "game/game_locator.h"
#include "game/marker_search.h"
#include "game/markers.h"
#include "imaging/capture.h"
#include "imaging/template_search.h"
#include "input/mouse_input.h"

#include <algorithm>
#include <cstdlib>

namespace tk {
namespace {

constexpr uint32_t kZoomResetDelayMs = 3000;
// The marker search covers the window in this many calls.
constexpr int kRegionsPerRound = 6;

int WidthOf(const Rect& r) { return r.right - r.left; }
int HeightOf(const Rect& r) { return r.bottom - r.top; }

}  // namespace

GameLocator::GameLocator(Platform& platform, PlayState& play, Bitmap& snapshot)
    : platform_(platform), play_(play), snapshot_(snapshot), zoom_(platform) {}

GameLocator::~GameLocator() { snapshot_ = Bitmap(); }

bool GameLocator::FindGame() {
    Platform& p = platform_;
    DiscoveryState& d = discovery_;
    if (IsPrimaryButtonDown(platform_)) return d.gameFound;

    ForgetClosedWindows();
    const bool windowFound = FindGameWindow();
    HoldWindow(gameWindow_);
    if (!windowFound) {
        kindOf_ = pageOf_ = kNoWindow;
        d.chromeWindow = kNoWindow;
        d.sideBarSeen = false;
        gameOrigin_ = Point{0, 0};
        d.gameFound = false;
        return false;
    }

    p.GetWindowRect(gameWindow_, d.currentRect);
    if (WidthOf(d.currentRect) != WidthOf(d.previousRect) ||
        HeightOf(d.currentRect) != HeightOf(d.previousRect))
        d.gameFound = false;
    d.previousRect = d.currentRect;

    // The window's class, read once per window (a window keeps its
    // class); the title only where it tells browser kinds apart.
    if (kindOf_ != gameWindow_) {
        kindClass_ = p.WindowClassName(gameWindow_, 100);
        kindOf_ = gameWindow_;
    }
    const BrowserKindInfo* kind = BrowserKindOf(
        kindClass_, BrowserKindNeedsTitle(kindClass_) ? p.WindowTitle(gameWindow_, 256) : std::string());
    if (gameWindow_ != d.previousWindow) {
        d.chromeWindow = kNoWindow;
        d.sideBarSeen = false;
        d.gameFound = false;
        play_.newWindowSettling = true;
        d.newWindowTick = p.TickCount();
        missesAtOne_ = 0;
        zoom_.Adopt(ZoomStepsOf(kind ? kind->zoom : ZoomFamily::kNoSteps), p.WindowDpi(gameWindow_) / 96.0);
    }
    const bool sizedInPlay = PrepareBrowser(kind) && play_.autoPlay;
    d.previousWindow = gameWindow_;

    d.regionCounter += 1;
    if (d.regionCounter >= 7) d.regionCounter = 1;
    Rect area = MarkerSearchArea();

    RefreshStoredCapture(platform_, gameWindow_, snapshot_);
    int w = WidthOf(d.currentRect);
    const int raised = kind ? kind->pageRaisedBy : 0;
    d.sideBarSeen = FindImageApprox(Pixels(), gameWindow_, kHomeIcon, kHomeIconTolerance,
                                    d.sideBarPoint, w - 60, std::max(0, 70 - raised), w, 375 - raised,
                                    false, false, kHomeIconPercent);

    // A bar that cut the game off was made room for in the middle of
    // AutoPlay: no step until the game is found again in the new size.
    pageIconSeen_ = d.sideBarSeen;
    pageIcon_ = d.sideBarPoint;
    if (!sizedInPlay && SearchMarkers(area)) {
        missesAtOne_ = 0;
        if (zoom_.FoundAtOne()) zoomCorrected_ = gameWindow_;
        // In a window wider than the game the side bar is not at the
        // window's edge: where it is tells how to size the window.
        if (!d.sideBarSeen && kind && kind->page == BrowserKindInfo::Page::kInWindow)
            pageIconSeen_ = FindImageApprox(Pixels(), gameWindow_, kHomeIcon, kHomeIconTolerance, pageIcon_, 0,
                                            std::max(0, 70 - raised), w, 375 - raised, false, false,
                                            kHomeIconPercent);
        if (pageIconSeen_ && kind && kind->page == BrowserKindInfo::Page::kInWindow)
            pageIcon_ = BestPlacement(kHomeIcon, pageIcon_);
        return true;
    }
    ++missesAtOne_;
    // Once every region was searched at 1:1 in vain, a browser's page may
    // be shown at another scale: a band of the window at one scale a call.
    if (kind && missesAtOne_ >= kRegionsPerRound) {
        // The display's scaling may have changed since the window was
        // adopted (changed by the user, or the window moved to a monitor
        // of another scale).
        zoom_.DisplayIs(p.WindowDpi(gameWindow_) / 96.0);
        if (zoom_.Search(Pixels(), gameWindow_, Rect{0, 0, w - 1, HeightOf(d.currentRect) - 1})) {
            gameOrigin_ = Point{0, 0};
            d.gameFound = false;
            return false;
        }
    }

    if (!sizedInPlay && d.chromeWindow != kNoWindow && p.IsWindow(d.chromeWindow)) {
        SetLocated(d.sideBarPoint,
                   d.sideBarSeen ? ScreenKind::kSiteLoading : ScreenKind::kSiteInterstitial);
        return true;
    }
    gameOrigin_ = Point{0, 0};
    d.gameFound = false;
    return false;
}

bool GameLocator::PrepareBrowser(const BrowserKindInfo* kind) {
    Platform& p = platform_;
    const DiscoveryState& d = discovery_;
    const bool inFront = p.GetForegroundWindow() == gameWindow_;
    const bool settled = p.TickCount() - d.newWindowTick >= kZoomResetDelayMs;
    if (play_.newWindowSettling && inFront && settled && !play_.autoPlay) {
        if (gameWindow_ == zoomCorrected_) {
            play_.newWindowSettling = false;
        } else {
            ResetZoom(kind);
            return false;
        }
    }
    const bool mayPress = kind && inFront && settled && !play_.autoPlay && !play_.newWindowSettling;
    if (zoom_.Correct(mayPress)) return false;
    if (!kind || !p.IsWindow(gameWindow_)) return false;
    if (kind->page == BrowserKindInfo::Page::kChildWindow && d.sideBarSeen) return SizeChromePage(kind->pageClass);
    if (kind->page == BrowserKindInfo::Page::kInWindow && pageIconSeen_) return SizeWindowForPage();
    return false;
}

void GameLocator::ResetZoom(const BrowserKindInfo* kind) {
    Platform& p = platform_;
    play_.newWindowSettling = false;
    if (!kind) return;
    p.SendKeyInput(kVkControl, false);
    p.SendKeyInput(kVk0, false);
    p.SendKeyInput(kVk0, true);
    p.SendKeyInput(kVkControl, true);
    zoom_.ZoomChanged();
}

bool GameLocator::SizeChromePage(const char* pageClass) {
    Platform& p = platform_;
    // The page child is looked for again only when the window changed or
    // the child went (the browser may make a new one).
    if (pageOf_ != gameWindow_ || !p.IsWindow(page_)) {
        page_ = FindChildWindowByClass(gameWindow_, pageClass, false);
        pageOf_ = page_ == kNoWindow ? kNoWindow : gameWindow_;
    }
    const WindowId page = page_;
    if (page == kNoWindow) return false;
    discovery_.chromeWindow = gameWindow_;
    Rect pageRect, windowRect;
    p.GetWindowRect(page, pageRect);
    p.GetWindowRect(gameWindow_, windowRect);
    // In the middle of AutoPlay only a page too small for the game (a bar
    // appeared above it) is put right.
    if (play_.autoPlay && HeightOf(pageRect) >= kPageHeight && WidthOf(pageRect) >= kPageWidth) return false;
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
        return false;
    }
    p.SetWindowPos(gameWindow_, kInsertTop, 0, 0, width, height,
                   kSwpNoMove | kSwpNoZOrder | kSwpNoOwnerZOrder);
    return true;
}

// The home icon tells where the page starts: its left edge is the
// window's border (as wide on the right and at the bottom) and its top
// lies below whatever bars the browser shows. The window is sized to hold
// the whole game and no more.
bool GameLocator::SizeWindowForPage() {
    Platform& p = platform_;
    discovery_.chromeWindow = gameWindow_;
    Rect r;
    if (!p.GetWindowRect(gameWindow_, r)) return false;
    const PageFit fit = FitForGame(pageIcon_);
    if (!fit.known) return false;
    if (play_.autoPlay && WidthOf(r) >= fit.width && HeightOf(r) >= fit.height) return false;
    if (WidthOf(r) == fit.width && HeightOf(r) == fit.height) return false;
    p.SetWindowPos(gameWindow_, kInsertTop, 0, 0, fit.width, fit.height,
                   kSwpNoMove | kSwpNoZOrder | kSwpNoOwnerZOrder);
    return true;
}

GameLocator::PageFit GameLocator::FitForGame(Point homeIcon) {
    const int left = homeIcon.x - kHomeIconInPage.x, top = homeIcon.y - kHomeIconInPage.y;
    if (left < 0 || top < 0) return PageFit{};
    return PageFit{true, 2 * left + kPageWidth, top + kPageHeight + left};
}

Point GameLocator::BestPlacement(int picture, Point near) const {
    const Bitmap& tmpl = ResourcePicture(picture);
    const int hw = tmpl.Width() / 2, hh = tmpl.Height() / 2;
    Point best = near;
    long bestDifference = -1;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const int left = near.x + dx - hw, top = near.y + dy - hh;
            if (left < 0 || top < 0 || left + tmpl.Width() > snapshot_.Width() ||
                top + tmpl.Height() > snapshot_.Height())
                continue;
            long difference = 0;
            for (int y = 0; y < tmpl.Height(); ++y) {
                const uint8_t* a = tmpl.Row(y);
                const uint8_t* b = snapshot_.Row(top + y) + 3 * left;
                for (int i = 0; i < 3 * tmpl.Width(); ++i) difference += std::abs(int(a[i]) - int(b[i]));
            }
            if (bestDifference < 0 || difference < bestDifference) {
                bestDifference = difference;
                best = Point{near.x + dx, near.y + dy};
            }
        }
    return best;
}

Rect GameLocator::MarkerSearchArea() {
    DiscoveryState& d = discovery_;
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

bool GameLocator::SearchMarkers(const Rect& area) {
    DiscoveryState& d = discovery_;
    for (const Marker& m : kMarkers) {
        // The play screen's marker sits in the top-left quarter.
        if (m.kind == ScreenKind::kPlay && d.regionCounter != 1 && d.regionCounter != 7) continue;
        if (FindMarkerAtOneToOne(Pixels(), gameWindow_, m, area, d.lastMarkerPoint)) {
            SetLocated(d.lastMarkerPoint, m.kind);
            return true;
        }
    }
    return false;
}

void GameLocator::SetLocated(Point origin, ScreenKind kind) {
    gameOrigin_ = origin;
    if (onLocated_) onLocated_();
    discovery_.gameFound = true;
    discovery_.screenKind = kind;
}

bool GameLocator::HasGameWindow() const { return gameWindow_ != kNoWindow; }

void GameLocator::HoldWindow(WindowId window) {
    if (window == heldWindow_) return;
    heldWindow_ = window;
    ++windowChanges_;
}

void GameLocator::ForgetClosedWindows() {
    Platform& p = platform_;
    DiscoveryState& d = discovery_;
    auto closed = [&p](WindowId w) { return w != kNoWindow && !p.IsWindow(w); };
    if (closed(zoomCorrected_)) zoomCorrected_ = kNoWindow;
    if (closed(d.previousWindow)) d.previousWindow = kNoWindow;
    if (closed(d.lockedGameWindow)) d.lockedGameWindow = kNoWindow;
    if (closed(d.chromeWindow)) d.chromeWindow = kNoWindow;
    if (closed(kindOf_)) kindOf_ = kNoWindow;
    if (closed(pageOf_)) pageOf_ = page_ = kNoWindow;
    if (closed(gameWindow_)) {
        gameWindow_ = kNoWindow;
        gameOrigin_ = Point{0, 0};
        d.gameFound = false;
        d.sideBarSeen = false;
    }
    if (closed(heldWindow_)) HoldWindow(kNoWindow);
}

bool GameLocator::IsGameAreaKnown() const {
    return gameWindow_ != kNoWindow && gameOrigin_.x != 0 && gameOrigin_.y != 0;
}

bool GameLocator::IsGameInFront() const {
    return IsGameAreaKnown() && platform_.GetForegroundWindow() == gameWindow_;
}

void GameLocator::BringGameToFront() { platform_.SetForegroundWindow(gameWindow_); }

}  // namespace tk
