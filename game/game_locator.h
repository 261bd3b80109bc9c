// GameLocator: chooses the browser window that shows the game, locates the
// game in it by its markers and keeps it in front; prepares the browser
// (zoom reset, Chrome page-area size) and refreshes the stored snapshot
// of the window the readers work on.
//
// Window choice is in discovery_window.cpp, the rest in
// discovery_location.cpp.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/bitmap.h"
#include "core/play_state.h"
#include "core/types.h"
#include "game/screen_kind.h"
#include "imaging/capture.h"
#include "platform/platform.h"

namespace tk {

struct BrowserKindInfo;

// What discovery remembers between calls.
struct DiscoveryState {
    WindowId lockedGameWindow = kNoWindow;  // confirmed by the point test
    bool gameFound = false;
    ScreenKind screenKind = ScreenKind::kNone;
    Point lastMarkerPoint{0, 0};
    Point sideBarPoint{0, 0};
    bool sideBarSeen = false;
    WindowId chromeWindow = kNoWindow;
    uint32_t newWindowTick = 0;
    WindowId previousWindow = kNoWindow;
    Rect currentRect{0, 0, 0, 0};
    Rect previousRect{0, 0, 0, 0};
    int regionCounter = 0;
};

class GameLocator {
public:
    // snapshot: the last snapshot of the game's browser window, in window
    // coordinates (one pixel wider and taller than the window rectangle);
    // the locator refreshes it and empties it when it goes.
    GameLocator(Platform& platform, PlayState& play, Bitmap& snapshot);
    ~GameLocator();
    GameLocator(const GameLocator&) = delete;
    GameLocator& operator=(const GameLocator&) = delete;

    // Called each time the game is located, once the origin is set and
    // before the screen kind is.
    void SetOnLocated(std::function<void()> onLocated) { onLocated_ = std::move(onLocated); }

    // Chooses the browser window: the locked one while it is usable, else
    // the topmost candidate, checked against the known game origin.
    bool FindGameWindow();
    // The first descendant whose class name contains the fragment.
    WindowId FindChildWindowByClass(WindowId parent, const std::string& fragment,
                                    bool caseSensitive);
    // Chooses the window, prepares the browser, takes one snapshot and
    // looks for the game's markers; sets the game origin and the screen
    // kind.
    bool FindGame();
    bool HasGameWindow() const;
    bool IsGameAreaKnown() const;
    bool IsGameInFront() const;
    Point GetGameOrigin() const { return gameOrigin_; }
    void BringGameToFront();

    WindowId GameWindow() const { return gameWindow_; }
    ScreenKind Kind() const { return discovery_.screenKind; }
    bool GameFound() const { return discovery_.gameFound; }
    const DiscoveryState& Discovery() const { return discovery_; }

    // The snapshot and the platform, as the searches take them; the
    // searches of one snapshot share its colour planes.
    PixelSource Pixels() const { return PixelSource{platform_, snapshot_, &planes_}; }

    // The next search of the same snapshot builds its colour planes again,
    // as the first search after a screen copy does (for timing the pass).
    void ForgetPlanes() { planes_.Forget(); }

    // For tests that stand in for a part of discovery.
    void SetGameWindowForTest(WindowId window) { gameWindow_ = window; }
    void SetGameOriginForTest(Point origin) { gameOrigin_ = origin; }
    void SetScreenKindForTest(ScreenKind kind) { discovery_.screenKind = kind; }

private:
    // Fills the list with the candidate top-level windows, topmost first.
    int EnumerateCandidateWindows(std::vector<WindowId>& list);
    // FindGame's steps.
    // kind: the window's browser kind, null for another window.
    void PrepareBrowser(const BrowserKindInfo* kind);
    void ResetZoom(const BrowserKindInfo* kind);
    // Chrome on Windows: the page is a child window of this class.
    void SizeChromePage(const char* pageClass);
    // Chromium on X11: the window's area from pageTop down is the page.
    void SizeWindowForPage(int pageTop);
    Rect MarkerSearchArea();
    bool SearchMarkers(const Rect& area);
    void SetLocated(Point origin, ScreenKind kind);

    Platform& platform_;
    PlayState& play_;
    Bitmap& snapshot_;
    mutable SnapshotPlanes planes_;
    // The class of the window kindOf_, and the Chrome page child of the
    // window pageOf_, as last looked up.
    WindowId kindOf_ = kNoWindow;
    std::string kindClass_;
    WindowId pageOf_ = kNoWindow;
    WindowId page_ = kNoWindow;
    std::function<void()> onLocated_;
    WindowId gameWindow_ = kNoWindow;
    Point gameOrigin_{0, 0};
    DiscoveryState discovery_;
};

}  // namespace tk
