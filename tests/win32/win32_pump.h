// Waiting in the Windows tests while the message pump runs.
#pragma once

#include "platform/platform.h"

namespace tk::win32 {

// Pumps until the condition holds or about a second has passed.
template <class F>
bool PumpUntil(Platform& p, F done) {
    for (int i = 0; i < 200 && !done(); ++i) {
        p.PumpMessages();
        p.Sleep(5);
    }
    return done();
}

// Pumps for ms milliseconds.
inline void PumpFor(Platform& p, uint32_t ms) {
    uint32_t start = p.TickCount();
    while (p.TickCount() - start < ms) {
        p.PumpMessages();
        p.Sleep(2);
    }
}

}  // namespace tk::win32
