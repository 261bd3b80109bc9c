#include "game/game_screen.h"
#include "game/screen_layout.h"
#include "imaging/capture.h"
#include "input/mouse_input.h"

namespace tk {

namespace {

// The screen kinds with a programme; on the others (2 intro, 8 the site
// with its home icon) nothing is looked for and only the lists are
// emptied.
enum ScreenKindValue { kBoxPick = 3, kDialog = 4, kPlay = 5, kSiteBetweenGames = 9 };

// Kind-4 detectors before the close cross, in the order they run.
constexpr int kDialogButtons[] = {11, 9, 8, 5, 7, 3};
constexpr int kPlayAgain = 16;
constexpr int kPlayAgainArea = 10;
constexpr int kCloseCross = 6;
// Kind-5 detectors, in the order they run.
constexpr int kPlayElements[] = {2, 18, 23, 21, 17};
constexpr int kAnimationTile = 21;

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
    ScreenState& s = workingState;
    const int kind = discovery.ScreenKind;
    const Point o = GameOrigin;

    if (kind == kSiteBetweenGames) {
        s[1] = DetectElement(1);
        s[12] = DetectElement(12);
    }

    if (kind == kBoxPick) SearchBoxRows();
    else deps.reader.PickList.clear();

    if (kind == kDialog) {
        for (int position : kDialogButtons) s[size_t(position)] = DetectElement(position);
        DetectorRects[kPlayAgain] = DetectorRects[kPlayAgainArea];
        s[kPlayAgain] = DetectElement(kPlayAgain);
        s[kCloseCross] = DetectElement(kCloseCross);
    }
    if (kind == kDialog && s[kCloseCross] == 'X') {
        s[22] = DetectElement(22);
        s[20] = DetectElement(20);
        SearchPickPanels();
    } else {
        deps.reader.ColorPickList.clear();
    }

    if (kind == kPlay) {
        for (int position : kPlayElements) s[size_t(position)] = DetectElement(position);
        ReadBalls();
        ReadCards();
        ReadGoals();
        if (s[kAnimationTile] == 'X' || deps.play.cardResetPending) {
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
