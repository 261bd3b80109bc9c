// The simulated game living in a simulated browser window: the browser
// paints the page from the game's state (letting the game's time catch up
// with the desktop's clock first), the pointer over the page lights the
// buttons under it, and a primary-button press and release on the page is
// a click of the game.
#pragma once

#include <cstdint>
#include <string>

#include "platform/sim/sim_platform.h"
#include "sim/desktop/browser.h"
#include "sim/game/lotto_game.h"
#include "sim/game/lotto_painter.h"

namespace tk::simdesk {

class GameInBrowser {
public:
    // browser and game must outlive this. Each new look of the page gets
    // its own noise, following from noiseSeed; while nothing on the page
    // changes, the same picture is shown again, as a screen would.
    GameInBrowser(sim::SimPlatform& desktop, SimBrowser& browser, simgame::LottoGame& game,
                  uint32_t noiseSeed);
    ~GameInBrowser();
    GameInBrowser(const GameInBrowser&) = delete;
    GameInBrowser& operator=(const GameInBrowser&) = delete;

    // Moves the game's time up to the desktop's clock.
    void CatchUp();

private:
    sim::SimPlatform& desktop_;
    SimBrowser& browser_;
    simgame::LottoGame& game_;
    simgame::LottoPainter painter_;
    uint32_t noiseSeed_;
    uint64_t gameTime_;
    Point pressedAt_{-1, -1};
    // The page as last painted, and the game's look it shows.
    Bitmap shown_;
    std::string shownKey_;
    std::string key_;  // the key of the moment being painted
    uint64_t paints_ = 0;  // how many times shown_ was painted
};

}  // namespace tk::simdesk
