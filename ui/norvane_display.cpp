#include "ui/norvane_display.h"

#include <stdexcept>

#include "game/screen_state_position.h"
#include "imaging/capture.h"
#include "ui/hint_panel_layout.h"
#include "ui/transparent_draw.h"

namespace tk {
namespace {

constexpr int kSkinPicture = 156;
constexpr int kGemPicture = 158;
// The gem's top-left corner lies this far up and left of the hint point.
constexpr int kGemOffset = 12;
// Paints after ShowHint during which an "Always hint" marker blinks.
constexpr int kBlinkingPaints = 5;
// Screen states reach at least this far: the painter reads positions up
// to 18.
constexpr size_t kShortestState = StatePos::kDrawAgain + 1;

}  // namespace

NorvaneDisplay::NorvaneDisplay(const ScreenPictures& pictures, const PlayState& play,
                               const Settings& settings)
    : pictures_(pictures),
      play_(play),
      settings_(settings),
      elementPos_(ElementPositions()),
      skinOffset_(kHintPanelOnSkin) {
    LoadResourceBitmap(kSkinPicture, background_);
    LoadResourceBitmap(kGemPicture, marker_);
    hintPoints_.fill(kNoPoint);
    previousHintPoints_.fill(Point{0, 0});
}

void NorvaneDisplay::Invalidate() {
    if (onInvalidate) onInvalidate();
}

void NorvaneDisplay::SetScreenState(const ScreenState& state) {
    if (!state.empty() && state.size() < kShortestState)
        throw std::invalid_argument("screen state of " + std::to_string(state.size()) +
                                    " positions given to the hint panel");
    screenState_ = state;
    Invalidate();
}

void NorvaneDisplay::ShowHint(const ActionList& list) {
    paintsSinceHint_ = 0;
    hintPoints_.fill(kNoPoint);
    if (!list.empty()) {
        const int32_t code = list.front();
        if (code == kActionTarget) {
            Point target{play_.targetX.load(), play_.targetY.load()};
            if (target != kNoPoint)
                MapGamePointIntoPanel(pictures_.DisplayPictureRect, target, hintPoints_[0]);
        } else if (code >= 0 && code < int32_t(elementPos_.size())) {
            hintPoints_[0] = elementPos_[size_t(code)];
        }
    }
    if (hintPoints_ != previousHintPoints_) blinkPhase_ = false;
    previousHintPoints_ = hintPoints_;
    Invalidate();
}

Bitmap NorvaneDisplay::Paint(int width, int height) {
    Bitmap panel;
    CopyBitmapArea(background_, skinOffset_.x, skinOffset_.y, skinOffset_.x + width - 1,
                   skinOffset_.y + height - 1, panel);
    if (screenState_.empty()) return panel;
    DrawShownPicture(panel);
    DrawMarkers(panel);
    ++paintsSinceHint_;
    blinkPhase_ = !blinkPhase_;
    return panel;
}

void NorvaneDisplay::DrawShownPicture(Bitmap& panel) {
    const ScreenPictures& pictures = pictures_;
    // A button or dialog element on screen: the first one, which is what
    // the engine acts on.
    for (size_t i = 0; i <= StatePos::kPlayAgain; ++i) {
        if (ElementShown(screenState_, i)) {
            DrawTransparent(panel, pictures.ElementImages[i], elementPos_[i].x, elementPos_[i].y);
            return;
        }
    }
    // The play screen's own elements, when the hint names one of them.
    for (size_t i = StatePos::kPlayAgain; i <= StatePos::kDrawAgain; ++i) {
        if (ElementShown(screenState_, i) && hintPoints_[0] == elementPos_[i]) {
            DrawTransparent(panel, pictures.ElementImages[i], elementPos_[i].x, elementPos_[i].y);
            return;
        }
    }
    const Rect& r = pictures.DisplayPictureRect;
    // Drawn at least once per screen reading and once per blink, mostly
    // from the same picture.
    DrawTransparent(panel, stretch_.Stretched(pictures.DisplayPicture, FittedPictureWidth(r),
                                              FittedPictureHeight(r)),
                    kPictureOrigin.x, kPictureOrigin.y);
}

void NorvaneDisplay::DrawMarkers(Bitmap& panel) {
    const bool alwaysHint = settings_.alwaysHint;
    for (Point& p : hintPoints_) {
        if (p.x <= -1 || p.y <= -1) continue;
        if (!blinkPhase_ || !alwaysHint)
            DrawTransparent(panel, marker_, p.x - kGemOffset, p.y - kGemOffset);
        if (paintsSinceHint_ > kBlinkingPaints || !alwaysHint) p = kNoPoint;
    }
}

}  // namespace tk
