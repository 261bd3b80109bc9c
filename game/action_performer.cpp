// Turning an action list into clicks in the game window, paced by the
// play speed.
#include "game/action_performer.h"
#include "game/screen_state_position.h"
#include "input/mouse_input.h"

namespace tk {
namespace {

// How every action is clicked: left button, pointer put back 20 ms later.
constexpr ClickOptions kActionClick{0, true, false, 20, 0, 8};
constexpr uint32_t kPauseAfterScreenChangeMs = 2000;
constexpr uint32_t kPacePerSpeedStepMs = 301;
// A target clicked this many times again means the card was misread.
constexpr int kRepeatsBeforeCardReset = 5;
// A panel that still looks as it did at the last pick is picked from again
// after this long at the soonest. A pick panel takes a pick and then
// settles for most of a second, ignoring presses; the pick that ends the
// bonus is followed by the result screen when the settling ends, and a
// press made then may land on it between its press and its release (the
// game takes a click when the button comes up), which no look at the
// screen before the press can foresee.
constexpr uint32_t kRepickAfterMs = 1500;

// An element's action code is its screen-state position.
static_assert(kActionCloseCross == StatePos::kCloseCross);
static_assert(kActionPlayAgain == StatePos::kPlayAgain);
static_assert(kActionFinishBar == StatePos::kFinishBar);
static_assert(kActionDrawAgain == StatePos::kDrawAgain);

bool ChangesScreen(int32_t code) {
    return code == kActionCloseCross || code == kActionPlayAgain || code == kActionDrawAgain;
}
bool EndsCardRound(int32_t code) { return code == kActionFinishBar || code == kActionDrawAgain; }

}  // namespace

ActionPerformer::ActionPerformer(Platform& platform, PlayState& play, const Settings& settings,
                                 Random& random, const GameLocator& locator,
                                 const DetectorRectTable& rects, const ReaderLists& lists)
    : platform_(platform),
      play_(play),
      settings_(settings),
      random_(random),
      locator_(locator),
      rects_(rects),
      lists_(lists),
      check_(platform) {}

bool ActionPerformer::IsPointInWindow(WindowId window, int x, int y) {
    Rect r;
    if (!platform_.GetWindowRect(window, r)) return false;
    return x >= 0 && x <= r.right - r.left && y >= 0 && y <= r.bottom - r.top;
}

bool ActionPerformer::PerformActions(const ActionList& actions) {
    if (!locator_.IsGameAreaKnown() || IsPrimaryButtonDown(platform_)) return true;
    for (size_t i = 0; i < actions.size(); ++i) {
        int32_t code = actions[i];
        if (!play_.autoPlay) return true;
        if (code == kActionPlayAgain && !settings_.alwaysPlayAgain && !play_.playHintMode)
            return true;
        if (!locator_.IsGameInFront()) return true;

        const bool pressed = code == kActionTarget ? ClickTarget() : ClickElement(code);
        if (!pressed) return true;

        if (i + 1 < actions.size())
            WaitPumping(platform_, uint32_t(settings_.playSpeed) * kPacePerSpeedStepMs);
    }
    return true;
}

bool ActionPerformer::ConfirmPress(WindowId window, const Rect& area, const char* what) {
    if (!checkPresses_) return true;
    Point centre{(area.left + area.right) / 2, (area.top + area.bottom) / 2};
    WindowToScreen(platform_, window, centre);
    if (TopLevelWindowAt(platform_, centre) != window) return true;
    if (check_.StillShown(locator_, area)) return true;
    ++dropped_;
    if (onNote_)
        onNote_(std::string("press dropped: the screen changed since it was read (") + what + ")");
    return false;
}

bool ActionPerformer::PanelUnchangedSinceLastPick() {
    if (!checkPresses_ || (lists_.PickList.empty() && lists_.ColorPickList.empty())) return false;
    return lists_.PickList == lastPicks_ && lists_.ColorPickList == lastColourPicks_ &&
           platform_.TickCount() - lastPickTick_ < kRepickAfterMs;
}

bool ActionPerformer::ClickTarget() {
    const WindowId gameWindow = locator_.GameWindow();
    Point target{play_.targetX.load(), play_.targetY.load()};
    if (SamePoint(target.x, target.y, -1, -1)) return true;
    Rect square{target.x - 3, target.y - 3, target.x + 3, target.y + 3};
    if (!IsPointInWindow(gameWindow, square.left, square.top) ||
        !IsPointInWindow(gameWindow, square.right, square.bottom))
        return true;
    if (PanelUnchangedSinceLastPick()) return true;
    if (!ConfirmPress(gameWindow, square, "a point")) return false;
    // A click that was not made (the spot covered) says nothing about the
    // card, so it is not counted.
    if (!ClickArea(platform_, random_, gameWindow, square, kActionClick)) return true;
    if (!lists_.PickList.empty() || !lists_.ColorPickList.empty()) {
        lastPicks_ = lists_.PickList;
        lastColourPicks_ = lists_.ColorPickList;
        lastPickTick_ = platform_.TickCount();
    }
    if (SamePoint(target.x, target.y, lastClickedTarget_.x, lastClickedTarget_.y)) {
        if (++sameTargetCount_ >= kRepeatsBeforeCardReset) {
            play_.cardResetPending = true;
            sameTargetCount_ = 0;
        }
    } else {
        lastClickedTarget_ = target;
        sameTargetCount_ = 0;
    }
    return true;
}

bool ActionPerformer::ClickElement(int32_t code) {
    const WindowId gameWindow = locator_.GameWindow();
    // Codes outside the element table name nothing to click.
    if (code >= 0 && code < int32_t(rects_.size())) {
        const Rect& r = rects_[size_t(code)];
        if (IsPointInWindow(gameWindow, r.left, r.top) &&
            IsPointInWindow(gameWindow, r.right, r.bottom)) {
            if (!ConfirmPress(gameWindow, r, "an element")) return false;
            ClickArea(platform_, random_, gameWindow, r, kActionClick);
        }
    }
    if (ChangesScreen(code)) WaitPumping(platform_, kPauseAfterScreenChangeMs);
    if (EndsCardRound(code)) play_.cardResetPending = false;
    return true;
}

}  // namespace tk
