/*
 * Feeds real time, pointer, zoom and size into the simulated browser and gets back a page picture
 * and log entries. Advance, mouse events and zoom keys all finish in Report, which logs what
 * changed since its last run. The picture is cached with a text key of what it depends on, so
 * callers can ask often whether a redraw is due.
 */
#include "frontends/game_window/game_host.h"

#include <algorithm>

#include "platform/platform_codes.h"

namespace tk::gamewindow {
namespace {

constexpr simdesk::BrowserKind kChrome = simdesk::BrowserKind::kChrome;

}  // namespace

// Members are initialised in their declaration order: browser_ needs desk_, and shown_ needs
// desk_, browser_ and game_, so the declarations must keep that order. screen_ starts as the
// opening screen, which is therefore not logged as a change.
GameHost::GameHost(const Options& options, RunLog& log)
    : log_(log),
      browser_(desk_, kChrome,
               simdesk::OuterRectForPage(kChrome, 0, 0, options.pageWidth, options.pageHeight)),
      game_(options.seed),
      shown_(desk_, browser_, game_, options.seed),
      screen_(game_.Screen()),
      zoom_(options.zoom) {
    desk_.SetPrimaryScale(options.displayScale);
    // The default zoom is passed as a factor, so 125 becomes 1.25, while SetZoom takes the
    // percentage itself.
    browser_.SetDefaultZoom(options.defaultZoom / 100.0);
    browser_.SetZoom(options.zoom);
    title_ = desk_.Window(browser_.Window())->title;
}


simdesk::BrowserFrame GameHost::Frame() { return simdesk::FrameOf(kChrome); }

void GameHost::Advance(uint32_t ms) {
    desk_.RunFor(ms);
    shown_.CatchUp();
    Report();
}

// Whatever alters the picture must show in this key, or the window keeps the old one. At zoom 100
// and 800 by 600 pixels the visual key is followed by "|100|800x600", or "|100+bubble|800x600"
// with the bubble shown.
std::string GameHost::LookKey() const {
    return game_.VisualKey() + "|" + std::to_string(browser_.Zoom()) + (browser_.BubbleShown() ? "+bubble|" : "|") +
           std::to_string(browser_.PageWidth()) + "x" + std::to_string(browser_.PageHeight());
}

bool GameHost::LookChanged() const { return page_.Empty() || LookKey() != pageKey_; }

const Bitmap& GameHost::Page() {
    if (!LookChanged()) return page_;
    Bitmap canvas(std::max(1, PageWidth()), std::max(1, PageHeight()));
    // White is what remains if the page window is gone or has no paint handler.
    canvas.Fill(Rgb(0xFFFFFF));
    sim::SimWindow* page = desk_.Window(browser_.PageWindow());
    if (page && page->paint) page->paint(canvas);
    page_ = std::move(canvas);
    pageKey_ = LookKey();
    return page_;
}

sim::SimMouseEvent GameHost::PageEvent(sim::SimMouseEvent::Kind kind, Point at) const {
    sim::SimMouseEvent e;
    e.kind = kind;
    e.button = 0;
    e.at = at;
    Point origin = browser_.PageOrigin();
    // With the page origin at (8, 120), page point (10, 20) becomes screen point (18, 140).
    e.screen = Point{origin.x + at.x, origin.y + at.y};
    return e;
}

void GameHost::SendToPage(const sim::SimMouseEvent& event) {
    sim::SimWindow* page = desk_.Window(browser_.PageWindow());
    if (page && page->onMouse) page->onMouse(event);
    Report();
}

void GameHost::PointerMove(Point at) { SendToPage(PageEvent(sim::SimMouseEvent::kMove, at)); }

// (-1, -1) is no page pixel. It goes straight to the game, without a mouse event or a Report.
void GameHost::PointerLeft() { game_.SetPointer(Point{-1, -1}); }

void GameHost::PrimaryButton(Point at, bool down) {
    SendToPage(PageEvent(down ? sim::SimMouseEvent::kDown : sim::SimMouseEvent::kUp, at));
}

void GameHost::ZoomKey(int virtualKey) {
    sim::SimWindow* top = desk_.Window(browser_.Window());
    if (top && top->onKey) {
        sim::SimKeyEvent key;
        key.virtualKey = virtualKey;
        key.down = true;
        key.ctrl = true;
        top->onKey(key);
    }
    Report();
}

void GameHost::ResetZoom() { ZoomKey(kVk0); }

void GameHost::StepZoom(int direction) { ZoomKey(direction > 0 ? kVkAdd : kVkSubtract); }

void GameHost::SetPageSize(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    // A repeated size neither moves the window nor adds a log entry.
    if (width == PageWidth() && height == PageHeight()) return;
    simdesk::BrowserFrame f = Frame();
    desk_.MoveWindow(browser_.Window(), 0, 0, f.left + width + f.right, f.top + height + f.bottom);
    log_.Page(PageWidth(), PageHeight());
}

void GameHost::Report() {
    // Clicks are logged before the screen, so a press appears ahead of the change it caused.
    // Forgetting them afterwards keeps the next Report from logging them again.
    for (const simgame::ClickRecord& c : game_.Clicks())
        log_.Press(c.at.x, c.at.y,
                   c.hit == simgame::ClickHit::kNothing ? nullptr : simgame::HitName(c.hit));
    game_.ForgetClicks();
    if (game_.Screen() != screen_) {
        screen_ = game_.Screen();
        log_.Screen(simgame::ScreenName(screen_));
        if (screen_ == simgame::LottoScreen::kGameOver) log_.GameOver();
    }
    if (browser_.Zoom() != zoom_) {
        zoom_ = browser_.Zoom();
        log_.Zoom(zoom_);
    }
}

}  // namespace tk::gamewindow
