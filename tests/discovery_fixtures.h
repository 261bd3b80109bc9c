// A simulated desktop with one browser window whose page shows reference
// pictures at chosen places, and a GameScreen looking at it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/context.h"
#include "game/game_screen.h"
#include "imaging/capture.h"
#include "sim/desktop/browser.h"

namespace tk::test {

// A picture shown on the page, its centre at `centre` in window
// coordinates; right-anchored pictures keep centre.x pixels between their
// centre and the page's right edge when the window is resized.
struct Shown {
    int picture;
    Point centre;
    bool rightAnchored = false;
};

class DiscoveryDesk {
public:
    explicit DiscoveryDesk(simdesk::BrowserKind kind = simdesk::BrowserKind::kChrome, int pageWidth = 848,
                           int pageHeight = 600, Point at = {60, 40})
        : browser(desk, kind, simdesk::OuterRectForPage(kind, at.x, at.y, pageWidth, pageHeight)) {
        browser.SetPagePainter([this](Bitmap& page) { Paint(page); });
    }

    // Window coordinates of a page pixel.
    Point OnWindow(int pageX, int pageY) const {
        Point o = browser.PageOrigin();
        return {o.x + pageX, o.y + pageY};
    }
    // Window width and height (right - left, bottom - top).
    int Width() { return Outer().right - Outer().left; }
    int Height() { return Outer().bottom - Outer().top; }
    Rect Outer() {
        Rect r;
        desk.GetWindowRect(browser.Window(), r);
        return r;
    }
    // The home icon where the site's side bar shows it: 20 pixels from the
    // page's right edge, 100 pixels below the window's top.
    static Shown HomeIcon() { return Shown{988, {20, 100}, true}; }

    sim::SimPlatform desk{1280, 1024};
    simdesk::SimBrowser browser;
    std::vector<Shown> shown;
    Context ctx{desk};
    GameScreen screen{ctx.ScreenDeps()};

private:
    void Paint(Bitmap& page) {
        Point o = browser.PageOrigin();
        for (const Shown& s : shown) {
            Bitmap pic;
            ASSERT_TRUE(LoadResourceBitmap(s.picture, pic));
            int cx = s.rightAnchored ? page.Width() - s.centre.x : s.centre.x - o.x;
            int left = cx - pic.Width() / 2, top = s.centre.y - o.y - pic.Height() / 2;
            for (int y = 0; y < pic.Height(); ++y)
                for (int x = 0; x < pic.Width(); ++x)
                    if (page.InBounds(left + x, top + y))
                        page.SetPixel(left + x, top + y, pic.Pixel(x, y));
        }
    }
};

}  // namespace tk::test
