// The game's page shown in a browser window, as a capture of that window
// sees it: window coordinates, one pixel wider and taller than the window
// rectangle (the extra column and row show the desktop behind it).
#pragma once

#include "core/bitmap.h"
#include "core/types.h"

namespace tk::sim {

enum class ShotBrowser { kChrome, kFirefox, kInternetExplorer };

struct BrowserShot {
    Bitmap capture;
    Point pageOrigin;  // the page area's top-left corner in window coordinates
};

// The page (painted at 100 %) framed by the browser; at another zoom the
// page is shown scaled by zoom / 100 from its top-left corner.
BrowserShot ShootBrowser(const Bitmap& page, ShotBrowser browser, int zoom);

}  // namespace tk::sim
