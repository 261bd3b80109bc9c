/*
 * Formats now minus playStart through ElapsedText; if either date is invalid the slot shows
 * "Invalid DateTime".
 */
#include "app/elapsed_time.h"

#include "app/status_line.h"

namespace tk {

void ElapsedTime::Show(const AutomationDate& now, StatusLine& status) const {
    if (!showElapsed) return;
    status.SetStatusText(kStatusElapsed, ElapsedText(now, playStart), true);
}

}  // namespace tk
