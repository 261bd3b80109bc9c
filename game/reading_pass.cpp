#include "game/game_screen.h"
#include "game/screen_layout.h"
#include "game/screen_state_position.h"
#include "imaging/capture.h"
#include "input/mouse_input.h"

namespace tk {

namespace {

// Dialog detectors before the close cross, in the order they run.
constexpr size_t kDialogButtons[] = {StatePos::kExtraDraw, StatePos::kOk, StatePos::kTakeBonus,
                                     StatePos::kNoThanks,  StatePos::kCollect, StatePos::kStart};
// Play-screen detectors, in the order they run.
constexpr size_t kPlayElements[] = {StatePos::kArrowTile, StatePos::kDrawAgain,
                                    StatePos::kFiveDrawsLeft, StatePos::kDrawAnimation,
                                    StatePos::kFinishBar};

}  // namespace

ScreenState GameScreen::BlankState() { return ScreenState(kScreenStateLength, '.'); }

ScreenState GameScreen::BuildScreenState() {
    if (!FindGame()) return BlankState();
    return ReadLocatedScreen(IsPrimaryButtonDown(deps.platform));
}

ScreenState GameScreen::ReadLocatedScreen(bool primaryButtonDown) {
    if (workingState.empty()) workingState = BlankState();
    if (primaryButtonDown) return workingState;
    return ReadScreen();
}

ScreenState GameScreen::ReadScreen() {
    workingState = BlankState();
    // The pyramid, the dialogs, the play screen and the site interstitial
    // have a programme; on the others (the intro, the loading site)
    // nothing is looked for and only the lists are emptied.
    ScreenState& s = workingState;
    const ScreenKind kind = discovery.screenKind;
    const Point o = GameOrigin;

    if (kind == ScreenKind::kSiteInterstitial) {
        s[StatePos::kContinue] = DetectElement(StatePos::kContinue);
        s[StatePos::kContinueGame] = DetectElement(StatePos::kContinueGame);
    }

    if (kind == ScreenKind::kPyramid) SearchBoxRows();
    else deps.reader.PickList.clear();

    if (kind == ScreenKind::kDialog) {
        for (size_t position : kDialogButtons) s[position] = DetectElement(position);
        DetectorRects[StatePos::kPlayAgain] = DetectorRects[StatePos::kPlayAgainArea];
        s[StatePos::kPlayAgain] = DetectElement(StatePos::kPlayAgain);
        s[StatePos::kCloseCross] = DetectElement(StatePos::kCloseCross);
    }
    if (kind == ScreenKind::kDialog && s[StatePos::kCloseCross] == 'X') {
        s[StatePos::kTilePanel] = DetectElement(StatePos::kTilePanel);
        s[StatePos::kCharacterPanel] = DetectElement(StatePos::kCharacterPanel);
        SearchPickPanels();
    } else {
        deps.reader.ColorPickList.clear();
    }

    if (kind == ScreenKind::kPlay) {
        for (size_t position : kPlayElements) s[position] = DetectElement(position);
        ReadBalls();
        ReadCards();
        ReadGoals();
        if (s[StatePos::kDrawAnimation] == 'X' || deps.play.cardResetPending) {
            deps.reader.Board.clear();
            deps.reader.Goals.clear();
        }
        SetDisplayPicture(kPlayScreenDisplay.At(o));
    } else {
        deps.reader.Board.clear();
        deps.reader.Goals.clear();
        deps.reader.ClaimPoints.clear();
        deps.play.cardResetPending = false;
    }

    CaptureElementImages(s);
    if (onReading) onReading(s);
    return s;
}

void GameScreen::CaptureElementImages(const ScreenState& state) {
    for (size_t i = 0; i < state.size() && i < deps.pictures.ElementImages.size(); ++i) {
        Bitmap& slot = deps.pictures.ElementImages[i];
        if (state[i] != 'X' || !slot.Empty()) continue;
        const Rect& r = DetectorRects[i];
        CaptureArea(Pixels(), gameWindow, r.left, r.top, r.right, r.bottom, slot, false);
    }
}

void GameScreen::SetDisplayPicture(const Rect& r) {
    deps.pictures.DisplayPictureRect = r;
    deps.pictures.DisplayPicture = Bitmap();
    CaptureArea(Pixels(), gameWindow, r.left, r.top, r.right, r.bottom, deps.pictures.DisplayPicture,
                false);
}

}  // namespace tk
