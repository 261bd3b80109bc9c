#include "core/context.h"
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
    return ReadLocatedScreen(IsPrimaryButtonDown(ctx));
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
    else ctx.reader.PickList.clear();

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
        ctx.reader.ColorPickList.clear();
    }

    if (kind == kPlay) {
        for (int position : kPlayElements) s[size_t(position)] = DetectElement(position);
        ReadBalls();
        ReadCards();
        ReadGoals();
        if (s[kAnimationTile] == 'X' || ctx.play.cardResetPending) {
            ctx.reader.Board.clear();
            ctx.reader.Goals.clear();
        }
        SetDisplayPicture(kPlayScreenDisplay.At(o));
    } else {
        ctx.reader.Board.clear();
        ctx.reader.Goals.clear();
        ctx.reader.ClaimPoints.clear();
        ctx.play.cardResetPending = false;
    }

    CaptureElementImages(s);
    if (onReading) onReading(s);
    return s;
}

void GameScreen::CaptureElementImages(const ScreenState& state) {
    for (size_t i = 0; i < state.size() && i < ctx.pictures.ElementImages.size(); ++i) {
        Bitmap& slot = ctx.pictures.ElementImages[i];
        if (state[i] != 'X' || !slot.Empty()) continue;
        const Rect& r = DetectorRects[i];
        CaptureArea(ctx, gameWindow, r.left, r.top, r.right, r.bottom, slot, false);
    }
}

void GameScreen::SetDisplayPicture(const Rect& r) {
    ctx.pictures.DisplayPictureRect = r;
    ctx.pictures.DisplayPicture = Bitmap();
    CaptureArea(ctx, gameWindow, r.left, r.top, r.right, r.bottom, ctx.pictures.DisplayPicture,
                false);
}

}  // namespace tk
