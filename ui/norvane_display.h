// The hint panel at the top of the main window. It shows what the program
// would click next: the picture of the button to press, or a small copy of
// the game area with a red gem over the spot to click. The controller
// feeds it every screen state it reads and every action list the engine
// gives; the panel composes its picture from these and from the pictures
// the screen reader keeps. The window that hosts it only copies the
// painted picture to the screen.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "core/actions.h"
#include "core/bitmap.h"
#include "core/game_records.h"
#include "core/play_state.h"
#include "core/types.h"
#include "game/screen_pictures.h"
#include "settings/settings.h"
#include "ui/stretch_cache.h"

namespace tk {

inline constexpr int kHintPointCount = 5;
using HintPoints = std::array<Point, kHintPointCount>;

class NorvaneDisplay {
public:
    // Loads the skin and the gem from the program's pictures. Shows the
    // reader's pictures and the solver's target; "Always hint" decides
    // the blinking.
    NorvaneDisplay(const ScreenPictures& pictures, const PlayState& play,
                   const Settings& settings);

    // Remembers the state for the next paints and asks for a repaint. A
    // non-empty state too short to hold position 18 is refused
    // with std::invalid_argument (the reader always builds 26 positions).
    void SetScreenState(const ScreenState& state);
    // Turns the first action of the list into a hint point (code 25: the
    // solver's target mapped into the game picture; 0 to 24: where that
    // element's picture is drawn) and asks for a repaint. An empty list
    // clears the hint.
    void ShowHint(const ActionList& list);
    // Composes the panel's picture, width x height, and moves the blinking
    // on by one paint. The picture is kept until the next paint.
    const Bitmap& Paint(int width, int height);

    // Where the panel's top-left corner lies on the skin; the background
    // is the skin's picture from that point.
    void SetSkinOffset(Point offset) { skinOffset_ = offset; }

    // Called whenever the panel's picture has to be painted again, with
    // the part that changes (panel coordinates, right and bottom
    // included), or without one when the whole panel does.
    std::function<void(const std::optional<Rect>& area)> onInvalidate;
    // Called by every ShowHint with its list, once the hint is taken (the
    // window that hosts the panel says the move in words).
    std::function<void(const ActionList& list)> onHint;

    const ScreenState& screenState() const { return screenState_; }
    const HintPoints& hintPoints() const { return hintPoints_; }
    const std::array<Point, kScreenStateLength>& elementPos() const { return elementPos_; }
    bool blinkPhase() const { return blinkPhase_; }
    int paintsSinceHint() const { return paintsSinceHint_; }

private:
    static constexpr int kGamePicture = -1;

    // Asks for a repaint of the whole panel: every reading and every hint
    // repaint it, and the blinking follows the paints.
    void Invalidate();
    // The box of a gem drawn at hint point p.
    Rect MarkerBox(Point p) const;
    // The element whose picture the paint draws, or kGamePicture.
    int ShownElement() const;
    int ShownPictureWidth() const;
    int ShownPictureHeight() const;
    // The hint points at which the next paint draws a gem; kNoPoint for
    // the others.
    HintPoints MarkersToDraw() const;
    // Steps of the paint after the background.
    void DrawShownPicture(Bitmap& panel, int shown);
    void DrawMarkers(Bitmap& panel);

    const ScreenPictures& pictures_;
    const PlayState& play_;
    const Settings& settings_;
    ScreenState screenState_;
    Bitmap background_;
    StretchCache stretch_;  // the game's picture at the panel's size
    HintPoints hintPoints_;
    Bitmap marker_;
    std::array<Point, kScreenStateLength> elementPos_;
    Point skinOffset_;
    Bitmap panel_;  // the last paint's picture
    HintPoints drawnMarkers_;  // the gems the paint in progress draws

    // Toggled by every paint with a screen state; while it is set and
    // "Always hint" is on, the markers are not drawn.
    bool blinkPhase_ = false;
    // Paints with a screen state since the last ShowHint.
    int32_t paintsSinceHint_ = 0;
    // The hint points of the previous ShowHint.
    HintPoints previousHintPoints_;
};

}  // namespace tk
