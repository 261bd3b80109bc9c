#include "game/zoom_corrector.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/browser_zoom.h"
#include "game/zoom_plan.h"

namespace tk {
namespace {

// Chromium shows a zoom bubble for about a second after each change, and
// the page is laid out again: measure after that.
constexpr uint32_t kSettleMs = 1500;
// A round of every candidate scale that saw nothing (the window shows
// something else, or the site between games) is followed by a rest: a
// round costs a few milliseconds a call for dozens of calls.
constexpr uint32_t kRestMs = 10000;
// A zoom key may take a busy browser this long: while the scale from
// before a press is still seen, nothing more is pressed.
constexpr uint32_t kPressTakesMs = 8000;
// Measurements closer than this ratio are the same scale.
constexpr double kSameScale = 1.03;

bool Same(double a, double b) { return a > 0 && b > 0 && a / b < kSameScale && b / a < kSameScale; }
// A marker's measurement cannot tell a scale this close to 1:1 from 1:1
// itself: the search at 1:1 tells.
constexpr double kNearOne = 0.06;

}  // namespace

void ZoomCorrector::Adopt(std::span<const double> steps, double display) {
    steps_ = steps;
    display_ = display;
    logged_ = 0;
    settling_ = false;
    Forget();
}

void ZoomCorrector::DisplayIs(double display) {
    if (display == display_) return;
    display_ = display;
    logged_ = 0;
    Forget();
}

void ZoomCorrector::Forget() {
    finder_.Stop();
    seen_ = ScaledSighting{};
    pending_ = false;
    beforePress_ = 0;
    presses_ = 0;
    doubted_ = false;
    advisedAt_ = 0;
    advice_.clear();
}

// "scale: display=150% zoom=67% effective=100%", with "-" for what is not
// known.
std::string ZoomCorrector::ScaleLine(double effective) const {
    const std::string display = display_ > 0 ? std::to_string(PercentOf(display_)) + "%" : "-";
    const std::string zoom = display_ > 0 ? std::to_string(PercentOf(effective / display_)) + "%" : "-";
    return "scale: display=" + display + " zoom=" + zoom + " effective=" + std::to_string(PercentOf(effective)) + "%";
}

void ZoomCorrector::ZoomChanged() {
    resting_ = false;
    settling_ = true;
    settleFrom_ = platform_.TickCount();
    finder_.Stop();
    pending_ = false;
}

bool ZoomCorrector::FoundAtOne() {
    if (logged_ != 0 && logged_ != 1) {
        Note(ScaleLine(1));
        logged_ = 1;
    }
    const bool pressed = presses_ > 0;
    Forget();
    return pressed;
}

bool ZoomCorrector::Search(const PixelSource& pixels, WindowId window, const Rect& area) {
    if (settling_) {
        if (platform_.TickCount() - settleFrom_ < kSettleMs) return false;
        settling_ = false;
    }
    if (resting_) {
        if (platform_.TickCount() - restFrom_ < kRestMs) return false;
        resting_ = false;
    }
    if (!finder_.Running()) {
        std::vector<double> scales = CandidateScales(steps_, display_);
        // The scale last seen and its neighbours are looked at first: while
        // nothing changes, one search finds it again, and a zoom step
        // takes it to a neighbour.
        if (seen_.scale != 1) {
            const double last = seen_.scale;
            std::stable_sort(scales.begin(), scales.end(), [last](double a, double b) {
                return std::fabs(std::log(a / last)) < std::fabs(std::log(b / last));
            });
            scales.insert(scales.begin(), last);
        }
        finder_.Start(std::move(scales));
    }
    ScaledSighting seen;
    if (!finder_.Step(pixels, window, area, seen)) {
        if (finder_.RoundDone()) {
            finder_.Stop();
            resting_ = true;
            restFrom_ = platform_.TickCount();
        }
        return false;
    }
    if (!Same(seen.scale, seen_.scale)) finder_.Stop();  // start again from the new scale
    seen_ = seen;
    pending_ = true;
    if (!Same(seen.scale, logged_)) {
        Note(ScaleLine(seen.scale));
        logged_ = seen.scale;
    }
    return true;
}

// What to tell the user when the presses went past 1:1.
std::string ZoomCorrector::PastOneToOneAdvice(double effective) const {
    if (steps_.empty()) return AdviceGameAt(effective);
    if (display_ <= 0) return AdviceNoZoomFits(steps_, effective);
    // A display scale some level fits, and still past 1:1: the browser's
    // levels are not the ones expected; the user can set the zoom.
    if (ExactZoomStep(steps_, 1 / display_) >= 0) return AdviceGameAt(effective, 1 / display_);
    return AdviceDisplayScale(steps_, display_);
}

void ZoomCorrector::Advise(std::string text) {
    if (text != advice_) Note("zoom: " + text);
    advice_ = std::move(text);
    advisedAt_ = seen_.scale;
    beforePress_ = 0;
}

bool ZoomCorrector::Correct(bool mayPress) {
    if (!pending_) return false;
    const double s = seen_.scale;
    if (!advice_.empty()) {
        if (Same(s, advisedAt_)) {
            pending_ = false;
            return false;
        }
        // The user changed the zoom: think again.
        advice_.clear();
        beforePress_ = 0;
        presses_ = 0;
    }
    if (beforePress_ > 0 && Same(s, beforePress_) && platform_.TickCount() - pressedAt_ < kPressTakesMs) {
        // The page still shows the scale from before the press: a busy
        // browser may not have zoomed yet. Pressing again now could go a
        // level past 1:1; look again once it had another while.
        ZoomChanged();
        return false;
    }
    if (beforePress_ > 0) {
        // The measurement after a press: past 1:1 means no level fits (a
        // press that changed nothing is caught by the bound below).
        if ((s > 1) != (beforePress_ > 1) && !AtOneToOne(s)) {
            // Just past 1:1 may be 1:1 measured roughly: once, the search
            // at 1:1 decides; measured there again, no level fits.
            if (std::fabs(std::log(s)) < kNearOne && !doubted_) {
                doubted_ = true;
                pending_ = false;
                return false;
            }
            Advise(PastOneToOneAdvice(s));
            pending_ = false;
            return false;
        }
    }
    const ZoomPlan plan = PlanZoom(steps_, display_, s);
    if (plan.action == ZoomPlan::Action::kNothing) {
        pending_ = false;
        return false;
    }
    if (plan.action == ZoomPlan::Action::kAdvise) {
        Advise(plan.advice);
        pending_ = false;
        return false;
    }
    if (!mayPress) return false;
    if (presses_ >= int(steps_.size())) {
        Advise(AdviceGameAt(s));
        pending_ = false;
        return false;
    }
    // One step at a time toward 1:1, measured again after each: a scale
    // measured from a marker is good to a few per cent, not always to one
    // zoom level, while which side of 1:1 the game is on is never in doubt.
    Press(plan.presses > 0 ? 1 : -1);
    beforePress_ = s;
    return true;
}

void ZoomCorrector::Press(int presses) {
    Platform& p = platform_;
    const int key = presses > 0 ? kVkAdd : kVkSubtract;
    p.SendKeyInput(kVkControl, false);
    for (int i = 0; i < std::abs(presses); ++i) {
        p.SendKeyInput(key, false);
        p.SendKeyInput(key, true);
    }
    p.SendKeyInput(kVkControl, true);
    presses_ += std::abs(presses);
    pressedAt_ = p.TickCount();
    Note(std::string("zoom: Ctrl+") + (presses > 0 ? "plus" : "minus") + " x" + std::to_string(std::abs(presses)));
    ZoomChanged();
}

}  // namespace tk
