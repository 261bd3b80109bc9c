#include "game/game_screen.h"
#include "game/screen_layout.h"
#include "imaging/color_tests.h"
#include "imaging/template_search.h"

namespace tk {

namespace {

constexpr int kFirstPictureOfBackToGame = 2;  // index into kButton12Pictures

Rect Around(Point p, const OriginRect& box) { return box.At(p); }

}  // namespace

char GameScreen::DetectElement(int position) {
    const DetectorSpec* spec = FindDetectorSpec(position);
    if (spec == nullptr) return '.';
    const Rect area = DetectorRects[size_t(position)];

    auto search = [&](int picture, Point& hit) {
        if (spec->percent < 0)
            return FindImage(Pixels(), gameWindow, picture, spec->tolerance, hit, area.left,
                             area.top, area.right, area.bottom, false, false);
        return FindImageApprox(Pixels(), gameWindow, picture, spec->tolerance, hit, area.left,
                               area.top, area.right, area.bottom, false, false, spec->percent);
    };

    Point hit;
    if (position == 12) {
        for (size_t i = 0; i < kButton12Pictures.size(); ++i) {
            if (!search(kButton12Pictures[i], hit)) continue;
            deps.pictures.ElementImages[12] = Bitmap();
            DetectorRects[12] = Around(hit, i < kFirstPictureOfBackToGame ? kButton12BoxContinueGame
                                                                          : kButtonBoxCentred);
            return 'X';
        }
        return '.';
    }

    for (int picture : spec->pictures) {
        if (picture == 0) break;
        if (!search(picture, hit)) continue;
        if (position == 1) {
            deps.pictures.ElementImages[1] = Bitmap();
            DetectorRects[1] = Around(hit, kButtonBoxCentred);
        }
        return 'X';
    }

    if (position == 18) {
        const Rect c = kSideBarColourArea.At(GameOrigin);
        for (uint32_t colour : kSideBarColours)
            if (CountColor(Pixels(), gameWindow, Rgb(colour), c.left, c.top, c.right, c.bottom,
                           kSideBarColourTolerance) >= kSideBarColourMinimum)
                return 'X';
    }
    return '.';
}

}  // namespace tk
