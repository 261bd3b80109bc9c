/*
 * Draws the parts of a browser that surround or cover the page, using plain fills and pixels and
 * keeping no state between calls. DrawBrowserFrame fills the whole canvas, so DrawBars has to come
 * after it, while DrawZoomBubble works on the page picture itself. Measures come from FrameOf,
 * which also places the page, so the toolbar ends just where the page or its bars begin.
 */
#include "sim/desktop/browser_frame.h"

#include "imaging/capture.h"

#include <algorithm>
#include <cmath>

namespace tk::simdesk {

namespace {
struct FrameLook {
    ColorWord border, tabStrip, activeTab, toolbar, addressBar, addressEdge, ink, accent;
};

// kChromiumApp lands in the default case, but of these colours only the border is used for it,
// since DrawBrowserFrame returns early.
FrameLook LookOf(BrowserKind kind) {
    switch (kind) {
        case BrowserKind::kChrome:
        case BrowserKind::kChromiumWindow:
            return {Rgb(0xDEE1E6), Rgb(0xDEE1E6), Rgb(0xFFFFFF), Rgb(0xFFFFFF),
                    Rgb(0xF1F3F4), Rgb(0xF1F3F4), Rgb(0x5F6368), Rgb(0x1A73E8)};
        case BrowserKind::kFirefox:
            return {Rgb(0xF0F0F4), Rgb(0xF0F0F4), Rgb(0xFFFFFF), Rgb(0xF9F9FB),
                    Rgb(0xFFFFFF), Rgb(0xCFCFD8), Rgb(0x15141A), Rgb(0x0060DF)};
        case BrowserKind::kInternetExplorer:
        default:
            return {Rgb(0xF0F0F0), Rgb(0xFFFFFF), Rgb(0xDADBDC), Rgb(0xF0F0F0),
                    Rgb(0xFFFFFF), Rgb(0x7A7A7A), Rgb(0x1E1E1E), Rgb(0x1979CA)};
    }
}

// Short dark bars that read as a line of text from a distance.
void DrawWords(Bitmap& c, int x, int y, int width, ColorWord ink) {
    static const int kWords[] = {34, 22, 41, 18, 29, 37, 15};
    // Here width is the x at which the line ends, not a length. From x = 10 with width 60 the bars
    // cover 10..43 and 49..59, the second cut from 22 pixels to 11; a start at or past width draws
    // nothing.
    for (int i = 0; x < width; ++i) {
        int w = std::min(kWords[i % 7], width - x);
        c.FillRect(Rect{x, y, x + w - 1, y + 5}, ink);
        x += w + 5;
    }
}
}  // namespace

void DrawBrowserFrame(Bitmap& c, BrowserKind kind) {
    FrameLook look = LookOf(kind);
    BrowserFrame f = FrameOf(kind);
    int w = c.Width(), h = c.Height();
    c.Fill(look.border);
    if (f.top == 0) return;  // an app window: all page
    int stripBottom = f.top / 2;
    c.FillRect(Rect{0, 0, w - 1, stripBottom - 1}, look.tabStrip);
    // the active tab, with the page title as a few words and a close cross
    int tabLeft = f.left + 8, tabRight = std::min(tabLeft + 240, w - 60);
    c.FillRect(Rect{tabLeft, 8, tabRight, stripBottom - 1}, look.activeTab);
    c.FillRect(Rect{tabLeft + 10, 16, tabLeft + 25, 31}, look.accent);  // site icon
    DrawWords(c, tabLeft + 32, 21, tabRight - 30, look.ink);
    for (int i = 0; i < 8; ++i) {
        c.SetPixel(tabRight - 18 + i, 20 + i, look.ink);
        c.SetPixel(tabRight - 11 - i, 20 + i, look.ink);
    }
    // window buttons at the top right
    for (int i = 0; i < 3; ++i) c.FillRect(Rect{w - 40 - 46 * i, 14, w - 30 - 46 * i, 15}, look.ink);
    // toolbar: back, forward, reload, then the address bar
    c.FillRect(Rect{0, stripBottom, w - 1, f.top - 1}, look.toolbar);
    // For Chrome the strip ends at 87 / 2 = 43, so mid is 65 and the address bar spans rows
    // 52..78.
    int mid = (stripBottom + f.top) / 2;
    for (int i = 0; i < 3; ++i)
        c.FillRect(Rect{f.left + 12 + 30 * i, mid - 6, f.left + 24 + 30 * i, mid + 6}, look.ink);
    // The lower limit keeps the right edge beyond the left one in a narrow window.
    Rect bar{f.left + 110, mid - 13, std::max(f.left + 111, w - f.right - 60), mid + 13};
    c.FillRect(bar, look.addressEdge);
    c.FillRect(Rect{bar.left + 1, bar.top + 1, bar.right - 1, bar.bottom - 1}, look.addressBar);
    DrawWords(c, bar.left + 16, mid - 2, std::min(bar.right - 16, bar.left + 330), look.ink);
    // IE's status bar below the page
    if (kind == BrowserKind::kInternetExplorer && f.bottom > 8)
        DrawWords(c, f.left + 8, h - f.bottom / 2 - 3, std::min(w - f.right, f.left + 200), look.ink);
}

void DrawBars(Bitmap& canvas, const BrowserFrame& frame, int height) {
    if (height <= 0) return;
    const int right = canvas.Width() - frame.right - 1;
    canvas.FillRect(Rect{frame.left, frame.top, right, frame.top + height - 1}, Rgb(0xF1F3F4));
    canvas.FillRect(Rect{frame.left, frame.top + height - 1, right, frame.top + height - 1}, Rgb(0xC8CCD0));
    // A new entry needs 90 pixels before the right edge, so none is drawn cut off. Capping the
    // height at 34 keeps the words near the top of a tall bar.
    for (int x = frame.left + 12; x + 90 < right; x += 110)
        DrawWords(canvas, x, frame.top + std::min(height, 34) / 2 - 3, x + 80, Rgb(0x5F6368));
}

void DrawZoomBubble(Bitmap& page, int zoomPercent) {
    const int w = 280, h = 60;
    // On a page 1000 wide the box covers columns 712..991, leaving eight free at the right.
    const Rect box{page.Width() - w - 8, 4, page.Width() - 9, 4 + h - 1};
    page.FillRect(box, Rgb(0xFFFFFF));
    DrawFrame(page, box.left, box.top, box.right, box.bottom, Rgb(0xBDC1C6));
    // The line grows with the zoom, 50 pixels at 100 % and 60 at 200 %, so different levels can
    // give different pictures.
    DrawWords(page, box.left + 16, box.top + 24, box.left + 56 + zoomPercent / 10, Rgb(0x202124));
}

}  // namespace tk::simdesk
