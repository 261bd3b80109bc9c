#include "sim/desktop/browser.h"

#include <algorithm>

#include "sim/desktop/browser_frame.h"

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

Rect OuterRectForPage(BrowserKind kind, int x, int y, int pageWidth, int pageHeight) {
    BrowserFrame f = FrameOf(kind);
    return Rect{x, y, x + f.left + pageWidth + f.right, y + f.top + pageHeight + f.bottom};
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
        if (frame_.Width() != canvas.Width() || frame_.Height() != canvas.Height()) {
            frame_ = Bitmap(canvas.Width(), canvas.Height());
            DrawBrowserFrame(frame_, kind_);
        }
        canvas = frame_;
        if (pageWindow_ == window_) PaintPage(canvas, PageOrigin().x, PageOrigin().y);
    };
    top->paintCoversAll = true;
    // Around a page child the window shows the frame alone.
    if (pageWindow_ != window_) top->paintIsStatic = true;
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
        if (pageWindow_ == window_) at = Point{at.x - PageOrigin().x, at.y - PageOrigin().y};
        OnPageMouse(e, at);
    };
    Layout();
}

SimBrowser::~SimBrowser() {
    if (open_) desktop_.DestroyWindow(window_);
}

Point SimBrowser::PageOrigin() const {
    BrowserFrame f = FrameOf(kind_);
    return Point{f.left, f.top};
}

int SimBrowser::PageWidth() const {
    const sim::SimWindow* w = desktop_.Window(window_);
    BrowserFrame f = FrameOf(kind_);
    return w ? std::max(0, w->Width() - f.left - f.right) : 0;
}

int SimBrowser::PageHeight() const {
    const sim::SimWindow* w = desktop_.Window(window_);
    BrowserFrame f = FrameOf(kind_);
    return w ? std::max(0, w->Height() - f.top - f.bottom) : 0;
}

// The page's children cover the page area exactly, each at (0, 0) of its
// parent except the outermost.
void SimBrowser::Layout() {
    Point o = PageOrigin();
    for (size_t i = 0; i < chain_.size(); ++i)
        desktop_.MoveWindow(chain_[i], i == 0 ? o.x : 0, i == 0 ? o.y : 0, PageWidth(), PageHeight());
}

void SimBrowser::PaintPage(Bitmap& canvas, int x, int y) {
    int w = PageWidth(), h = PageHeight();
    if (w <= 0 || h <= 0) return;
    if (zoom_ == 100 && x == 0 && y == 0 && canvas.Width() == w && canvas.Height() == h) {
        // The page is the whole window: paint straight into it.
        Whiten(canvas);
        if (painter_) painter_(canvas);
        return;
    }
    Bitmap& page = page_;
    page.SetSize(w, h);
    if (painter_ && zoom_ == 100) {
        Whiten(page);
        painter_(page);
    } else {
        page.Fill(Rgb(0xFFFFFF));
        if (painter_) {
            Bitmap& logical = logical_;
            logical.SetSize(std::max(1, w * 100 / zoom_), std::max(1, h * 100 / zoom_));
            Whiten(logical);
            painter_(logical);
            ScaleBilinear(logical, page);
        }
    }
    for (int row = 0; row < h && y + row < canvas.Height(); ++row) {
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
    const int opaqueRight = std::min(opaqueWidth_, w), opaqueBottom = std::min(opaqueHeight_, h);
    if (opaqueRight <= 0 || opaqueBottom <= 0) {
        page.Fill(white);
        return;
    }
    page.FillRect(Rect{opaqueRight, 0, w - 1, opaqueBottom - 1}, white);
    page.FillRect(Rect{0, opaqueBottom, w - 1, h - 1}, white);
}

uint64_t SimBrowser::PictureVersion() {
    if (painter_ && !pageVersion_) return ++version_;
    const uint64_t page = pageVersion_ ? pageVersion_() : 0;
    if (page != seenPageVersion_) {
        seenPageVersion_ = page;
        ++version_;
    }
    return version_;
}

void SimBrowser::OnPageMouse(const sim::SimMouseEvent& event, Point at) {
    if (at.x < 0 || at.y < 0 || at.x >= PageWidth() || at.y >= PageHeight() || !pageMouse_) return;
    sim::SimMouseEvent e = event;
    e.at = Point{at.x * 100 / zoom_, at.y * 100 / zoom_};
    pageMouse_(e);
}

void SimBrowser::OnKey(const sim::SimKeyEvent& event) {
    if (event.down && event.virtualKey == kVk0 && event.ctrl) {
        zoom_ = 100;
        ++zoomResets_;
        ++version_;
    }
}

}  // namespace tk::simdesk
