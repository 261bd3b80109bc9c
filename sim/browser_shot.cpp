/*
 * Paints a browser window around a page picture and reports where the page's corner lies in it.
 * ShootBrowser takes border sizes and colours from FrameFor, lays down the desktop colour, then
 * the window with its tab, toolbar and buttons, and pastes the page last, on top. The page area
 * keeps the page's pixel size at every zoom.
 */
#include "sim/browser_shot.h"

#include <algorithm>

#include "sim/paint_tools.h"

namespace tk::sim {

namespace {
struct Frame {
    int left, top, right, bottom;
    ColorWord chrome, bar;
};

Frame FrameFor(ShotBrowser b) {
    switch (b) {
        case ShotBrowser::kChrome: return {8, 86, 8, 8, Rgb(0xDEE1E6), Rgb(0xFFFFFF)};
        case ShotBrowser::kFirefox: return {8, 80, 8, 8, Rgb(0xF0F0F4), Rgb(0xF9F9FB)};
        case ShotBrowser::kInternetExplorer:
        default: return {8, 62, 8, 30, Rgb(0xF0F0F0), Rgb(0xFFFFFF)};
    }
}

// Nearest-neighbour scaling of the page about its top-left corner.
Bitmap Zoomed(const Bitmap& page, int zoom) {
    // The output is as large as the page, so at zoom 200 the top-left quarter fills it: output
    // pixel 101 reads page pixel 101 * 100 / 200 = 50.
    Bitmap out(page.Width(), page.Height());
    for (int y = 0; y < out.Height(); ++y)
        for (int x = 0; x < out.Width(); ++x)
            out.SetPixel(x, y, page.Pixel(x * 100 / zoom, y * 100 / zoom));
    return out;
}
}  // namespace

BrowserShot ShootBrowser(const Bitmap& page, ShotBrowser browser, int zoom) {
    Frame f = FrameFor(browser);
    // An 800 x 600 page in Chrome gives w = 816 and h = 694, hence a capture of 817 x 695.
    int w = f.left + page.Width() + f.right, h = f.top + page.Height() + f.bottom;
    BrowserShot shot;
    shot.capture = Bitmap(w + 1, h + 1);
    Bitmap& c = shot.capture;
    c.Fill(Rgb(0x3A6EA5));  // the desktop, seen in the extra column and row
    c.FillRect(Rect{0, 0, w - 1, h - 1}, f.chrome);
    // tab with the page title, toolbar with the address bar
    FillRoundRect(c, Rect{f.left + 8, 8, f.left + 248, f.top / 2}, 6, f.bar);
    DrawWords(c, f.left + 40, 20, 160, 6, Rgb(0x5F6368));
    c.FillRect(Rect{0, f.top / 2 + 1, w - 1, f.top - 1}, f.bar);
    FillRoundRect(c, Rect{f.left + 90, f.top / 2 + 8, w - 120, f.top - 8}, 12, Mix(f.chrome, f.bar, 0.5));
    DrawWords(c, f.left + 110, (f.top / 2 + f.top) / 2 - 3, 260, 6, Rgb(0x3C4043));
    for (int i = 0; i < 3; ++i) c.FillRect(Rect{w - 40 - 46 * i, 14, w - 30 - 46 * i, 15}, Rgb(0x3C4043));
    shot.pageOrigin = Point{f.left, f.top};
    // The floor of 1 keeps Zoomed from dividing by zero.
    Bitmap shown = zoom == 100 ? page : Zoomed(page, std::max(zoom, 1));
    Paste(c, shown, f.left, f.top);
    return shot;
}

}  // namespace tk::sim
