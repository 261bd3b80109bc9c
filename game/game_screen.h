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
#include <string>
#include <vector>

#include "core/types.h"
#include "engine/action_list.h"
#include "game/reader_records.h"
#include "textrecog/text_recog.h"

namespace tk {

struct Context;

// What discovery remembers between calls.
struct DiscoveryState {
    WindowId lockedGameWindow = kNoWindow;  // confirmed by the point test
    bool gameFound = false;
    int ScreenKind = 0;  // 0 none, 2, 3, 4, 5, 8, 9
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
    explicit GameScreen(Context& ctx);
    virtual ~GameScreen();
    GameScreen(const GameScreen&) = delete;
    GameScreen& operator=(const GameScreen&) = delete;

    // --- window choice and game location (discovery) ---

    // --- the reading pass (detectors and readers) ---

    // --- the action performer ---

    Context& ctx;
    WindowId gameWindow = kNoWindow;
    TextRecog recog;
    Point GameOrigin{0, 0};
    std::array<Rect, 26> DetectorRects{};
    DiscoveryState discovery;
};

}  // namespace tk
