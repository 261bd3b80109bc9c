#include "game/game_screen.h"
#include "game/screen_layout.h"
#include "game/screen_state_position.h"
#include "imaging/color_tests.h"
#include "imaging/template_search.h"

namespace tk {

namespace {

constexpr int kFirstPictureOfBackToGame = 2;  // index into kButton12Pictures

Rect Around(Point p, const OriginRect& box) { return box.At(p); }

}  // namespace

char GameScreen::DetectElement(size_t position) {
    const DetectorSpec* spec = FindDetectorSpec(int(position));
    if (spec == nullptr) return '.';
    const Rect area = DetectorRects[position];

    auto search = [&](int picture, Point& hit) {
        if (spec->percent < 0)
            return FindImage(Pixels(), gameWindow, picture, spec->tolerance, hit, area.left,
                             area.top, area.right, area.bottom, false, false);
        return FindImageApprox(Pixels(), gameWindow, picture, spec->tolerance, hit, area.left,
                               area.top, area.right, area.bottom, false, false, spec->percent);
    };

    Point hit;
    if (position == StatePos::kContinueGame) {
        for (size_t i = 0; i < kButton12Pictures.size(); ++i) {
            if (!search(kButton12Pictures[i], hit)) continue;
            deps.pictures.ElementImages[StatePos::kContinueGame] = Bitmap();
            const OriginRect& box =
                i < kFirstPictureOfBackToGame ? kButton12BoxContinueGame : kButtonBoxCentred;
            DetectorRects[StatePos::kContinueGame] = Around(hit, box);
            return 'X';
        }
        return '.';
    }

    for (int picture : spec->pictures) {
        if (picture == 0) break;
        if (!search(picture, hit)) continue;
        if (position == StatePos::kContinue) {
            deps.pictures.ElementImages[StatePos::kContinue] = Bitmap();
            DetectorRects[StatePos::kContinue] = Around(hit, kButtonBoxCentred);
        }
        return 'X';
    }

    if (position == StatePos::kDrawAgain) {
        const Rect c = kSideBarColourArea.At(GameOrigin);
        for (uint32_t colour : kSideBarColours)
            if (CountColor(Pixels(), gameWindow, Rgb(colour), c.left, c.top, c.right, c.bottom,
                           kSideBarColourTolerance) >= kSideBarColourMinimum)
                return 'X';
    }
    return '.';
}

}  // namespace tk
