// The simulated game as the simulated desktop shows it in Chrome, kept on
// a simulated desktop of its own that nobody sees: the game, the browser
// that zooms and sizes its page, and the glue that paints the page and
// passes the pointer to the game are the simulated desktop's own. The real
// windows only show its pictures and feed it real time and real input.
#pragma once

#include <cstdint>
#include <string>

#include "core/bitmap.h"
#include "frontends/game_window/options.h"
#include "frontends/game_window/run_log.h"
#include "platform/sim/sim_platform.h"
#include "sim/desktop/browser.h"
#include "sim/desktop/game_in_browser.h"
#include "sim/game/lotto_game.h"

namespace tk::gamewindow {

class GameHost {
public:
    // log must outlive this; it hears of presses, screens, zoom and size.
    GameHost(const Options& options, RunLog& log);

    // The browser window's title ("<page> - Google Chrome").
    const std::string& Title() const { return title_; }
    // Chrome's frame around the page area.
    static simdesk::BrowserFrame Frame();

    // Lets the game's clock run on by ms milliseconds.
    void Advance(uint32_t ms);
    // Whether the page would look different from the last Page().
    bool LookChanged() const;
    // The page area's picture, at the browser's zoom.
    const Bitmap& Page();

    // The pointer over the page area, in its pixels: moves, primary-button
    // presses and releases (a press and a release make a click of the game).
    void PointerMove(Point at);
    void PointerLeft();
    void PrimaryButton(Point at, bool down);

    // Ctrl+0, through the browser's own key handling.
    void ResetZoom();
    // Ctrl+plus (+1) and Ctrl+minus (-1): the next of Chrome's zoom steps,
    // through the browser's own key handling.
    void StepZoom(int direction);
    int Zoom() const { return browser_.Zoom(); }

    void SetPageSize(int width, int height);
    int PageWidth() const { return browser_.PageWidth(); }
    int PageHeight() const { return browser_.PageHeight(); }

private:
    void ZoomKey(int virtualKey);
    sim::SimMouseEvent PageEvent(sim::SimMouseEvent::Kind kind, Point at) const;
    void SendToPage(const sim::SimMouseEvent& event);
    // Logs the clicks the game recorded and any change of screen or zoom.
    void Report();
    std::string LookKey() const;

    RunLog& log_;
    sim::SimPlatform desk_;
    simdesk::SimBrowser browser_;
    simgame::LottoGame game_;
    simdesk::GameInBrowser shown_;
    simgame::LottoScreen screen_;
    int zoom_;
    std::string title_;
    Bitmap page_;
    std::string pageKey_;
};

}  // namespace tk::gamewindow
