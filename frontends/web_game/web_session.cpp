/*
 * Joins a page's clock, pointer and frames to a simulated game and reports what happens as console
 * lines. Time enters through CatchUp, which Pointer also calls, and moves the game on. Frame
 * paints when the look has changed, then compares screen and truth with those last shown to decide
 * which lines to write.
 */
#include "frontends/web_game/web_session.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "sim/game/lotto_truth.h"
#include "core/reading_json.h"

namespace tk::webgame {
namespace {
// Longer waits (a hidden page, a slow frame) reach the game in steps of
// this size, as a steadily painted page would give them.
constexpr int kLongestStepMs = 100;

std::string Stamp(const char* what, int64_t wall) { return std::string("tk ") + what + " t=" + std::to_string(wall); }
}  // namespace

// The sink is called at once, so it must be callable when the session is made.
WebSession::WebSession(uint32_t seed, double mono, int64_t wall, LineSink sink)
    : game_(seed), sink_(std::move(sink)), gameTime_(mono) {
    Line(Stamp("ready", wall) + " seed=" + std::to_string(seed));
}

void WebSession::CatchUp(double mono) {
    // Passes on whole milliseconds and leaves the fraction for later: from 1000.0 to 1016.7 the
    // game moves 16, and the 0.7 counts next time. A clock that stands still or runs back changes
    // nothing.
    double whole = std::floor(mono - gameTime_);
    if (whole < 1) return;
    gameTime_ += whole;
    for (double left = whole; left > 0; left -= kLongestStepMs)
        game_.Advance(int(std::min<double>(left, kLongestStepMs)));
}

void WebSession::Pointer(PointerKind kind, Point at, double mono, int64_t wall) {
    // Brings the game up to the event's time first, so the pointer meets the state of that moment.
    CatchUp(mono);
    switch (kind) {
        case PointerKind::kMove: game_.SetPointer(at); break;
        case PointerKind::kLeave: game_.SetPointer(Point{-1, -1}); break;
        case PointerKind::kDown: pressedAt_ = at; break;
        case PointerKind::kUp:
            // A negative x means no press is pending, so a release whose press began elsewhere
            // makes no click.
            if (pressedAt_.x < 0) break;
            pressedAt_ = Point{-1, -1};
            game_.Click(at);
            ReportClicks(wall);
            break;
    }
}

void WebSession::ReportClicks(int64_t wall) {
    for (const simgame::ClickRecord& c : game_.Clicks())
        Line(Stamp("press", wall) + " x=" + std::to_string(c.at.x) + " y=" + std::to_string(c.at.y) +
                 " hit=" + (c.hit == simgame::ClickHit::kNothing ? "none" : simgame::HitName(c.hit)) +
                 " screen=" + simgame::ScreenName(c.screen));
    // Without this the same clicks would be written again after the next release.
    game_.ForgetClicks();
}

bool WebSession::Frame(int64_t wall) {
    // Zoom is part of the key because it changes the truth even when the game looks the same.
    std::string key = game_.VisualKey() + "|" + std::to_string(zoom_);
    if (shownAny_ && key == lookKey_) return false;
    lookKey_ = std::move(key);
    // A browser shows the page as painted: no colour noise.
    Bitmap page = painter_.Paint(game_, uint32_t(game_.Now()), 0, &digits_);
    rgba_.resize(size_t(page.Width()) * page.Height() * 4);
    uint8_t* out = rgba_.data();
    for (int y = 0; y < page.Height(); ++y) {
        const uint8_t* row = page.Row(y);
        for (int x = 0; x < page.Width(); ++x, out += 4) {
            // The bitmap holds three bytes a pixel with red last; the page wants red first and an
            // opaque alpha.
            out[0] = row[3 * x + 2];
            out[1] = row[3 * x + 1];
            out[2] = row[3 * x];
            out[3] = 255;
        }
    }

    simgame::ShotConditions at{Point{0, 0}, true, zoom_};
    std::string truth = ReadingJson(simgame::TruthOf(game_, at));
    if (!truth.empty() && truth.back() == '\n') truth.pop_back();
    bool newScreen = !shownAny_ || game_.Screen() != shownScreen_;
    if (newScreen) {
        Line(Stamp("screen", wall) + " name=" + simgame::ScreenName(game_.Screen()) + " truth=" + truth);
        // Counted on entering the screen, so later frames of the same game over add nothing.
        if (game_.Screen() == simgame::LottoScreen::kGameOver)
            Line(Stamp("gameover", wall) + " n=" + std::to_string(++gameOvers_));
    } else if (truth != shownTruth_) {
        Line(Stamp("truth", wall) + " truth=" + truth);
    }
    shownAny_ = true;
    shownScreen_ = game_.Screen();
    shownTruth_ = std::move(truth);
    return true;
}

}  // namespace tk::webgame
