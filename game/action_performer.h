// ActionPerformer: turns an action list into clicks in the game window,
// paced by the play speed, and notices a card target clicked again and
// again.
#pragma once

#include <cstdint>

#include "core/actions.h"
#include "core/play_state.h"
#include "core/random.h"
#include "core/types.h"
#include "game/game_locator.h"
#include "game/screen_reader.h"
#include "platform/platform.h"
#include "settings/settings.h"

namespace tk {

class ActionPerformer {
public:
    // locator: the game window and whether it is in front; rects: where
    // each element is clicked.
    ActionPerformer(Platform& platform, PlayState& play, const Settings& settings, Random& random,
                    const GameLocator& locator, const DetectorRectTable& rects);
    ActionPerformer(const ActionPerformer&) = delete;
    ActionPerformer& operator=(const ActionPerformer&) = delete;

    // Clicks the element or target of each code in order, pausing between
    // them; stops when AutoPlay ends or the game leaves the front.
    bool PerformActions(const ActionList& actions);

    // The last target clicked for kActionTarget, and how often in a row it
    // was clicked again.
    Point LastClickedTarget() const { return lastClickedTarget_; }
    int SameTargetCount() const { return sameTargetCount_; }

private:
    // The window-relative point lies on the window (edges included).
    bool IsPointInWindow(WindowId window, int x, int y);
    void ClickTarget();
    void ClickElement(int32_t code);

    Platform& platform_;
    PlayState& play_;
    const Settings& settings_;
    Random& random_;
    const GameLocator& locator_;
    const DetectorRectTable& rects_;
    Point lastClickedTarget_{-1, -1};
    int sameTargetCount_ = 0;
};

}  // namespace tk
