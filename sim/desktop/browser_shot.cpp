/*
 * Puts the page into a drawn browser frame and returns that window on a slightly larger
 * desktop-coloured bitmap, with the page area's offset.
 */
#include "sim/desktop/browser_shot.h"

#include <algorithm>

#include "imaging/bilinear_scale.h"
#include "sim/desktop/browser_frame.h"
#include "sim/game/paint_tools.h"

namespace tk::simdesk {

namespace {
constexpr ColorWord kDesktop = Rgb(0x3A6EA5);

// At zoom 200, an 800-pixel-wide page is cut to its left 400 columns and stretched to 800; at zoom
// 50 the 1600-wide logical bitmap stays white beyond the page.
Bitmap Zoomed(const Bitmap& page, int zoom) {
    Bitmap logical(std::max(1, page.Width() * 100 / zoom), std::max(1, page.Height() * 100 / zoom));
    logical.Fill(Rgb(0xFFFFFF));
    simgame::Paste(logical, page, 0, 0);
    Bitmap shown(page.Width(), page.Height());
    ScaleBilinear(logical, shown);
    return shown;
}
}  // namespace

BrowserShot ShootBrowser(const Bitmap& page, BrowserKind browser, int zoom) {
    BrowserFrame f = FrameOf(browser);
    int w = f.left + page.Width() + f.right, h = f.top + page.Height() + f.bottom;
    Bitmap window(w, h);
    DrawBrowserFrame(window, browser);
    simgame::Paste(window, zoom == 100 ? page : Zoomed(page, std::max(zoom, 1)), f.left, f.top);
    BrowserShot shot{Bitmap(w + 1, h + 1), Point{f.left, f.top}};
    shot.capture.Fill(kDesktop);
    simgame::Paste(shot.capture, window, 0, 0);
    return shot;
}

}  // namespace tk::simdesk
