// Bringing a game shown at another scale back to one screen pixel per
// page pixel with the browser's own zoom keys: it measures the scale the
// game is shown at (a band of the window at one scale a call, only while
// the game is not found at 1:1), presses one zoom step toward 1:1 when the
// locator lets it, and measures again once the browser has settled, until
// the game is found at 1:1 or a step takes it past. When no zoom level of the
// browser fits, it says what the user can set instead and presses nothing
// more until the scale changes.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "core/types.h"
#include "game/scale_finder.h"
#include "imaging/capture.h"
#include "platform/platform.h"

namespace tk {

class ZoomCorrector {
public:
    explicit ZoomCorrector(Platform& platform) : platform_(platform) {}

    // Hears a line for the logs at each new measurement and each press.
    void SetOnNote(std::function<void(const std::string&)> onNote) { onNote_ = std::move(onNote); }

    // A newly adopted browser window: its zoom levels (none: it can only
    // be reset) and display scale (0 when the platform cannot tell).
    void Adopt(std::span<const double> steps, double display);
    // The window's display scale as the platform tells it now (0: not
    // known): a change (the user changed the display scaling, or moved the
    // window to another monitor) starts the measuring again.
    void DisplayIs(double display);
    // The browser's zoom was reset or changed: measure once it settled.
    void ZoomChanged();
    // The game was found at 1:1; true when it got there by this
    // corrector's presses.
    bool FoundAtOne();
    // The game was not found at 1:1 in this call: look at a few more
    // scales in the area of the snapshot. True when it is seen at one.
    bool Search(const PixelSource& pixels, WindowId window, const Rect& area);
    // Presses the zoom keys when a measurement calls for it and mayPress
    // (the browser in front and settled, AutoPlay off); true when it did.
    bool Correct(bool mayPress);

    // What the status line should say while no zoom fits; "" otherwise.
    const std::string& Advice() const { return advice_; }
    // The last scale the game was seen at (0 before any).
    double Scale() const { return seen_.scale == 1 ? 0 : seen_.scale; }
    const ScaledSighting& Sighting() const { return seen_; }

private:
    void Note(const std::string& text) const {
        if (onNote_) onNote_(text);
    }
    void Advise(std::string text);
    std::string PastOneToOneAdvice(double effective) const;
    // Forgets what was measured, pressed and advised.
    void Forget();
    std::string ScaleLine(double effective) const;
    void Press(int presses);

    Platform& platform_;
    std::function<void(const std::string&)> onNote_;
    std::span<const double> steps_;
    double display_ = 0;
    ScaleFinder finder_;
    ScaledSighting seen_;
    bool pending_ = false;       // a measurement waits to be acted on
    double beforePress_ = 0;     // the scale measured before the last press
    int presses_ = 0;            // presses since the game was last at 1:1
    uint32_t pressedAt_ = 0;     // when the last zoom key went
    bool doubted_ = false;       // a measurement just past 1:1 was let pass once
    double advisedAt_ = 0;       // the scale the advice is about
    double logged_ = 0;          // the scale last written to the logs
    uint32_t settleFrom_ = 0;    // when the zoom last changed
    bool settling_ = false;
    bool resting_ = false;       // after a round that saw nothing
    uint32_t restFrom_ = 0;
    std::string advice_;
};

}  // namespace tk
