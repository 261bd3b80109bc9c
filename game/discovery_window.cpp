// Choosing the browser window that shows the game.
#include "game/discovery_filters.h"
#include "game/game_screen.h"
#include "input/mouse_input.h"

namespace tk {

// Settles which top-level window is taken as the game's. A window locked by an earlier call wins
// while it is still visible and not minimised. Otherwise the first eligible candidate is taken,
// and a known game origin must confirm it. The lock outlives the call, so later calls can skip the
// enumeration.
int GameScreen::EnumerateCandidateWindows(std::vector<WindowId>& list) {
    for (WindowId w : deps.platform.TopLevelWindows())
        if (IsCandidateWindow(deps.platform, w)) list.push_back(w);
    return int(list.size());
}

WindowId GameScreen::FindChildWindowByClass(WindowId parent, const std::string& fragment,
                                            bool caseSensitive) {
    return FindChildWindow(deps.platform, parent, {fragment}, {}, caseSensitive);
}

bool GameScreen::FindGameWindow() {
    Platform& p = deps.platform;
    WindowId desktop = p.DesktopWindow();
    WindowId& locked = discovery.lockedGameWindow;
    gameWindow = kNoWindow;
    if (locked != kNoWindow && p.IsWindow(locked) && p.IsWindowVisible(locked) &&
        !p.IsIconic(locked) && locked != desktop) {
        gameWindow = locked;
        return true;
    }

    std::vector<WindowId> candidates;
    EnumerateCandidateWindows(candidates);
    bool originKnown = !(GameOrigin == Point{0, 0});
    for (WindowId w : candidates) {
        // Only the first eligible candidate is tried: once gameWindow is set, the rest are
        // skipped.
        if (w == deps.play.mainWindow || gameWindow != kNoWindow || w == desktop) continue;
        gameWindow = w;
        if (originKnown && locked == kNoWindow) {
            // The game origin must really lie on this window.
            Point at = GameOrigin;
            WindowToScreen(deps.platform, w, at);
            if (TopLevelWindowAt(deps.platform, at) == w) locked = w;
        }
        // A lock left on an unusable window skips the point test above; when it differs from w it
        // is dropped here and the call fails, so a later call can lock afresh.
        if (originKnown && locked != gameWindow) {
            locked = kNoWindow;
            gameWindow = kNoWindow;
            return false;
        }
    }
    return gameWindow != kNoWindow;
}

}  // namespace tk
