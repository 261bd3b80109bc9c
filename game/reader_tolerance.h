// Sets the search tolerance for the life of a scope and puts it back to 0
// on every way out, so no search after it inherits a detector's value.
#pragma once

#include "core/play_state.h"

namespace tk {

class ToleranceScope {
public:
    ToleranceScope(PlayState& play, int tolerance) : play_(play) {
        play_.ColorTolerance = tolerance;
    }
    ~ToleranceScope() { play_.ColorTolerance = 0; }
    ToleranceScope(const ToleranceScope&) = delete;
    ToleranceScope& operator=(const ToleranceScope&) = delete;

private:
    PlayState& play_;
};

}  // namespace tk
