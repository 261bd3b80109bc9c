// A controller host without a window of its own: it remembers the look
// it was asked for, reads the wall clock through a function (so that the
// simulated desktop can run it in virtual time) and counts tray hides.
#pragma once

#include <ctime>
#include <functional>

#include "app/controller_host.h"

namespace tk {

class HeadlessHost : public ControllerHost {
public:
    void SetAutoPlayLook(bool on) override {
        autoPlayLook = on;
        ++lookChanges;
    }
    WindowId AutoPlayButtonWindow() override { return autoPlayButton; }
    int64_t SecondsSince1970() override { return clock ? clock() : int64_t(std::time(nullptr)); }
    void HideToTray() override { ++trayHides; }

    bool autoPlayLook = false;  // the button reads STOP
    int lookChanges = 0;
    int trayHides = 0;
    WindowId autoPlayButton = kNoWindow;
    // The wall clock; the real one when empty.
    std::function<int64_t()> clock;
};

}  // namespace tk
