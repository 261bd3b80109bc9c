/*
 * Turns one game state into one picture of the page. PaintInto sizes the page, seeds a random
 * generator, and hands both to the painter for the current screen through a PaintJob; the side bar
 * and the noise follow. The same generator serves the digits and then the noise, so the same game,
 * seed and settings repeat the same frame.
 */
#include "sim/game/lotto_painter.h"

#include "sim/game/lotto_layout.h"
#include "sim/game/lotto_paint_parts.h"
#include "sim/game/paint_tools.h"

namespace tk::simgame {

// Painters fill the shape under a pasted picture with this colour, so the picture's square outline
// does not show against it.
ColorWord CornerColour(PictureCache& pictures, int id) { return pictures.Get(id).Pixel(0, 0); }

Bitmap LottoPainter::Paint(const LottoGame& game, uint32_t noiseSeed, int noise,
                           std::vector<PrintedDigit>* printed) {
    Bitmap page;
    PaintInto(page, game, noiseSeed, noise, printed);
    return page;
}

void LottoPainter::PaintInto(Bitmap& page, const LottoGame& game, uint32_t noiseSeed, int noise,
                             std::vector<PrintedDigit>* printed) {
    // The play screen paints every pixel (its background, then the side
    // bar), so its page is not cleared first.
    if (game.Screen() == LottoScreen::kPlay) page.SetSize(kPageWidth, kPageHeight);
    else page.Reset(kPageWidth, kPageHeight);
    Random rng(noiseSeed * 747796405u + 2891336453u);
    // A list reused from an earlier frame would otherwise keep that frame's digits.
    if (printed) printed->clear();
    PaintJob job{game, page, pictures_, rng, printed};
    switch (game.Screen()) {
        case LottoScreen::kIntro: PaintIntro(job); break;
        case LottoScreen::kPlay: PaintPlay(job); break;
        case LottoScreen::kPyramid: PaintPyramid(job); break;
        case LottoScreen::kTilePanel:
        case LottoScreen::kCharacterPanel:
        case LottoScreen::kBoxPanel: PaintPickPanel(job); break;
        case LottoScreen::kSiteLoading: PaintSiteLoading(job); break;
        // Left to the test below, since this screen brings its own side bar.
        case LottoScreen::kSiteInterstitial: break;
        default: PaintDialog(job); break;
    }
    if (game.Screen() == LottoScreen::kSiteInterstitial) PaintSiteInterstitial(job);
    else PaintSideBar(job);
    AddNoise(page, noise, rng);
}

}  // namespace tk::simgame
