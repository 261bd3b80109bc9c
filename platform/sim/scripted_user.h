// A person at the simulated desktop, for tests: each call books one thing
// the person does at a virtual time (ms since the simulation began); it
// happens when the clock gets there, whatever the program is doing.
#pragma once

#include <cstdint>

#include "platform/sim/sim_platform.h"

namespace tk::sim {

class ScriptedUser {
public:
    explicit ScriptedUser(SimPlatform& desktop) : desktop_(desktop) {}

    void MoveTo(uint64_t at, Point screen);
    // The primary button (the physical right one while buttons are swapped).
    void Press(uint64_t at);
    void Release(uint64_t at);
    void Hold(uint64_t at, uint64_t ms);
    // Moves there, then presses and releases 60 ms later.
    void Click(uint64_t at, Point screen);
    // Brings the window to the front and makes it the foreground window.
    void SwitchTo(uint64_t at, WindowId window);
    // Opens a window over another one's rectangle (shown and in front from
    // `at` on; hidden before); returns it. An always-on-top one stays over
    // every other window and does not take the focus.
    WindowId Cover(uint64_t at, WindowId covered, bool alwaysOnTop = false);
    void Minimise(uint64_t at, WindowId window);
    void Restore(uint64_t at, WindowId window);
    // New outer size, top-left corner kept.
    void Resize(uint64_t at, WindowId window, int width, int height);
    void MoveWindow(uint64_t at, WindowId window, int x, int y);
    void Close(uint64_t at, WindowId window);

private:
    SimPlatform& desktop_;
};

}  // namespace tk::sim
