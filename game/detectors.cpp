// The element detectors: one screen-state position's character from the
// pixels of its detector rectangle.
#include "game/screen_reader.h"
#include "game/screen_layout.h"
#include "game/screen_state_position.h"
#include "imaging/color_tests.h"
#include "imaging/template_search.h"

namespace tk {

namespace {

constexpr int kFirstPictureOfBackToGame = 2;  // index into kButton12Pictures

// The hit takes the place of the game origin here, so the box is laid out from where the picture
// was found.
Rect Around(Point p, const OriginRect& box) { return box.At(p); }

}  // namespace

// Gives 'X' when the element is seen and '.' when it is not or when the position has no detector.
// PlaceDetectorRects must have run for the current origin. A hit on either continue button also
// narrows that button's rectangle to a box around the hit, and the narrowed box is what a second
// call would search until the rectangles are placed again.
char ScreenReader::DetectElement(size_t position) {
    const DetectorSpec* spec = FindDetectorSpec(int(position));
    if (spec == nullptr) return '.';
    const Rect area = detectorRects_[position];

    auto search = [&](int picture, Point& hit) {
        // A negative percent asks for the exact search; zero already goes to the approximate one.
        if (spec->percent < 0)
            return FindImage(Pixels(), GameWindow(), picture, spec->tolerance, hit, area.left,
                             area.top, area.right, area.bottom, false, false);
        return FindImageApprox(Pixels(), GameWindow(), picture, spec->tolerance, hit, area.left,
                               area.top, area.right, area.bottom, false, false, spec->percent);
    };

    Point hit;
    if (position == StatePos::kContinueGame) {
        for (size_t i = 0; i < kButton12Pictures.size(); ++i) {
            if (!search(kButton12Pictures[i], hit)) continue;
            pictures_.ElementImages[StatePos::kContinueGame] = Bitmap();
            // The order of kButton12Pictures matters: indexes 0 and 1 get the first box, from
            // index 2 on the centred one.
            const OriginRect& box =
                i < kFirstPictureOfBackToGame ? kButton12BoxContinueGame : kButtonBoxCentred;
            detectorRects_[StatePos::kContinueGame] = Around(hit, box);
            return 'X';
        }
        return '.';
    }

    for (int picture : spec->pictures) {
        // A zero ends the picture list early, so no picture may stand after it.
        if (picture == 0) break;
        if (!search(picture, hit)) continue;
        if (position == StatePos::kContinue) {
            pictures_.ElementImages[StatePos::kContinue] = Bitmap();
            detectorRects_[StatePos::kContinue] = Around(hit, kButtonBoxCentred);
        }
        return 'X';
    }

    if (position == StatePos::kDrawAgain) {
        // Draw again has a second chance when no picture matched. One colour alone must reach the
        // minimum; the counts of different colours are not added up.
        const Rect c = kSideBarColourArea.At(GameOrigin());
        for (uint32_t colour : kSideBarColours)
            if (CountColor(Pixels(), GameWindow(), Rgb(colour), c.left, c.top, c.right, c.bottom,
                           kSideBarColourTolerance) >= kSideBarColourMinimum)
                return 'X';
    }
    return '.';
}

}  // namespace tk
