// The game's page shown in a browser window, as a capture of that window
// sees it: window coordinates, one pixel wider and taller than the window
// rectangle (the extra column and row show the desktop behind it).
#pragma once

#include "core/bitmap.h"
#include "core/types.h"
#include "sim/desktop/browser.h"

namespace tk::simdesk {

struct BrowserShot {
    Bitmap capture;
    Point pageOrigin;  // the page area's top-left corner in window coordinates
};

// The page (painted at 100 %) in the browser's frame. At another zoom the
// browser shows the page as the simulated browsers do: the part of it that
// fits the page area at that zoom, scaled to fill the area.
BrowserShot ShootBrowser(const Bitmap& page, BrowserKind browser, int zoom);

}  // namespace tk::simdesk
