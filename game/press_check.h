// Right before a press: is the screen the press was chosen from still the
// one shown? The game may move on by itself between a reading and the
// press it leads to (a bonus panel replaced by its result screen while the
// reading was worked on), and a press made then lands on the new screen.
// So the check copies afresh as little of the screen as it needs, the
// screen kind's marker where the reading found it and the element under
// the press, and compares both with the same places of the snapshot the
// reading was made from. A press on a screen that changed is dropped; the
// next tick reads afresh.
#pragma once

#include <cstdint>

#include "core/bitmap.h"
#include "core/types.h"
#include "game/game_locator.h"
#include "platform/platform.h"

namespace tk {

class PressCheck {
public:
    explicit PressCheck(Platform& platform) : platform_(platform) {}
    PressCheck(const PressCheck&) = delete;
    PressCheck& operator=(const PressCheck&) = delete;

    // pressArea: where the press may land, inclusive, in the game window's
    // coordinates. True when the marker and the element still look as the
    // snapshot has them (or the locator has no snapshot to compare with).
    bool StillShown(const GameLocator& locator, const Rect& pressArea);

    // The area around a press point that is compared: the element under
    // it, a little larger than where the press may land.
    static Rect ElementAround(const Rect& pressArea);
    // The area of the marker the reading found, for a screen kind that has
    // one (false for the site's screens, found through the side bar).
    static bool MarkerArea(const GameLocator& locator, Rect& area);

private:
    // A fresh copy of the area against the snapshot: true when no more
    // than a small share of its pixels changed by more than the page's
    // noise and its light.
    bool Unchanged(WindowId window, const Bitmap& snapshot, const Rect& area, Bitmap& fresh);

    Platform& platform_;
    Bitmap markerCopy_;
    Bitmap elementCopy_;
};

}  // namespace tk
