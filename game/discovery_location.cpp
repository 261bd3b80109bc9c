// Locating the game inside the chosen browser window, preparing the
// browser (zoom reset, Chrome page-area size) and keeping the game in front.
#include "game/browser_kinds.h"
#include "game/discovery_filters.h"
#include "game/game_locator.h"
#include "imaging/capture.h"
#include "imaging/template_search.h"
#include "input/mouse_input.h"

#include <algorithm>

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
// Counted from the pass that first noticed the window, not from when it came to the front.
constexpr uint32_t kZoomResetDelayMs = 3000;

int WidthOf(const Rect& r) { return r.right - r.left; }
int HeightOf(const Rect& r) { return r.bottom - r.top; }

}  // namespace

GameLocator::GameLocator(Platform& platform, PlayState& play, Bitmap& snapshot)
    : platform_(platform), play_(play), snapshot_(snapshot) {}

GameLocator::~GameLocator() { snapshot_ = Bitmap(); }

// Makes one pass of the search and tells whether the game is located. While the primary button is
// down nothing is looked at and the last result stands. Otherwise the pass settles the window,
// prepares the browser, looks for the side bar, then searches one region for the markers, so a
// game not yet tracked can take several passes to find.
bool GameLocator::FindGame() {
    Platform& p = platform_;
    DiscoveryState& d = discovery_;
    if (IsPrimaryButtonDown(platform_)) return d.gameFound;

    if (!FindGameWindow()) {
        // Forgetting the window here makes its class and page child be looked up afresh if it
        // comes back.
        kindOf_ = pageOf_ = kNoWindow;
        d.chromeWindow = kNoWindow;
        d.sideBarSeen = false;
        gameOrigin_ = Point{0, 0};
        d.gameFound = false;
        return false;
    }

    p.GetWindowRect(gameWindow_, d.currentRect);
    // Only a change of size drops the location, as the marker may then have moved within the
    // window; moving the whole window keeps it.
    if (WidthOf(d.currentRect) != WidthOf(d.previousRect) ||
        HeightOf(d.currentRect) != HeightOf(d.previousRect))
        d.gameFound = false;
    d.previousRect = d.currentRect;

    if (gameWindow_ != d.previousWindow) {
        d.chromeWindow = kNoWindow;
        // PrepareBrowser sizes the window only once the side bar was seen, so clearing this keeps
        // a new window from being resized on the strength of the old one's side bar.
        d.sideBarSeen = false;
        d.gameFound = false;
        play_.newWindowSettling = true;
        d.newWindowTick = p.TickCount();
    }
    // The window's class, read once per window (a window keeps its
    // class); the title only where it tells browser kinds apart.
    if (kindOf_ != gameWindow_) {
        kindClass_ = p.WindowClassName(gameWindow_, 100);
        kindOf_ = gameWindow_;
    }
    // The title is read on each pass for the classes that need it, since it can change while the
    // window stays the same.
    const BrowserKindInfo* kind = BrowserKindOf(
        kindClass_, BrowserKindNeedsTitle(kindClass_) ? p.WindowTitle(gameWindow_, 256) : std::string());
    PrepareBrowser(kind);
    d.previousWindow = gameWindow_;

    // Steps through regions 1 to 6, one a pass. MarkerSearchArea sets 7 while the game is tracked,
    // which wraps to 1 here, so a lost game is looked for from the first quarter on.
    d.regionCounter += 1;
    if (d.regionCounter >= 7) d.regionCounter = 1;
    Rect area = MarkerSearchArea();

    RefreshStoredCapture(platform_, gameWindow_, snapshot_);
    int w = WidthOf(d.currentRect);
    const int raised = kind ? kind->pageRaisedBy : 0;
    // Looks down the rightmost 60 pixels, higher up where the page starts higher: raised by 87,
    // rows 70 to 375 become 0 to 288, the top being held at 0.
    d.sideBarSeen = FindImageApprox(Pixels(), gameWindow_, kHomeIcon, kHomeIconTolerance,
                                    d.sideBarPoint, w - 60, std::max(0, 70 - raised), w, 375 - raised,
                                    false, false, kHomeIconPercent);

    if (SearchMarkers(area)) return true;

    // No marker was hit, but the window was recognised as a browser showing the site, so it still
    // counts as located, as one of the two site screens.
    if (d.chromeWindow != kNoWindow && p.IsWindow(d.chromeWindow)) {
        SetLocated(d.sideBarPoint,
                   d.sideBarSeen ? ScreenKind::kSiteLoading : ScreenKind::kSiteInterstitial);
        return true;
    }
    gameOrigin_ = Point{0, 0};
    d.gameFound = false;
    return false;
}

// Works on what the previous pass saw of the side bar, as FindGame searches for it only after this
// call. A zoom reset ends the step, leaving any sizing to a later pass. During AutoPlay neither is
// done.
void GameLocator::PrepareBrowser(const BrowserKindInfo* kind) {
    Platform& p = platform_;
    const DiscoveryState& d = discovery_;
    // The keys of the reset go to whatever window is in front, so it waits until that is the
    // game's. The unsigned tick difference stays right when the counter wraps.
    if (play_.newWindowSettling && p.GetForegroundWindow() == gameWindow_ &&
        p.TickCount() - d.newWindowTick >= kZoomResetDelayMs && !play_.autoPlay) {
        ResetZoom(kind);
        return;
    }
    if (!kind || !d.sideBarSeen || !p.IsWindow(gameWindow_) || play_.autoPlay) return;
    if (kind->page == BrowserKindInfo::Page::kChildWindow) SizeChromePage(kind->pageClass);
    if (kind->page == BrowserKindInfo::Page::kInWindow) SizeWindowForPage(kind->pageTop);
}

void GameLocator::ResetZoom(const BrowserKindInfo* kind) {
    Platform& p = platform_;
    // Cleared even for an unknown browser, or PrepareBrowser would come back here on every pass.
    play_.newWindowSettling = false;
    if (!kind) return;
    // Control goes down first and comes up last, so that the browser sees Ctrl+0 and the key is
    // not left held.
    p.SendKeyInput(kVkControl, false);
    p.SendKeyInput(kVk0, false);
    p.SendKeyInput(kVk0, true);
    p.SendKeyInput(kVkControl, true);
}

void GameLocator::SizeChromePage(const char* pageClass) {
    Platform& p = platform_;
    // The page child is looked for again only when the window changed or
    // the child went (the browser may make a new one).
    if (pageOf_ != gameWindow_ || !p.IsWindow(page_)) {
        page_ = FindChildWindowByClass(gameWindow_, pageClass, false);
        pageOf_ = page_ == kNoWindow ? kNoWindow : gameWindow_;
    }
    const WindowId page = page_;
    if (page == kNoWindow) return;
    // Set before the size is compared, so FindGame can fall back to the site screens even when the
    // page already fits.
    discovery_.chromeWindow = gameWindow_;
    Rect pageRect, windowRect;
    p.GetWindowRect(page, pageRect);
    p.GetWindowRect(gameWindow_, windowRect);
    // The window's width less the page's is the frame, which is kept. A 1000 x 800 window with a
    // 980 x 680 page gives 868, and is first set to 863 x 720. If the frame stays the same, the
    // page is then 843 x 600, and the next pass widens the window to 868 for a page of 848.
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
    p.SetWindowPos(gameWindow_, kInsertTop, 0, 0, width, height,
                   kSwpNoMove | kSwpNoZOrder | kSwpNoOwnerZOrder);
}

void GameLocator::SizeWindowForPage(int pageTop) {
    Platform& p = platform_;
    discovery_.chromeWindow = gameWindow_;
    Rect r;
    if (!p.GetWindowRect(gameWindow_, r)) return;
    // Stops the window from being sized again on each pass once it fits.
    if (WidthOf(r) == kPageWidth && HeightOf(r) == pageTop + kPageHeight) return;
    p.SetWindowPos(gameWindow_, kInsertTop, 0, 0, kPageWidth, pageTop + kPageHeight,
                   kSwpNoMove | kSwpNoZOrder | kSwpNoOwnerZOrder);
}

Rect GameLocator::MarkerSearchArea() {
    DiscoveryState& d = discovery_;
    // The site screens are located by the side bar and not by a marker, so for them the search
    // keeps going through the regions. On the game's own screens only the 25 pixels around the
    // last marker are searched.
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
        // Regions 5 and 6 are strips 60 pixels wide over the seams between the quarters: in a
        // window 1000 wide and 700 high, columns 470 to 530 and rows 320 to 380.
        case 5: return Rect{w / 2 - 30, 0, w / 2 + 30, h};
        default: return Rect{0, h / 2 - 30, w, h / 2 + 30};
    }
}

bool GameLocator::SearchMarkers(const Rect& area) {
    DiscoveryState& d = discovery_;
    for (const Marker& m : kMarkers) {
        // The play screen's marker sits in the top-left quarter.
        if (m.kind == ScreenKind::kPlay && d.regionCounter != 1 && d.regionCounter != 7) continue;
        bool hit = m.approxPercent > 0
                       ? FindImageApprox(Pixels(), gameWindow_, m.picture, m.tolerance,
                                         d.lastMarkerPoint, area.left, area.top, area.right,
                                         area.bottom, false, false, m.approxPercent)
                       : FindImage(Pixels(), gameWindow_, m.picture, m.tolerance,
                                   d.lastMarkerPoint, area.left, area.top, area.right,
                                   area.bottom, false, false);
        if (hit) {
            SetLocated(d.lastMarkerPoint, m.kind);
            return true;
        }
    }
    return false;
}

void GameLocator::SetLocated(Point origin, ScreenKind kind) {
    gameOrigin_ = origin;
    // The origin is set before the call, so a listener that places rectangles from it gets the new
    // one; gameFound and screenKind still hold their earlier values at this point.
    if (onLocated_) onLocated_();
    discovery_.gameFound = true;
    discovery_.screenKind = kind;
}

bool GameLocator::HasGameWindow() const { return gameWindow_ != kNoWindow; }

bool GameLocator::IsGameAreaKnown() const {
    // Zero stands for not located, so an origin with either coordinate at 0 counts as unknown too.
    return gameWindow_ != kNoWindow && gameOrigin_.x != 0 && gameOrigin_.y != 0;
}

bool GameLocator::IsGameInFront() const {
    return IsGameAreaKnown() && platform_.GetForegroundWindow() == gameWindow_;
}

void GameLocator::BringGameToFront() { platform_.SetForegroundWindow(gameWindow_); }

}  // namespace tk
