// ActionPerformer: turns an action list into clicks in the game window,
// paced by the play speed, and notices a card target clicked again and
// again.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/actions.h"
#include "core/play_state.h"
#include "core/random.h"
#include "core/types.h"
#include "game/game_locator.h"
#include "game/press_check.h"
#include "game/screen_reader.h"
#include "platform/platform.h"
#include "settings/settings.h"

namespace tk {

class ActionPerformer {
public:
    // locator: the game window and whether it is in front; rects: where
    // each element is clicked; lists: what the last reading found to pick.
    ActionPerformer(Platform& platform, PlayState& play, const Settings& settings, Random& random,
                    const GameLocator& locator, const DetectorRectTable& rects, const ReaderLists& lists);
    ActionPerformer(const ActionPerformer&) = delete;
    ActionPerformer& operator=(const ActionPerformer&) = delete;

    // Clicks the element or target of each code in order, pausing between
    // them; stops when AutoPlay ends or the game leaves the front, and
    // when a press is dropped because the screen changed since it was
    // read (the rest of the list was chosen from that reading too).
    bool PerformActions(const ActionList& actions);

    // Presses dropped because the screen had changed since the reading
    // they were chosen from.
    uint64_t DroppedPresses() const { return dropped_; }
    // The check before each press, and the wait before picking again from
    // a panel that has not changed, are on unless switched off (to measure
    // what they save).
    void SetPressCheck(bool on) { checkPresses_ = on; }
    bool PressCheckOn() const { return checkPresses_; }
    // Hears a line for the logs at each press dropped.
    void SetOnNote(std::function<void(const std::string&)> onNote) { onNote_ = std::move(onNote); }

    // The last target clicked for kActionTarget, and how often in a row it
    // was clicked again.
    Point LastClickedTarget() const { return lastClickedTarget_; }
    int SameTargetCount() const { return sameTargetCount_; }

private:
    // The window-relative point lies on the window (edges included).
    bool IsPointInWindow(WindowId window, int x, int y);
    // Each false when the press was dropped.
    bool ClickTarget();
    bool ClickElement(int32_t code);
    // A pick from a panel that looks as it did at the last pick: the game
    // did not take that one (it is still settling the pick before), so the
    // panel is not picked from again until it changes or a while passed.
    bool PanelUnchangedSinceLastPick();
    // The screen the press was chosen from is still shown where it lands
    // (a spot another window covers is left to the click's own check).
    bool ConfirmPress(WindowId window, const Rect& area, const char* what);

    Platform& platform_;
    PlayState& play_;
    const Settings& settings_;
    Random& random_;
    const GameLocator& locator_;
    const DetectorRectTable& rects_;
    const ReaderLists& lists_;
    std::vector<Point> lastPicks_, lastColourPicks_;
    uint32_t lastPickTick_ = 0;
    PressCheck check_;
    bool checkPresses_ = true;
    uint64_t dropped_ = 0;
    std::function<void(const std::string&)> onNote_;
    Point lastClickedTarget_{-1, -1};
    int sameTargetCount_ = 0;
};

}  // namespace tk
