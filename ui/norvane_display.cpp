/*
 * Composes the hint panel's picture from the latest screen state and the latest hint.
 * SetScreenState and ShowHint store their input and ask for a repaint through onInvalidate; Paint
 * then lays the skin, the shown picture and the gems over one another in panel_. Painting changes
 * state: it moves the blinking on and lets hints expire, so an extra Paint uses up part of a
 * hint's life.
 */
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

// The three sources are kept as references, so they must outlive the panel, and a changed setting
// takes effect at the next paint.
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
    if (onInvalidate) onInvalidate(std::nullopt);
}

// Both corners are inclusive: for a gem 20 wide at x = 50 the box runs from 38 to 57.
Rect NorvaneDisplay::MarkerBox(Point p) const {
    const int left = p.x - kGemOffset, top = p.y - kGemOffset;
    return {left, top, left + marker_.Width() - 1, top + marker_.Height() - 1};
}

// The second loop relies on ShowHint having copied the element's own position into hintPoints_[0],
// so this has to run before DrawMarkers, which may clear that point.
int NorvaneDisplay::ShownElement() const {
    // A button or dialog element on screen: the first one, which is what
    // the engine acts on.
    for (size_t i = 0; i <= StatePos::kPlayAgain; ++i)
        if (ElementShown(screenState_, i)) return int(i);
    // The play screen's own elements, when the hint names one of them.
    for (size_t i = StatePos::kPlayAgain; i <= StatePos::kDrawAgain; ++i)
        if (ElementShown(screenState_, i) && hintPoints_[0] == elementPos_[i]) return int(i);
    return kGamePicture;
}

int NorvaneDisplay::ShownPictureWidth() const {
    return FittedPictureWidth(pictures_.DisplayPictureRect);
}

int NorvaneDisplay::ShownPictureHeight() const {
    return FittedPictureHeight(pictures_.DisplayPictureRect);
}

HintPoints NorvaneDisplay::MarkersToDraw() const {
    HintPoints markers;
    markers.fill(kNoPoint);
    const bool alwaysHint = settings_.alwaysHint;
    for (size_t i = 0; i < hintPoints_.size(); ++i) {
        const Point p = hintPoints_[i];
        // One negative coordinate is enough to make a point count as unset.
        if (p.x <= -1 || p.y <= -1) continue;
        if (!blinkPhase_ || !alwaysHint) markers[i] = p;
    }
    return markers;
}

void NorvaneDisplay::SetScreenState(const ScreenState& state) {
    // An empty state passes: Paint then shows the bare skin.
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
    // A changed hint starts with its gem visible, while the same hint given again keeps the blink
    // in step. The comparison needs its own copy because DrawMarkers clears hintPoints_.
    if (hintPoints_ != previousHintPoints_) blinkPhase_ = false;
    previousHintPoints_ = hintPoints_;
    Invalidate();
    if (onHint) onHint(list);
}

const Bitmap& NorvaneDisplay::Paint(int width, int height) {
    CopyBitmapArea(background_, skinOffset_.x, skinOffset_.y, skinOffset_.x + width - 1,
                   skinOffset_.y + height - 1, panel_);
    // Leaving here keeps the paint count and the blink where they are, so a hint is not used up
    // before there is a screen to show it on.
    if (screenState_.empty()) return panel_;
    drawnMarkers_ = MarkersToDraw();
    DrawShownPicture(panel_, ShownElement());
    DrawMarkers(panel_);
    ++paintsSinceHint_;
    blinkPhase_ = !blinkPhase_;
    return panel_;
}

void NorvaneDisplay::DrawShownPicture(Bitmap& panel, int shown) {
    // The game picture's index is -1, so it must be ruled out before the conversion to size_t.
    if (shown != kGamePicture) {
        const size_t i = size_t(shown);
        DrawTransparent(panel, pictures_.ElementImages[i], elementPos_[i].x, elementPos_[i].y);
        return;
    }
    // Drawn at least once per screen reading and once per blink, mostly
    // from the same picture.
    DrawTransparent(panel,
                    stretch_.Stretched(pictures_.DisplayPicture, ShownPictureWidth(),
                                       ShownPictureHeight()),
                    kPictureOrigin.x, kPictureOrigin.y);
}

void NorvaneDisplay::DrawMarkers(Bitmap& panel) {
    const bool alwaysHint = settings_.alwaysHint;
    for (size_t i = 0; i < hintPoints_.size(); ++i) {
        Point& p = hintPoints_[i];
        if (p.x <= -1 || p.y <= -1) continue;
        if (drawnMarkers_[i] != kNoPoint) {
            const Rect box = MarkerBox(p);
            DrawTransparent(panel, marker_, box.left, box.top);
        }
        // Without "Always hint" a point lasts for a single paint. With it, Paint raises the count
        // only after this step, so the test first holds in the seventh paint, when the count is 6.
        // A point hidden by the blink expires just the same.
        if (paintsSinceHint_ > kBlinkingPaints || !alwaysHint) p = kNoPoint;
    }
}

}  // namespace tk
