// The elapsed AutoPlay time in the status line: measured from the moment
// AutoPlay was last switched on, written every second while it runs, but
// only once the first minute after start-up has passed.
#pragma once

#include "app/automation_date.h"

namespace tk {

class StatusLine;

class ElapsedTime {
public:
    // AutoPlay switched on at now.
    void Start(const AutomationDate& now) { playStart = now; }
    // The first minute after start-up is over (timer 108).
    void AllowDisplay() { showElapsed = true; }
    // The once-a-second update (timer 107): writes the elapsed time into
    // the status line's elapsed slot, or nothing before AllowDisplay.
    void Show(const AutomationDate& now, StatusLine& status) const;

    bool showElapsed = false;
    AutomationDate playStart{0.0, true};
};

}  // namespace tk
