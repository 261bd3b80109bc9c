// The program-wide run-time state. One instance lives in the Context; the
// subsystems read and write its fields directly.
#pragma once

namespace tk {

struct PlayState {
    // Per-channel tolerance of the template searches and FindColorPixel.
    // Each detector sets it before its searches and puts it back to 0.
    int ColorTolerance = 0;
};

}  // namespace tk
