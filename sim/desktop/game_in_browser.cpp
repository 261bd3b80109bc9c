/*
 * Ties game and browser together through three callbacks that first bring the game up to the
 * desktop's clock. The paint and version callbacks compare the game's visual key with that of the
 * kept picture, so an unchanged look is pasted again instead of repainted.
 */
#include "sim/desktop/game_in_browser.h"

#include "sim/game/lotto_layout.h"
#include "sim/game/paint_tools.h"

namespace tk::simdesk {

GameInBrowser::GameInBrowser(sim::SimPlatform& desktop, SimBrowser& browser, simgame::LottoGame& game,
                             uint32_t noiseSeed)
    : desktop_(desktop), browser_(browser), game_(game), noiseSeed_(noiseSeed), gameTime_(desktop.Now()) {
    browser_.SetPagePainter([this](Bitmap& page) {
        CatchUp();
        game_.VisualKey(key_);
        if (shown_.Empty() || key_ != shownKey_) {
            painter_.PaintInto(shown_, game_, noiseSeed_++);
            // Swapping keeps both string buffers for reuse; VisualKey clears key_ before refilling
            // it.
            shownKey_.swap(key_);
            ++paints_;
        }
        simgame::Paste(page, shown_, 0, 0);
    }, simgame::kPageWidth, simgame::kPageHeight);
    // The page changes when the game's look does; the next paint shows it.
    browser_.SetPageVersion([this] {
        CatchUp();
        game_.VisualKey(key_);
        // With 4 paints made, a changed look reports 5, and still 5 once painted, so painting
        // itself causes no further change.
        return shown_.Empty() || key_ != shownKey_ ? paints_ + 1 : paints_;
    });
    browser_.SetPageMouse([this](const sim::SimMouseEvent& e) {
        CatchUp();
        if (e.kind == sim::SimMouseEvent::kMove) game_.SetPointer(e.at);
        if (e.button != 0) return;
        if (e.kind == sim::SimMouseEvent::kDown) pressedAt_ = e.at;
        if (e.kind == sim::SimMouseEvent::kUp && pressedAt_.x >= 0) {
            game_.Click(e.at);
            pressedAt_ = Point{-1, -1};
        }
    });
}

GameInBrowser::~GameInBrowser() {
    // The callbacks capture this, so they are removed before the object goes.
    browser_.SetPagePainter(nullptr);
    browser_.SetPageVersion(nullptr);
    browser_.SetPageMouse(nullptr);
}

void GameInBrowser::CatchUp() {
    uint64_t now = desktop_.Now();
    if (now > gameTime_) game_.Advance(int(now - gameTime_));
    gameTime_ = now;
}

}  // namespace tk::simdesk
