// A web browser window on the simulated desktop, looking to window
// discovery like the real ones: Chrome ("Chrome_WidgetWin_1" with a
// "Chrome_RenderWidgetHostHWND" child showing the page), Firefox
// ("MozillaWindowClass") and Internet Explorer ("IEFrame", with its chain
// of children down to "Internet Explorer_Server"). A frame (tabs, address
// bar) sits above the page area, which follows the window's size. The page
// itself is painted by whoever hosts it, at the browser's zoom level
// times the display scaling of the monitor the window is on. Keys sent
// to the browser while it is in front: Ctrl+0 goes to the default zoom
// (100 % unless the user chose another), Ctrl with plus or minus (the
// numeric pad's, or the main block's "=" and "-") steps through the
// browser's zoom levels; after each Chrome and Chromium show a zoom
// bubble over the page's top right for a second. Bars (bookmarks, a
// notice) may appear above the page and push it down.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/browser_zoom.h"
#include "platform/sim/sim_platform.h"

namespace tk::simdesk {

// kChromiumApp is Chromium on X11 started with --app: one window of class
// "Chromium", titled by the page alone, whose whole area is the page (no
// frame, no page child). kChromiumWindow is its normal window: the page
// below the tab strip and toolbar, full width, no page child.
enum class BrowserKind { kChrome, kFirefox, kInternetExplorer, kChromiumApp, kChromiumWindow };

// The class name of the browser's top-level window.
const char* BrowserClassName(BrowserKind kind);
// The zoom levels its zoom keys step through.
ZoomFamily ZoomFamilyOf(BrowserKind kind);

// Frame thickness around the page area, in pixels.
struct BrowserFrame {
    int left, top, right, bottom;
};
BrowserFrame FrameOf(BrowserKind kind);
// The outer window rectangle (screen, right/bottom one past) that gives a
// page area of the given size with its top-left window corner at (x, y).
Rect OuterRectForPage(BrowserKind kind, int x, int y, int pageWidth, int pageHeight);

class SimBrowser {
public:
    // Paints the page at 100 %: the canvas has the page's size divided by
    // the zoom, and the browser scales the result into the page area.
    using PagePainter = std::function<void(Bitmap& page)>;
    // While this gives the same number, the painter paints the same page
    // (for the same size); it is asked just before the page would be
    // painted. A page without one is painted afresh every time.
    using PageVersion = std::function<uint64_t()>;
    // Mouse input that landed on the page, in the painter's coordinates.
    using PageMouse = std::function<void(const sim::SimMouseEvent& event)>;

    // Opens the window (on top, not in front) with the given outer
    // rectangle; the title reads "<pageTitle> - <browser name>".
    SimBrowser(sim::SimPlatform& desktop, BrowserKind kind, const Rect& outer,
               const std::string& pageTitle = "Lottso! Express - Pogo.com");
    ~SimBrowser();  // closes the window if it is still open
    SimBrowser(const SimBrowser&) = delete;
    SimBrowser& operator=(const SimBrowser&) = delete;

    BrowserKind Kind() const { return kind_; }
    WindowId Window() const { return window_; }
    // The window whose area is the page: Chrome's and IE's innermost child,
    // Firefox's top-level window.
    WindowId PageWindow() const { return pageWindow_; }
    bool IsOpen() const { return open_; }
    // The page area's top-left corner in window coordinates and its size.
    Point PageOrigin() const;
    int PageWidth() const;
    int PageHeight() const;

    // The page zoom, in whole per cent and as a factor (2/3 is 67 %).
    int Zoom() const;
    double ZoomFactor() const { return zoom_; }
    void SetZoom(int percent) { SetZoomFactor(percent / 100.0); }
    void SetZoomFactor(double factor);
    // Where Ctrl+0 takes the zoom (1: 100 %).
    void SetDefaultZoom(double factor) { defaultZoom_ = factor; }
    // A busy browser: each zoom key takes effect this long after it came
    // (0: at once).
    void SetZoomLag(uint32_t ms) { zoomLagMs_ = ms; }
    // How many times Ctrl+0 reached the browser, and Ctrl with plus or minus.
    int ZoomResets() const { return zoomResets_; }
    int ZoomSteps() const { return zoomSteps_; }
    // Screen pixels per page pixel: the zoom times the display scaling of
    // the monitor under the window's centre.
    double Scale() const;
    // A bar of this height appears above the page at the virtual time
    // (now, if it has passed), pushing the page down.
    void AddBar(int height, uint64_t at);
    int BarsHeight() const { return barsHeight_; }
    // The zoom bubble shows now (Chrome and Chromium, a second after a change).
    bool BubbleShown() const;

    // A painter that paints every pixel of the page's top-left part of
    // opaqueWidth x opaqueHeight has only the rest of the page whitened
    // under it.
    void SetPagePainter(PagePainter painter, int opaqueWidth = 0, int opaqueHeight = 0) {
        painter_ = std::move(painter);
        opaqueWidth_ = opaqueWidth;
        opaqueHeight_ = opaqueHeight;
        ++version_;
    }
    void SetPageVersion(PageVersion version) {
        pageVersion_ = std::move(version);
        ++version_;
    }
    void SetPageMouse(PageMouse handler) { pageMouse_ = std::move(handler); }

private:
    void Layout();
    void PaintPage(Bitmap& canvas, int x, int y);
    // Makes the page white where the painter may leave it.
    void Whiten(Bitmap& page) const;
    // The number the windows showing the page give the desktop: it
    // changes with the zoom, the painter and the page's own version.
    uint64_t PictureVersion();
    void OnPageMouse(const sim::SimMouseEvent& event, Point pageAt);
    void OnKey(const sim::SimKeyEvent& event);
    void ApplyZoomKey(int key);

    void ZoomChanged();

    sim::SimPlatform& desktop_;
    BrowserKind kind_;
    WindowId window_ = kNoWindow;
    WindowId pageWindow_ = kNoWindow;
    std::vector<WindowId> chain_;  // IE's children, outermost first
    bool open_ = true;
    double zoom_ = 1;
    double defaultZoom_ = 1;
    int zoomResets_ = 0;
    int zoomSteps_ = 0;
    uint32_t zoomLagMs_ = 0;
    uint64_t bubbleUntil_ = 0;
    int barsHeight_ = 0;
    // What the page was last painted at: a change of scale or of the
    // bubble is a new picture.
    double paintedScale_ = 1;
    bool paintedBubble_ = false;
    Bitmap frame_;  // the frame as last drawn, redrawn when the size or the bars change
    int frameBars_ = 0;
    Bitmap page_, logical_;  // the page's pictures, reused from paint to paint
    PagePainter painter_;
    int opaqueWidth_ = 0, opaqueHeight_ = 0;
    PageVersion pageVersion_;
    uint64_t version_ = 0;
    uint64_t seenPageVersion_ = 0;
    PageMouse pageMouse_;
};

}  // namespace tk::simdesk
