/*
 * Runs a browser window on the simulated desktop, keeping its layout, zoom and page picture in
 * step. The constructor hangs paint, key, mouse, size and close callbacks on the windows, and
 * delayed effects are queued with desktop_.At. Changes of zoom or bars raise version_, which
 * reaches the desktop through paintVersion; PaintPage notes the scale and bubble it used, so
 * PictureVersion can spot a change that no setter announced. The page area is worked out from the
 * window size, the frame and barsHeight_ whenever it is asked for, so Layout has to follow a
 * change of size or bars.
 */
#include "sim/desktop/browser.h"

#include <algorithm>
#include <cmath>

#include "imaging/bilinear_scale.h"
#include "sim/desktop/browser_frame.h"
#include "sim/game/paint_tools.h"

namespace tk::simdesk {

BrowserFrame FrameOf(BrowserKind kind) {
    switch (kind) {
        case BrowserKind::kChrome: return {8, 87, 8, 8};
        case BrowserKind::kFirefox: return {8, 94, 8, 8};
        case BrowserKind::kChromiumApp: return {0, 0, 0, 0};
        case BrowserKind::kChromiumWindow: return {0, 87, 0, 0};
        case BrowserKind::kInternetExplorer:
        default: return {8, 70, 8, 30};
    }
}

// Bars are not counted, so one added later takes its height from the page. An 800 x 600 page in
// Internet Explorer at (100, 50) gives right = 100 + 8 + 800 + 8 = 916 and bottom = 50 + 70 + 600
// + 30 = 750.
Rect OuterRectForPage(BrowserKind kind, int x, int y, int pageWidth, int pageHeight) {
    BrowserFrame f = FrameOf(kind);
    return Rect{x, y, x + f.left + pageWidth + f.right, y + f.top + pageHeight + f.bottom};
}

ZoomFamily ZoomFamilyOf(BrowserKind kind) {
    switch (kind) {
        case BrowserKind::kFirefox: return ZoomFamily::kFirefox;
        case BrowserKind::kInternetExplorer: return ZoomFamily::kNoSteps;
        default: return ZoomFamily::kChromium;
    }
}

const char* BrowserClassName(BrowserKind kind) {
    switch (kind) {
        case BrowserKind::kChrome: return "Chrome_WidgetWin_1";
        case BrowserKind::kFirefox: return "MozillaWindowClass";
        case BrowserKind::kChromiumApp:
        case BrowserKind::kChromiumWindow: return "Chromium";
        case BrowserKind::kInternetExplorer:
        default: return "IEFrame";
    }
}

namespace {

const char* NameOf(BrowserKind kind) {
    switch (kind) {
        case BrowserKind::kChrome: return "Google Chrome";
        case BrowserKind::kFirefox: return "Mozilla Firefox";
        case BrowserKind::kChromiumApp:
        case BrowserKind::kChromiumWindow: return "Chromium";
        case BrowserKind::kInternetExplorer:
        default: return "Internet Explorer";
    }
}
}  // namespace

SimBrowser::SimBrowser(sim::SimPlatform& desktop, BrowserKind kind, const Rect& outer,
                       const std::string& pageTitle)
    : desktop_(desktop), kind_(kind) {
    sim::SimWindowSpec spec;
    spec.className = BrowserClassName(kind);
    spec.title = kind == BrowserKind::kChromiumApp ? pageTitle : pageTitle + " - " + NameOf(kind);
    spec.rect = outer;
    window_ = desktop_.NewWindow(spec);
    pageWindow_ = window_;
    // Each call makes a child of the current pageWindow_ and then puts the child in its place, so
    // calls nest the windows and pageWindow_ ends as the innermost. With no call it stays the
    // top-level window, which the tests against window_ below rely on.
    auto child = [&](const char* className) {
        sim::SimWindowSpec c;
        c.className = className;
        c.parent = pageWindow_;
        c.style = kStyleVisible | kStyleChild;
        c.rect = outer;  // placed by Layout
        pageWindow_ = desktop_.NewWindow(c);
        chain_.push_back(pageWindow_);
    };
    if (kind == BrowserKind::kChrome) child("Chrome_RenderWidgetHostHWND");
    if (kind == BrowserKind::kInternetExplorer)
        for (const char* c : {"Frame Tab", "TabWindowClass", "Shell DocObject View",
                              "Internet Explorer_Server"})
            child(c);

    sim::SimWindow* top = desktop_.Window(window_);
    top->paint = [this](Bitmap& canvas) {
        // The drawn frame is kept and rebuilt when the canvas size or the bars differ from last
        // time; other paints just copy it.
        if (frame_.Width() != canvas.Width() || frame_.Height() != canvas.Height() || frameBars_ != barsHeight_) {
            frame_ = Bitmap(canvas.Width(), canvas.Height());
            DrawBrowserFrame(frame_, kind_);
            frameBars_ = barsHeight_;
            DrawBars(frame_, FrameOf(kind_), barsHeight_);
        }
        canvas = frame_;
        if (pageWindow_ == window_) PaintPage(canvas, PageOrigin().x, PageOrigin().y);
    };
    top->paintCoversAll = true;
    // Around a page child the window shows the frame and its bars alone.
    if (pageWindow_ != window_) top->paintVersion = [this] { return uint64_t(barsHeight_); };
    else top->paintVersion = [this] { return PictureVersion(); };
    top->onKey = [this](const sim::SimKeyEvent& e) { OnKey(e); };
    top->onSize = [this] { Layout(); };
    top->onClose = [this] { open_ = false; };
    sim::SimWindow* page = desktop_.Window(pageWindow_);
    if (pageWindow_ != window_) {
        page->paint = [this](Bitmap& canvas) { PaintPage(canvas, 0, 0); };
        page->paintCoversAll = true;
        page->paintVersion = [this] { return PictureVersion(); };
    }
    page->onMouse = [this](const sim::SimMouseEvent& e) {
        Point at = e.at;
        // A top-level page window reports window coordinates: in Firefox without bars, (20, 100)
        // becomes (12, 6) on the page.
        if (pageWindow_ == window_) at = Point{at.x - PageOrigin().x, at.y - PageOrigin().y};
        OnPageMouse(e, at);
    };
    Layout();
}

SimBrowser::~SimBrowser() {
    // onClose has cleared open_ if the window went earlier, so it is not destroyed a second time.
    if (open_) desktop_.DestroyWindow(window_);
}

Point SimBrowser::PageOrigin() const {
    BrowserFrame f = FrameOf(kind_);
    return Point{f.left, f.top + barsHeight_};
}

int SimBrowser::Zoom() const { return int(std::lround(zoom_ * 100)); }

void SimBrowser::SetZoomFactor(double factor) {
    zoom_ = factor;
    ++version_;
}

// WindowScale is in per cent: zoom 1.25 on a 150 % monitor gives 1.875.
double SimBrowser::Scale() const { return zoom_ * desktop_.WindowScale(window_) / 100.0; }

void SimBrowser::AddBar(int height, uint64_t at) {
    desktop_.At(at, [this, height] {
        // The window may have closed between the request and the moment the bar is due.
        if (!open_) return;
        barsHeight_ += height;
        ++version_;
        Layout();
    });
}

bool SimBrowser::BubbleShown() const {
    return kind_ != BrowserKind::kFirefox && kind_ != BrowserKind::kInternetExplorer &&
           desktop_.Now() < bubbleUntil_;
}

void SimBrowser::ZoomChanged() {
    ++version_;
    // Another change within the second moves bubbleUntil_ on. The earlier action still runs, but
    // it just raises version_, and BubbleShown goes by the new time.
    bubbleUntil_ = desktop_.Now() + 1000;
    // The bubble goes by itself: the page is painted again then.
    desktop_.At(bubbleUntil_, [this] { ++version_; });
}

int SimBrowser::PageWidth() const {
    const sim::SimWindow* w = desktop_.Window(window_);
    BrowserFrame f = FrameOf(kind_);
    return w ? std::max(0, w->Width() - f.left - f.right) : 0;
}

int SimBrowser::PageHeight() const {
    const sim::SimWindow* w = desktop_.Window(window_);
    BrowserFrame f = FrameOf(kind_);
    return w ? std::max(0, w->Height() - f.top - barsHeight_ - f.bottom) : 0;
}

// The page's children cover the page area exactly, each at (0, 0) of its
// parent except the outermost.
void SimBrowser::Layout() {
    Point o = PageOrigin();
    // The outermost child starts at the page origin, below the bars; the inner ones sit at (0, 0)
    // because their positions count from their parent.
    for (size_t i = 0; i < chain_.size(); ++i)
        desktop_.MoveWindow(chain_[i], i == 0 ? o.x : 0, i == 0 ? o.y : 0, PageWidth(), PageHeight());
}

void SimBrowser::PaintPage(Bitmap& canvas, int x, int y) {
    int w = PageWidth(), h = PageHeight();
    if (w <= 0 || h <= 0) return;
    const double scale = Scale();
    const bool oneToOne = std::fabs(scale - 1) < 1e-9;
    // PictureVersion compares against these two values, so they are stored before either way of
    // painting.
    paintedScale_ = scale;
    paintedBubble_ = BubbleShown();
    // The painter takes the page size from the bitmap it is given, so the canvas can be handed
    // over directly only if it matches the page area exactly.
    if (oneToOne && !paintedBubble_ && x == 0 && y == 0 && canvas.Width() == w && canvas.Height() == h) {
        // The page is the whole window: paint straight into it.
        Whiten(canvas);
        if (painter_) painter_(canvas);
        return;
    }
    Bitmap& page = page_;
    page.SetSize(w, h);
    if (painter_ && oneToOne) {
        Whiten(page);
        painter_(page);
    } else {
        page.Fill(Rgb(0xFFFFFF));
        if (painter_) {
            Bitmap& logical = logical_;
            // The painter works at 100 % on a smaller or larger bitmap. Rounding down can leave a
            // gap: w = 1000 at scale 1.5 gives 666, scaled back to 999, and the last column keeps
            // the white filled in above.
            logical.SetSize(std::max(1, int(w / scale)), std::max(1, int(h / scale)));
            Whiten(logical);
            painter_(logical);
            Bitmap shown(std::max(1, int(std::lround(logical.Width() * scale))),
                         std::max(1, int(std::lround(logical.Height() * scale))));
            ScaleBilinear(logical, shown);
            simgame::Paste(page, shown, 0, 0);
        }
    }
    if (paintedBubble_) DrawZoomBubble(page, Zoom());
    for (int row = 0; row < h && y + row < canvas.Height(); ++row) {
        // Rows and columns past the canvas are cut off, as the window can be smaller than frame
        // and page together; a pixel takes three elements of a row.
        int n = std::min(w, canvas.Width() - x);
        if (n > 0) std::copy(page.Row(row), page.Row(row) + 3 * n, canvas.Row(y + row) + 3 * x);
    }
}

void SimBrowser::Whiten(Bitmap& page) const {
    const ColorWord white = Rgb(0xFFFFFF);
    if (!painter_) {
        page.Fill(white);
        return;
    }
    const int w = page.Width(), h = page.Height();
    // The opaque size counts in the painter's pixels, before scaling. For a 1000 x 700 page with
    // 760 x 560 opaque, the fills cover columns 760..999 of rows 0..559, then rows 560..699 in
    // full. The rest keeps its old content until the painter covers it, so a painter that claims
    // too much shows stale pixels.
    const int opaqueRight = std::min(opaqueWidth_, w), opaqueBottom = std::min(opaqueHeight_, h);
    if (opaqueRight <= 0 || opaqueBottom <= 0) {
        page.Fill(white);
        return;
    }
    page.FillRect(Rect{opaqueRight, 0, w - 1, opaqueBottom - 1}, white);
    page.FillRect(Rect{0, opaqueBottom, w - 1, h - 1}, white);
}

uint64_t SimBrowser::PictureVersion() {
    // Catches what no setter reports, such as a move to a monitor with other scaling. The number
    // goes on rising with each call until PaintPage has stored the new values.
    if (Scale() != paintedScale_ || BubbleShown() != paintedBubble_) ++version_;
    // Without a page version nothing tells whether the page changed, so each call gives a new
    // number.
    if (painter_ && !pageVersion_) return ++version_;
    const uint64_t page = pageVersion_ ? pageVersion_() : 0;
    if (page != seenPageVersion_) {
        seenPageVersion_ = page;
        ++version_;
    }
    return version_;
}

void SimBrowser::OnPageMouse(const sim::SimMouseEvent& event, Point at) {
    // Input on the frame or bars of a top-level page window falls outside these bounds and is
    // dropped.
    if (at.x < 0 || at.y < 0 || at.x >= PageWidth() || at.y >= PageHeight() || !pageMouse_) return;
    sim::SimMouseEvent e = event;
    const double scale = Scale();
    // Undoes the scaling: at scale 1.5 the point (300, 90) reaches the handler as (200, 60).
    e.at = Point{int(at.x / scale), int(at.y / scale)};
    pageMouse_(e);
}

void SimBrowser::OnKey(const sim::SimKeyEvent& event) {
    if (!event.down || !event.ctrl) return;
    const int key = event.virtualKey;
    if (zoomLagMs_ == 0) {
        ApplyZoomKey(key);
        return;
    }
    // The key is copied because the event reference may be gone by then; the zoom and its bubble
    // both start at the delayed time.
    desktop_.At(desktop_.Now() + zoomLagMs_, [this, key] {
        if (open_) ApplyZoomKey(key);
    });
}

void SimBrowser::ApplyZoomKey(int key) {
    if (key == kVk0) {
        zoom_ = defaultZoom_;
        // Counted even when the zoom already was the default, and the bubble time starts anew as
        // well.
        ++zoomResets_;
        ZoomChanged();
        return;
    }
    const bool in = key == kVkAdd || key == kVkOemPlus, out = key == kVkSubtract || key == kVkOemMinus;
    const std::span<const double> steps = ZoomStepsOf(ZoomFamilyOf(kind_));
    // Other keys, and browsers without zoom steps, leave before anything is counted.
    if ((!in && !out) || steps.empty()) return;
    zoom_ = NextZoomStep(steps, zoom_, in);
    ++zoomSteps_;
    ZoomChanged();
}

}  // namespace tk::simdesk
