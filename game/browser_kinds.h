// The browsers whose windows the program prepares for the game, told by
// their window class (and on X11 by their title): on Windows Internet
// Explorer, Chrome and Firefox; on X11 Chromium (and Chrome), as a normal
// window or as an app window, and Firefox. Each resets its page zoom with
// Ctrl+0 and, but Internet Explorer, steps it with Ctrl and the numeric
// pad's plus and minus; where the program can measure the page area, it
// sizes the window so that the whole game is inside it.
#pragma once

#include <string>

#include "core/browser_zoom.h"

namespace tk {

struct BrowserKindInfo {
    const char* classFragment;  // found in the window's class name
    // The end of the window's title; null when the title does not matter.
    const char* titleEnd;
    enum class Page {
        kUnmeasured,   // the page area is not known: the window is left as it is
        kChildWindow,  // a child window of pageClass is the page
        kInWindow,     // the page lies in the window's own area, where the game's side bar shows it
    } page;
    const char* pageClass;  // kChildWindow only
    // How much higher the page starts in the window than below Chrome's
    // tab strip and toolbar on Windows, where the site's places were
    // measured (an app window has neither).
    int pageRaisedBy;
    ZoomFamily zoom;  // the zoom levels its zoom keys step through
};

// The browser the class name and title belong to; null for any other
// window.
const BrowserKindInfo* BrowserKindOf(const std::string& className, const std::string& title);
// Whether the kind of a window of this class depends on its title.
bool BrowserKindNeedsTitle(const std::string& className);

}  // namespace tk
