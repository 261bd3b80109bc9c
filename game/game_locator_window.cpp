// Choosing the browser window that shows the game.
#include "game/discovery_filters.h"
#include "game/game_locator.h"
#include "input/mouse_input.h"

namespace tk {

// Picks the window to look for the game in and leaves it in gameWindow_, or kNoWindow on failure.
// Candidates are gathered only when the locked window cannot be reused. A candidate is locked once
// the known origin, turned into a screen point, hits it; with no origin yet, the choice stands
// untested.
int GameLocator::EnumerateCandidateWindows(std::vector<WindowId>& list) {
    for (WindowId w : platform_.TopLevelWindows())
        if (IsCandidateWindow(platform_, w)) list.push_back(w);
    // The list is not cleared first, so the count includes entries the caller already had in it.
    return int(list.size());
}

WindowId GameLocator::FindChildWindowByClass(WindowId parent, const std::string& fragment,
                                             bool caseSensitive) {
    return FindChildWindow(platform_, parent, {fragment}, {}, caseSensitive);
}

bool GameLocator::FindGameWindow() {
    Platform& p = platform_;
    WindowId desktop = p.DesktopWindow();
    WindowId& locked = discovery_.lockedGameWindow;
    gameWindow_ = kNoWindow;
    if (locked != kNoWindow && p.IsWindow(locked) && p.IsWindowVisible(locked) &&
        !p.IsIconic(locked) && locked != desktop) {
        gameWindow_ = locked;
        return true;
    }

    std::vector<WindowId> candidates;
    EnumerateCandidateWindows(candidates);
    // An origin of {0, 0} means not located yet, which turns off both checks in the loop.
    bool originKnown = !(gameOrigin_ == Point{0, 0});
    for (WindowId w : candidates) {
        if (w == play_.mainWindow || gameWindow_ != kNoWindow || w == desktop) continue;
        gameWindow_ = w;
        if (originKnown && locked == kNoWindow) {
            // The game origin must really lie on this window.
            Point at = gameOrigin_;
            // Converts the copy, so gameOrigin_ itself stays in window coordinates.
            WindowToScreen(platform_, w, at);
            if (TopLevelWindowAt(platform_, at) == w) locked = w;
        }
        if (originKnown && locked != gameWindow_) {
            locked = kNoWindow;
            gameWindow_ = kNoWindow;
            return false;
        }
    }
    return gameWindow_ != kNoWindow;
}

}  // namespace tk
