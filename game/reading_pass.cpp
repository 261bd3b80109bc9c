// The reading pass: which detectors run in which order, reading a located
// screen into its ScreenState, and the element and display pictures kept.
#include "game/screen_reader.h"
#include "game/screen_layout.h"
#include "game/screen_state_position.h"
#include "imaging/capture.h"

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

ScreenReader::ScreenReader(const GameLocator& locator, PlayState& play, const Settings& settings,
                           ReaderLists& reader, ScreenPictures& pictures, DebugLog& log,
                           GlyphDumpState& glyphDumps)
    : locator_(locator),
      play_(play),
      settings_(settings),
      reader_(reader),
      pictures_(pictures),
      recog_(locator.Pixels(), log, glyphDumps) {
    detectorRects_.fill(kUnplacedDetectorRect);
}

ScreenState ScreenReader::BlankState() { return ScreenState(kScreenStateLength, '.'); }

const ScreenState& ScreenReader::ReadLocatedScreen(bool primaryButtonDown) {
    if (workingState_.empty()) workingState_.assign(kScreenStateLength, '.');
    if (primaryButtonDown) return workingState_;
    return ReadScreen();
}

const ScreenState& ScreenReader::ReadScreen() {
    workingState_.assign(kScreenStateLength, '.');
    // The pyramid, the dialogs, the play screen and the site interstitial
    // have a programme; on the others (the intro, the loading site)
    // nothing is looked for and only the lists are emptied.
    ScreenState& s = workingState_;
    const ScreenKind kind = locator_.Kind();
    const Point o = GameOrigin();

    if (kind == ScreenKind::kSiteInterstitial) {
        s[StatePos::kContinue] = DetectElement(StatePos::kContinue);
        s[StatePos::kContinueGame] = DetectElement(StatePos::kContinueGame);
    }

    if (kind == ScreenKind::kPyramid) SearchBoxRows();
    else reader_.PickList.clear();

    if (kind == ScreenKind::kDialog) {
        for (size_t position : kDialogButtons) s[position] = DetectElement(position);
        detectorRects_[StatePos::kPlayAgain] = detectorRects_[StatePos::kPlayAgainArea];
        s[StatePos::kPlayAgain] = DetectElement(StatePos::kPlayAgain);
        s[StatePos::kCloseCross] = DetectElement(StatePos::kCloseCross);
    }
    if (kind == ScreenKind::kDialog && s[StatePos::kCloseCross] == 'X') {
        s[StatePos::kTilePanel] = DetectElement(StatePos::kTilePanel);
        s[StatePos::kCharacterPanel] = DetectElement(StatePos::kCharacterPanel);
        SearchPickPanels();
    } else {
        reader_.ColorPickList.clear();
    }

    if (kind == ScreenKind::kPlay) {
        for (size_t position : kPlayElements) s[position] = DetectElement(position);
        ReadBalls();
        ReadCards();
        ReadGoals();
        if (s[StatePos::kDrawAnimation] == 'X' || play_.cardResetPending) {
            reader_.Board.clear();
            reader_.Goals.clear();
        }
        SetDisplayPicture(kPlayScreenDisplay.At(o));
    } else {
        reader_.Board.clear();
        reader_.Goals.clear();
        reader_.ClaimPoints.clear();
        play_.cardResetPending = false;
    }

    CaptureElementImages(s);
    return s;
}

void ScreenReader::CaptureElementImages(const ScreenState& state) {
    for (size_t i = 0; i < state.size() && i < pictures_.ElementImages.size(); ++i) {
        Bitmap& slot = pictures_.ElementImages[i];
        if (state[i] != 'X' || !slot.Empty()) continue;
        const Rect& r = detectorRects_[i];
        CaptureArea(Pixels(), GameWindow(), r.left, r.top, r.right, r.bottom, slot, false);
    }
}

void ScreenReader::SetDisplayPicture(const Rect& r) {
    pictures_.DisplayPictureRect = r;
    CaptureArea(Pixels(), GameWindow(), r.left, r.top, r.right, r.bottom, pictures_.DisplayPicture,
                false);
}

}  // namespace tk
