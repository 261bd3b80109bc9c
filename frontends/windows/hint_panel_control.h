// The hint panel's window: the dialog's static control, taken over so
// that it shows the picture the panel composes. Every repaint moves the
// panel's blinking on by one, so a new text does not repaint it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>

#include "core/actions.h"

namespace tk {
class NorvaneDisplay;
}

namespace tk::windows {

class HintPanelControl {
public:
    HintPanelControl() = default;
    HintPanelControl(const HintPanelControl&) = delete;
    HintPanelControl& operator=(const HintPanelControl&) = delete;
    ~HintPanelControl();

    // Takes over the control; the panel asks for repaints through it.
    void Attach(HWND control, NorvaneDisplay& display);
    // The control's text, which a screen reader speaks as the panel's name,
    // follows the hints the panel shows: words of each hint's list, and of
    // an empty one until the first. The text is not painted.
    void NameHints(std::function<std::string(const ActionList&)> words);
    HWND Window() const { return window_; }
    // The density the panel is shown at: the panel composes its picture at
    // its 96-dpi size, and at any other density the picture is resampled
    // to the control's size.
    void SetDpi(int dpi);
    // Time spent painting since the last reset, in microseconds.
    uint64_t PaintMicros() const { return paintMicros_; }
    void ResetPaintMicros() { paintMicros_ = 0; }

private:
    static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR id, DWORD_PTR self);
    void Paint();
    // A part of the 96-dpi picture as control pixels, widened by the
    // resampling filter's reach.
    RECT ControlArea(const RECT& pictureArea) const;

    HWND window_ = nullptr;
    NorvaneDisplay* display_ = nullptr;
    uint64_t paintMicros_ = 0;
    int dpi_ = 96;
};

}  // namespace tk::windows
