// Turning an action list into clicks in the game window, paced by the
// play speed.
#include "game/game_screen.h"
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

bool GameScreen::IsPointInWindow(WindowId window, int x, int y) {
    Rect r;
    if (!deps.platform.GetWindowRect(window, r)) return false;
    return x >= 0 && x <= r.right - r.left && y >= 0 && y <= r.bottom - r.top;
}

bool GameScreen::PerformActions(const ActionList& actions) {
    if (!IsGameAreaKnown() || IsPrimaryButtonDown(deps.platform)) return true;
    for (size_t i = 0; i < actions.size(); ++i) {
        int32_t code = actions[i];
        if (!deps.play.autoPlay) return true;
        if (code == kActionPlayAgain && !deps.settings.alwaysPlayAgain && !deps.play.playHintMode)
            return true;
        if (!IsGameInFront()) return true;

        if (code == kActionTarget)
            ClickTarget();
        else
            ClickElement(code);

        if (i + 1 < actions.size())
            WaitPumping(deps.platform, uint32_t(deps.settings.playSpeed) * kPacePerSpeedStepMs);
    }
    return true;
}

void GameScreen::ClickTarget() {
    Point target{deps.play.targetX.load(), deps.play.targetY.load()};
    if (SamePoint(target.x, target.y, -1, -1)) return;
    Rect square{target.x - 3, target.y - 3, target.x + 3, target.y + 3};
    if (!IsPointInWindow(gameWindow, square.left, square.top) ||
        !IsPointInWindow(gameWindow, square.right, square.bottom))
        return;
    // A click that was not made (the spot covered) says nothing about the
    // card, so it is not counted.
    if (!ClickArea(deps.platform, deps.random, gameWindow, square, kActionClick)) return;
    if (SamePoint(target.x, target.y, lastClickedTarget.x, lastClickedTarget.y)) {
        if (++sameTargetCount >= kRepeatsBeforeCardReset) {
            deps.play.cardResetPending = true;
            sameTargetCount = 0;
        }
    } else {
        lastClickedTarget = target;
        sameTargetCount = 0;
    }
}

void GameScreen::ClickElement(int32_t code) {
    // Codes outside the element table name nothing to click.
    if (code >= 0 && code < int32_t(DetectorRects.size())) {
        const Rect& r = DetectorRects[size_t(code)];
        if (IsPointInWindow(gameWindow, r.left, r.top) &&
            IsPointInWindow(gameWindow, r.right, r.bottom))
            ClickArea(deps.platform, deps.random, gameWindow, r, kActionClick);
    }
    if (ChangesScreen(code)) WaitPumping(deps.platform, kPauseAfterScreenChangeMs);
    if (EndsCardRound(code)) deps.play.cardResetPending = false;
}

}  // namespace tk
