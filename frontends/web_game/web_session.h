// The simulated game hosted by a web page: the page's clock and pointer go
// in, frames and the digits to print over them come out, and every press,
// change of screen or truth and game over becomes one console line.
//
// The lines (t is the wall clock in milliseconds since the epoch; the
// truth is the tool's truth JSON in page coordinates):
//   tk ready t=T seed=S
//   tk press t=T x=X y=Y hit=HIT screen=SCREEN
//   tk screen t=T name=SCREEN truth=JSON
//   tk truth t=T truth=JSON          (the same screen, a new truth)
//   tk gameover t=T n=N
// Screens and truths are stamped when the frame that shows them is made.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/types.h"
#include "sim/game/game_digits.h"
#include "sim/game/lotto_game.h"
#include "sim/game/lotto_painter.h"

namespace tk::webgame {

enum class PointerKind { kMove, kLeave, kDown, kUp };

class WebSession {
public:
    using LineSink = std::function<void(const std::string&)>;

    // mono is the page's monotonic clock in milliseconds, the game's time
    // from here on; wall stamps the lines.
    WebSession(uint32_t seed, double mono, int64_t wall, LineSink sink);

    // Lets the game's clock run on to mono.
    void CatchUp(double mono);
    // The pointer over the page, in its pixels: a primary-button press and
    // release make a click of the game where the release lands.
    void Pointer(PointerKind kind, Point at, double mono, int64_t wall);
    // The browser's zoom: at any other than 100 % the truth has no game.
    void SetZoom(int percent) { zoom_ = percent; }

    // Makes a new frame when the page's look changed since the last one;
    // false when the last one still holds.
    bool Frame(int64_t wall);
    // The last frame: RGBA, rows from the top, without its digits.
    const std::vector<uint8_t>& Rgba() const { return rgba_; }
    const std::vector<simgame::PrintedDigit>& Digits() const { return digits_; }

    const simgame::LottoGame& Game() const { return game_; }

private:
    void Line(const std::string& text) { sink_(text); }
    void ReportClicks(int64_t wall);

    simgame::LottoGame game_;
    simgame::LottoPainter painter_;
    LineSink sink_;
    double gameTime_;
    Point pressedAt_{-1, -1};
    int zoom_ = 100;
    std::string lookKey_;
    std::vector<uint8_t> rgba_;
    std::vector<simgame::PrintedDigit> digits_;
    bool shownAny_ = false;
    simgame::LottoScreen shownScreen_ = simgame::LottoScreen::kIntro;
    std::string shownTruth_;
    int gameOvers_ = 0;
};

}  // namespace tk::webgame
