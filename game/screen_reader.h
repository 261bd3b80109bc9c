// ScreenReader: reads the screen the locator found into a ScreenState and
// the reader's lists, and keeps the element pictures and the display
// picture for the hint panel.
//
// The pass is in reading_pass.cpp, the element detectors in detectors.cpp
// and detector_rects.cpp, the pick lists in reader_pick_lists.cpp and the
// play screen's readers in reader_play_screen.cpp and reader_numbers.cpp.
#pragma once

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "core/game_records.h"
#include "core/play_state.h"
#include "core/types.h"
#include "diag/debug_log.h"
#include "game/game_locator.h"
#include "game/screen_pictures.h"
#include "imaging/area_memo.h"
#include "imaging/picture_filter.h"
#include "settings/settings.h"
#include "textrecog/glyph_dump_state.h"
#include "textrecog/text_recog.h"

namespace tk {

// Where each screen element is looked for and clicked, by screen-state
// position.
using DetectorRectTable = std::array<Rect, kScreenStateLength>;

class ScreenReader {
public:
    // locator: where the game is (window, origin, screen kind) and the
    // snapshot to read. reader and pictures receive what is read.
    ScreenReader(const GameLocator& locator, PlayState& play, const Settings& settings,
                 ReaderLists& reader, ScreenPictures& pictures, DebugLog& log,
                 GlyphDumpState& glyphDumps);
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    // 26 '.': what a pass that does not find the game returns.
    static ScreenState BlankState();
    // The pass once the locator has located the game (its screen kind,
    // origin and the stored snapshot are current): makes the working
    // state on first use; with the primary button held hands back the
    // previous result, else reads the screen afresh.
    const ScreenState& ReadLocatedScreen(bool primaryButtonDown);
    // Resets the working state, runs the programme of the screen kind and
    // captures the images of elements seen for the first time.
    const ScreenState& ReadScreen();
    // Puts the detector rectangles and the board centre where the game
    // at the locator's origin draws them.
    void PlaceDetectorRects();

    const DetectorRectTable& DetectorRects() const { return detectorRects_; }

    // The play screen's number readers. A reading of pixels read before
    // (same area, unchanged) is answered from the record of readings. A
    // cell or goal showing the wild symbol reads as kWild.
    static constexpr int kWild = 99;
    int ReadBallNumber(const Rect& r);
    int ReadCellDigit(const Rect& r, bool checkRed);
    // The next readings look at the pixels afresh.
    void ForgetReadings() { readings_.Forget(); }

    // For tests that stand in for placement.
    void SetDetectorRectForTest(size_t position, const Rect& r) { detectorRects_[position] = r; }

private:
    // Fills each empty element-image slot whose position is 'X'.
    void CaptureElementImages(const ScreenState& state);
    // One detector: 'X' when the element of the position is found.
    char DetectElement(size_t position);
    // Pick lists of the pyramid and the dialog pick panels.
    void SearchBoxRows();
    void SearchPickPanels();
    // The play screen's readers.
    int ReadBallNumberAfresh(const Rect& r);
    int ReadCellDigitAfresh(const Rect& r, bool checkRed);
    void ReadBalls();
    void ReadCards();
    void ReadGoals();
    // The region of the game the hint panel shows.
    void SetDisplayPicture(const Rect& r);
    // The narrowing test of a side area's picture, made on first use.
    PictureFilter& SideFilter(int picture);

    PixelSource Pixels() const { return locator_.Pixels(); }
    WindowId GameWindow() const { return locator_.GameWindow(); }
    Point GameOrigin() const { return locator_.GetGameOrigin(); }

    const GameLocator& locator_;
    PlayState& play_;
    const Settings& settings_;
    ReaderLists& reader_;
    ScreenPictures& pictures_;
    TextRecog recog_;
    DetectorRectTable detectorRects_;
    // The working state; empty until the first pass that located the game.
    ScreenState workingState_;
    // What areas of the play screen read as, with their pixels.
    enum ReadingKind { kBallReading, kCellReading, kGoalReading, kSideAreaReading };
    AreaMemo readings_;
    // Reused between passes.
    Bitmap sideCapture_;
    GridArea sideGrid_;
    std::vector<std::pair<int, PictureFilter>> sideFilters_;
};

}  // namespace tk
