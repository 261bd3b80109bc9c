// GameLocator: chooses the browser window that shows the game, locates the
// game in it by its markers and keeps it in front; prepares the browser
// (zoom reset, zoom steps back to 1:1, the window sized for the game) and
// refreshes the stored snapshot of the window the readers work on.
//
// Window choice is in game_locator_window.cpp, the rest in
// game_locator_location.cpp.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/bitmap.h"
#include "core/play_state.h"
#include "core/types.h"
#include "game/screen_kind.h"
#include "game/zoom_corrector.h"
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
    // A window the locator holds or remembers that has closed is
    // forgotten: it is no longer the game's window, and whatever was
    // learnt of it (its zoom stepped to 1:1, its class, its page) does not
    // carry over to a new window that gets the same handle, as window
    // handles are handed out again. FindGame does this first; the
    // controller calls it every tick.
    void ForgetClosedWindows();
    // How many times the game's window was lost (closed, minimised, no
    // longer found) or another window taken in its place: AutoPlay plays
    // in the window it started in, and stops when this moves on.
    uint32_t WindowChanges() const { return windowChanges_; }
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

    // While the game shows at a scale no zoom level of its browser brings
    // to 1:1: what the user can set instead ("" otherwise).
    const std::string& ZoomAdvice() const { return zoom_.Advice(); }
    // The scale the game was last seen at while not at 1:1 (0: none).
    double MeasuredScale() const { return zoom_.Scale(); }
    // Hears the lines worth a log: each scale measured, each zoom press.
    void SetOnNote(std::function<void(const std::string&)> onNote) { zoom_.SetOnNote(std::move(onNote)); }

    // The outer size a browser window needs to show the whole game, from
    // where the side bar's home icon lies in it (window coordinates).
    struct PageFit {
        bool known = false;
        int width = 0, height = 0;
    };
    static PageFit FitForGame(Point homeIcon);

    // For tests that stand in for a part of discovery.
    void SetGameWindowForTest(WindowId window) { gameWindow_ = window; }
    void SetGameOriginForTest(Point origin) { gameOrigin_ = origin; }
    void SetScreenKindForTest(ScreenKind kind) { discovery_.screenKind = kind; }

private:
    // Fills the list with the candidate top-level windows, topmost first.
    int EnumerateCandidateWindows(std::vector<WindowId>& list);
    // FindGame's steps.
    // kind: the window's browser kind, null for another window. True when
    // the window was sized.
    bool PrepareBrowser(const BrowserKindInfo* kind);
    void ResetZoom(const BrowserKindInfo* kind);
    // Chrome on Windows: the page is a child window of this class.
    bool SizeChromePage(const char* pageClass);
    // Other browsers: the page lies in the window's own area.
    bool SizeWindowForPage();
    Rect MarkerSearchArea();
    // The approximate search takes the first placement that passes, which
    // may lie a row or a column before the picture's own: the centre of the
    // placement within two pixels of a sighting of the picture that differs
    // least from it in the snapshot.
    Point BestPlacement(int picture, Point near) const;
    bool SearchMarkers(const Rect& area);
    void SetLocated(Point origin, ScreenKind kind);
    // The window the last FindGameWindow settled on (none when it found
    // none): a change counts in WindowChanges.
    void HoldWindow(WindowId window);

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
    ZoomCorrector zoom_;
    // The window whose zoom the corrector's presses brought to 1:1: Ctrl+0
    // would undo them (it goes to the user's default zoom), so it is not
    // sent when that window is adopted again (after it was minimised). A
    // window that closes is forgotten here, so that a new one with its
    // handle gets its Ctrl+0.
    WindowId zoomCorrected_ = kNoWindow;
    WindowId heldWindow_ = kNoWindow;
    uint32_t windowChanges_ = 0;
    int missesAtOne_ = 0;  // calls since the game was last found at 1:1
    // Where the last call saw the home icon anywhere across the window
    // (the side bar's place when it was seen there), for sizing.
    bool pageIconSeen_ = false;
    Point pageIcon_{0, 0};
    WindowId gameWindow_ = kNoWindow;
    Point gameOrigin_{0, 0};
    DiscoveryState discovery_;
};

}  // namespace tk
