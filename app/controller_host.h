// What the play controller needs from the window that owns it: the
// AutoPlay button's look, the button's window for the hold watch, the
// wall clock for the elapsed play time and hiding to the tray. The
// Windows dialog implements it with its controls; a headless host
// implements it for the simulated desktop and the tools.
#pragma once

#include <cstdint>

#include "core/types.h"

namespace tk {

class ControllerHost {
public:
    virtual ~ControllerHost() = default;

    // on: the AutoPlay button reads STOP and Show Hint and Play Hint are
    // disabled; off: it reads AUTOPLAY, Play Hint is enabled and Show
    // Hint too while the window is expanded. Then the window is redrawn.
    virtual void SetAutoPlayLook(bool on) = 0;
    // The AutoPlay button's own window: holding the button over it never
    // stops AutoPlay.
    virtual WindowId AutoPlayButtonWindow() = 0;
    // The wall clock, seconds since 1970 (UTC).
    virtual int64_t SecondsSince1970() = 0;
    // Hides the minimised window and puts the icon into the tray.
    virtual void HideToTray() = 0;
};

}  // namespace tk
