// The pick lists: every instance of a picture in the box rows and the pick
// panels, in reading order.
#include <algorithm>

#include "game/screen_reader.h"
#include "game/screen_layout.h"
#include "game/screen_state_position.h"
#include "imaging/capture.h"
#include "imaging/color_tests.h"
#include "imaging/template_search.h"

namespace tk {

namespace {

// Every instance of the picture in one area, top to bottom and left to
// right, appended to hits. Each find is spoilt with a small frame round
// its centre so the next search moves on; the frame's pure green is far
// from the centre of every picture searched this way.
void SearchArea(const PixelSource& source, WindowId window, const Rect& area, int picture,
                int tolerance, std::vector<Point>& hits) {
    // Found instances are spoilt in this copy; its memory is reused.
    thread_local Bitmap capture;
    CaptureArea(source, window, area.left, area.top, area.right, area.bottom, capture, false);
    Point p;
    while (FindImageInBitmap(capture, picture, tolerance, p)) {
        DrawFrameOnBitmap(capture, p.x - 1, p.y - 1, p.x + 1, p.y + 1);
        hits.push_back(Point{area.left + p.x, area.top + p.y});
    }
}

// The hits of the first row, in the order given, that has any; target
// ends empty when no row has one.
bool SearchRows(const PixelSource& source, WindowId window, Point origin, const RowSearchSpec& spec,
                std::vector<Point>& target) {
    for (const OriginRect& row : spec.rows) {
        target.clear();
        SearchArea(source, window, row.At(origin), spec.picture, spec.tolerance, target);
        if (!target.empty()) return true;
    }
    return false;
}

}  // namespace

void ScreenReader::SearchBoxRows() {
    if (SearchRows(Pixels(), GameWindow(), GameOrigin(), kBoxRows, reader_.PickList))
        SetDisplayPicture(kBoxPickDisplay.At(GameOrigin()));
}

void ScreenReader::SearchPickPanels() {
    std::vector<Point>& list = reader_.ColorPickList;
    const Point o = GameOrigin();

    if (workingState_[StatePos::kTilePanel] == 'X') {
        if (SearchRows(Pixels(), GameWindow(), o, kTileRows, list)) {
            workingState_[StatePos::kCloseCross] = '.';
            SetDisplayPicture(kTilePanelDisplay.At(o));
        }
        return;
    }

    if (workingState_[StatePos::kCharacterPanel] == 'X') {
        workingState_[StatePos::kCloseCross] = '.';
        list.clear();
        SearchArea(Pixels(), GameWindow(), kPanelChoiceArea.rows[0].At(o), kPanelChoiceArea.picture,
                   kPanelChoiceArea.tolerance, list);
        SetDisplayPicture(kPanelChoiceDisplay.At(o));
        return;
    }

    const Rect green = kColourBoxGreenArea.At(o);
    if (CountColor(Pixels(), GameWindow(), Rgb(kPanelGreen), green.left, green.top, green.right,
                   green.bottom, kPanelGreenTolerance) > 0) {
        list.clear();
        return;
    }
    workingState_[StatePos::kCloseCross] = '.';
    list.clear();
    for (const OriginRect& box : kColourBoxes) {
        const Rect r = box.At(o);
        bool taken = std::any_of(kTakenBoxColours.begin(), kTakenBoxColours.end(), [&](uint32_t c) {
            return CountColor(Pixels(), GameWindow(), Rgb(c), r.left, r.top, r.right, r.bottom,
                              kTakenBoxTolerance) > kTakenBoxMaxPixels;
        });
        if (!taken) list.push_back(CentreOf(r));
    }
    SetDisplayPicture(kColourBoxDisplay.At(o));
}

}  // namespace tk
