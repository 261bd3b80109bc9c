// GameScreen: finds the browser window that shows the game, locates the
// game in it and keeps it in front, reads the screen that is up into a
// ScreenState and the reader's lists, and clicks the chosen actions.
//
// Its operations are spread over files by job: discovery (window choice,
// location, focus), the reading pass (detectors and readers) and the
// action performer.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/actions.h"
#include "core/bitmap.h"
#include "core/game_records.h"
#include "core/play_state.h"
#include "core/random.h"
#include "core/types.h"
#include "diag/debug_log.h"
#include "game/screen_kind.h"
#include "game/screen_pictures.h"
#include "imaging/capture.h"
#include "platform/platform.h"
#include "settings/settings.h"
#include "textrecog/glyph_dump_state.h"
#include "textrecog/text_recog.h"

namespace tk {

// What the game screen works with. The run owns all of it; the screen
// keeps references.
struct GameScreenDeps {
    Platform& platform;
    PlayState& play;
    const Settings& settings;
    Random& random;
    DebugLog& log;
    // The last snapshot of the game's browser window, in window
    // coordinates (one pixel wider and taller than the window rectangle).
    Bitmap& snapshot;
    // What the reading pass leaves for the engine.
    ReaderLists& reader;
    // Element pictures and the display picture, for the hint panel.
    ScreenPictures& pictures;
    // Glyphs the recogniser has saved as unknown during this run.
    GlyphDumpState& glyphDumps;
};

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

class GameScreen {
public:
    explicit GameScreen(const GameScreenDeps& deps);
    ~GameScreen();
    GameScreen(const GameScreen&) = delete;
    GameScreen& operator=(const GameScreen&) = delete;

    // --- window choice and game location (discovery) ---

    // Chooses the browser window: the locked one while it is usable, else
    // the topmost candidate, checked against the known game origin.
    bool FindGameWindow();
    // Fills the list with the candidate top-level windows, topmost first.
    int EnumerateCandidateWindows(std::vector<WindowId>& list);
    // The first descendant whose class name contains the fragment.
    WindowId FindChildWindowByClass(WindowId parent, const std::string& fragment,
                                    bool caseSensitive);
    // Chooses the window, prepares the browser, takes one snapshot and
    // looks for the game's markers; sets GameOrigin and the screen kind.
    bool FindGame();
    bool HasGameWindow() const;
    bool IsGameAreaKnown() const;
    bool IsGameInFront();
    Point GetGameOrigin() const;
    void BringGameToFront();
    // FindGame's steps.
    void PrepareBrowser();
    void ResetZoom();
    void SizeChromePage();
    Rect MarkerSearchArea();
    bool SearchMarkers(const Rect& area);
    void SetLocated(Point origin, ScreenKind kind);

    // --- the reading pass (detectors and readers) ---

    // Discovery, then the reading below.
    ScreenState BuildScreenState();
    // 26 '.': what a pass that does not find the game returns.
    static ScreenState BlankState();
    // The pass once discovery has located the game (screen kind, GameOrigin
    // and the stored snapshot are current): makes the working state on
    // first use; with the primary button held hands back the previous
    // result, else reads the screen afresh.
    ScreenState ReadLocatedScreen(bool primaryButtonDown);
    // Resets the working state, runs the programme of the screen kind and
    // captures the images of elements seen for the first time.
    ScreenState ReadScreen();
    // Puts the detector rectangles and the board centre where the game
    // at GameOrigin draws them.
    void PlaceDetectorRects();
    // Fills each empty element-image slot whose position is 'X'.
    void CaptureElementImages(const ScreenState& state);

    // One detector: 'X' when the element of the position is found.
    char DetectElement(size_t position);

    // Pick lists of the pyramid and the dialog pick panels.
    void SearchBoxRows();
    void SearchPickPanels();

    // The play screen's readers.
    void ReadBalls();
    void ReadCards();
    void ReadGoals();
    int ReadBallNumber(const Rect& r);
    int ReadCellDigit(const Rect& r, bool checkRed);

    // The region of the game the hint panel shows.
    void SetDisplayPicture(const Rect& r);

    // The working state; empty until the first pass that located the game.
    ScreenState workingState;
    // Called at the end of every fresh reading with its result, for
    // diagnosis: the reader's lists are current when it runs.
    std::function<void(const ScreenState&)> onReading;

    // --- the action performer ---

    // Clicks the element or target of each code in order, pausing between
    // them; stops when AutoPlay ends or the game leaves the front.
    bool PerformActions(const ActionList& actions);
    // The window-relative point lies on the window (edges included).
    bool IsPointInWindow(WindowId window, int x, int y);
    void ClickTarget();
    void ClickElement(int32_t code);
    Point lastClickedTarget{-1, -1};  // last target clicked for kActionTarget
    int sameTargetCount = 0;          // how often in a row it was clicked again

    // The snapshot and the platform, as the searches take them.
    PixelSource Pixels() const { return PixelSource{deps.platform, deps.snapshot}; }

    GameScreenDeps deps;
    WindowId gameWindow = kNoWindow;
    TextRecog recog;
    Point GameOrigin{0, 0};
    std::array<Rect, 26> DetectorRects{};
    DiscoveryState discovery;
};

}  // namespace tk
