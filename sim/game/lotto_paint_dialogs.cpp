// The game's dialogs, its three pick panels and the wood-tile pyramid.
#include <string>

#include "sim/game/game_digits.h"
#include "sim/game/lotto_layout.h"
#include "sim/game/lotto_paint_parts.h"
#include "sim/game/paint_tools.h"

namespace tk::simgame {

namespace {
constexpr ColorWord kDialogBody = Rgb(0x4B2A7B);

void PaintBackdrop(PaintJob& job, ColorWord top, ColorWord bottom) {
    // Stops one pixel short of kSideBarLeft, so the site's side bar is left untouched.
    FillGradient(job.page, Rect{0, 0, kSideBarLeft - 1, kPageHeight - 1}, top, bottom);
}

// A framed body with the marker in a badge at its top-left.
void PaintBody(PaintJob& job, Point o, const Rect& body, ColorWord fill, int marker) {
    Bitmap& p = job.page;
    FillRoundRect(p, body, 14, Rgb(0xD4A017));
    FillRoundRect(p, Rect{body.left + 3, body.top + 3, body.right - 3, body.bottom - 3}, 12, fill);
    // The badge colour comes from the marker picture itself, so the badge goes with whichever
    // marker is passed in.
    ColorWord badge = CornerColour(job.pictures, marker);
    FillRoundRect(p, At(o, -17, -17, 17, 17), 7, Mix(badge, Rgb(0xD4A017), 0.5));
    FillRoundRect(p, At(o, -14, -14, 14, 14), 6, badge);
    // The origin is the marker's centre, hence the 9 pixels up and left. Other elements are
    // measured from that point, so moving the marker alone would put them all out of place for the
    // reader.
    Paste(p, job.pictures.Get(marker), o.x - 9, o.y - 9);
    DrawWords(p, o.x + 30, o.y - 8, 180, 14, Rgb(0xFFD54A));
}

// Gives every character 20 pixels and centres the run. A three-digit score takes 60, so on the
// dialog's plate it starts 60 pixels in from the left edge.
void PaintNumberPlate(PaintJob& job, const Rect& plate, int value) {
    FillRoundRect(job.page, plate, 8, Rgb(0xFFFFFF));
    std::string s = std::to_string(value);
    int width = 20 * int(s.size());
    int x = plate.left + (plate.Width() - width) / 2;
    for (size_t i = 0; i < s.size(); ++i)
        DrawGameDigit(job.page, kCardFont, s[i], Box(x + 20 * int(i), plate.top + 4, 20, plate.Height() - 8),
                      Rgb(0x232223), job.rng, job.printed);
}

void PaintCoin(Bitmap& p, Point topLeft) {
    // Centred on a 19 x 19 tile, so a coin takes the same top-left corner as the closed tile it
    // replaces.
    FillDisc(p, topLeft.x + 9.5, topLeft.y + 9.5, 10, Rgb(0xB8860B));
    FillDisc(p, topLeft.x + 9.5, topLeft.y + 9.5, 8, Rgb(0xFFD54A));
    p.FillRect(Rect{topLeft.x + 8, topLeft.y + 5, topLeft.x + 11, topLeft.y + 14}, Rgb(0xB8860B));
}

// The pick rows: closed tiles show their picture, opened ones a coin.
void PaintTileRows(PaintJob& job, Point o, bool pyramid) {
    // The two pick screens differ only in picture, slot colour and layout functions; the row and
    // index reach PickTileClosed unchanged, so both must be numbered alike in the layout and in
    // the game.
    int picture = pyramid ? 211 : 217;
    ColorWord slot = pyramid ? Rgb(0x3E2612) : CornerColour(job.pictures, 217);
    for (int r = 0; r < kPickRows; ++r) {
        int n = pyramid ? PyramidRowTiles(r) : TileRowTiles(r);
        for (int i = 0; i < n; ++i) {
            Point at = pyramid ? PyramidTileAt(r, i, o) : BlueTileAt(r, i, o);
            // The slot reaches 6 pixels beyond the 19-pixel tile on each side, 31 in all, and is
            // painted first so that the tile or coin lies on top.
            FillRoundRect(job.page, Box(at.x - 6, at.y - 6, 31, 31), 6, slot);
            if (job.game.PickTileClosed(r, i)) Paste(job.page, job.pictures.Get(picture), at.x, at.y);
            else PaintCoin(job.page, at);
        }
    }
}

void PaintTiles(PaintJob& job, Point o) {
    Bitmap& p = job.page;
    // The medallion's field lies within detector entry 22, which starts at (146, 92) and ends at
    // (206, 152) from the origin; keep it there if the panel is rearranged.
    FillRoundRect(p, At(o, 150, 96, 202, 148), 8, Rgb(0x1F8A8A));
    Paste(p, job.pictures.Get(216), o.x + 166, o.y + 112);
    PaintTileRows(job, o, false);
}

void PaintCharacters(PaintJob& job, Point o) {
    Bitmap& p = job.page;
    const Bitmap& patch = job.pictures.Get(214);
    // The face is filled with the patch's own middle colour, so that the patch pasted on it later
    // blends in.
    ColorWord skin = patch.Pixel(9, 9);
    FillRoundRect(p, At(o, 318, 172, 418, 310), 10, Rgb(0xD4A017));
    FillRoundRect(p, At(o, 322, 176, 414, 306), 8, Rgb(0x6A8FC0));
    FillRoundRect(p, At(o, 340, 196, 396, 270), 22, skin);
    FillRoundRect(p, At(o, 334, 184, 402, 206), 10, Rgb(0x4A2C12));
    FillDisc(p, o.x + 356, o.y + 220, 3, Rgb(0x2A1A10));
    FillDisc(p, o.x + 380, o.y + 220, 3, Rgb(0x2A1A10));
    // Must follow the face fill, which would cover it. Its corner lies inside detector entry 20,
    // the portrait's place.
    Paste(p, patch, o.x + 357, o.y + 226);
    FillRoundRect(p, At(o, 330, 272, 406, 306), 10, Rgb(0xA0304A));
    for (int i = 0; i < kCharacterPanels; ++i) {
        Point at = CharacterPanelAt(i, o);
        // PickedPanel starts at -1, which matches no index, so all four panels then show their
        // closed picture.
        if (job.game.PickedPanel() == i) {
            FillRoundRect(p, Box(at.x, at.y, 43, 41), 5, Rgb(0x2A1E16));
            // Centres the 19-pixel coin in the 43 x 41 panel: (43 - 19) / 2 is 12 and (41 - 19) /
            // 2 is 11.
            PaintCoin(p, Point{at.x + 12, at.y + 11});
        } else {
            Paste(p, job.pictures.Get(215), at.x, at.y);
        }
    }
}

void PaintBoxes(PaintJob& job, Point o) {
    Bitmap& p = job.page;
    static constexpr ColorWord kWrap[kColourBoxes] = {Rgb(0x3A5FCD), Rgb(0x8A4FD0), Rgb(0x1FA0A0),
                                                      Rgb(0xD04F8A), Rgb(0x3A5FCD), Rgb(0x8A4FD0)};
    // Indexed by BoxLook, so the order must follow that enum. The first entry only fills the place
    // of kFree, which takes its colour from kWrap instead.
    static constexpr ColorWord kTaken[] = {0, Rgb(0x77FF53), Rgb(0xFC7F25), Rgb(0xFF64D8)};
    for (int i = 0; i < kColourBoxes; ++i) {
        Rect r = ColourBox(i, o);
        // The lid is wider than the body and overlaps its top three rows, so no gap shows between
        // them; it has to be painted after the body.
        Rect body{r.left + 4, r.top + 14, r.right - 4, r.bottom - 3};
        Rect lid{r.left + 1, r.top + 6, r.right - 1, r.top + 16};
        auto look = job.game.BoxState(i);
        ColorWord wrap = look == LottoGame::BoxLook::kFree ? kWrap[i] : kTaken[int(look)];
        FillRoundRect(p, body, 4, wrap);
        FillRoundRect(p, lid, 3, Mix(wrap, Rgb(0xFFFFFF), 0.15));
        Point c = CentreOf(r);
        // Only a free box has ribbon and bow. A chosen one stays plain, so its settling or taken
        // colour is not broken up.
        if (look == LottoGame::BoxLook::kFree) {
            p.FillRect(Rect{c.x - 3, lid.top, c.x + 3, body.bottom}, Rgb(0xE8C040));
            p.FillRect(Rect{body.left, c.y + 3, body.right, c.y + 8}, Rgb(0xE8C040));
            FillDisc(p, c.x - 7, lid.top - 1, 5, Rgb(0xE8C040));
            FillDisc(p, c.x + 7, lid.top - 1, 5, Rgb(0xE8C040));
        }
    }
    // The mark lies in the gap between the two rows of boxes, from 284 to 300 where the upper row
    // ends by 278 and the lower starts at 308, so it covers no box.
    if (job.game.Settling()) FillRoundRect(p, ColourSettleArea(o), 6, Rgb(0x01ED00));
}
}  // namespace

// Paints back to front: backdrop, body, text lines, the middle art chosen by the screen, then the
// buttons. The game is only read, so the screen and its button list must already agree.
void PaintDialog(PaintJob& job) {
    Point o = kDialogOrigin;
    Bitmap& p = job.page;
    PaintBackdrop(job, Rgb(0x14406A), Rgb(0x0A2440));
    PaintBody(job, o, At(o, -30, -30, 470, 450), kDialogBody, 195);
    DrawWords(p, o.x + 40, o.y + 40, 360, 10, Rgb(0xE8DDF8));
    DrawWords(p, o.x + 40, o.y + 62, 300, 10, Rgb(0xE8DDF8));
    switch (job.game.Screen()) {
        case LottoScreen::kStartDialog:
            for (int i = 0; i < 4; ++i) {
                FillDisc(p, o.x + 120 + 70 * i, o.y + 200, 26, Rgb(0xE8C040));
                FillDisc(p, o.x + 120 + 70 * i, o.y + 200, 19, Rgb(0xFFFFFF));
                // Steps through the digits 2, 4, 6 and 8, each box centred on its disc: the first
                // spans 106 to 134 around 120.
                DrawGameDigit(p, kCardFont, char('2' + 2 * i), At(o, 106 + 70 * i, 185, 134 + 70 * i, 215),
                              Rgb(0x232223), job.rng, job.printed);
            }
            break;
        case LottoScreen::kBonusOffer:
            FillRoundRect(p, At(o, 170, 140, 290, 260), 10, Rgb(0x3A5FCD));
            p.FillRect(At(o, 224, 140, 236, 260), Rgb(0xE8C040));
            p.FillRect(At(o, 170, 194, 290, 206), Rgb(0xE8C040));
            break;
        case LottoScreen::kExtraDrawOffer:
            FillDisc(p, o.x + 230, o.y + 200, 40, Rgb(0xC8463A));
            FillDisc(p, o.x + 230, o.y + 200, 33, Rgb(0x000000));
            DrawGameDigit(p, kBallFont, '1', At(o, 211, 182, 249, 218), Rgb(0xEFEFEF), job.rng, job.printed);
            break;
        // The remaining dialogs, such as bonus result, tally and game over, show the score; a new
        // dialog screen lands here too unless it gets its own case.
        default:
            PaintNumberPlate(job, At(o, 140, 160, 320, 230), job.game.Score());
            break;
    }
    for (int position : job.game.DialogButtons()) {
        // Each position DialogButtons lists needs an entry in kYellow, because the result is used
        // directly. The lit state picks picture and corner together, since the two corners can
        // differ.
        const YellowButton* b = FindYellowButton(position);
        bool lit = job.game.ButtonLit(position);
        Point at = lit ? b->lit : b->normal;
        Paste(p, job.pictures.Get(lit ? b->artLit : b->art), o.x + at.x, o.y + at.y);
    }
}

// Draws the frame and close cross shared by the three pick panels, then hands over to the painter
// for the current one. Any screen other than the tile and character panels is painted as the box
// panel.
void PaintPickPanel(PaintJob& job) {
    Point o = kDialogOrigin;
    Bitmap& p = job.page;
    PaintBackdrop(job, Rgb(0x14406A), Rgb(0x0A2440));
    ColorWord body = job.game.Screen() == LottoScreen::kTilePanel        ? Rgb(0x1D4E5E)
                     : job.game.Screen() == LottoScreen::kCharacterPanel ? Rgb(0x2E1A47)
                                                                         : Rgb(0x5B2C83);
    PaintBody(job, o, At(o, -40, -40, 690, 470), body, 195);
    FillRoundRect(p, At(o, 650, -25, 678, 4), 6, CornerColour(job.pictures, 206));
    // A pointer at (-1, -1) is off the page and lights nothing. The test uses detector entry 6,
    // which is larger than the painted field: it starts at 645 where the field starts at 650, so
    // the cross lights slightly outside it.
    bool lit = job.game.Pointer().x >= 0 && DetectorRect(6, o).Contains(job.game.Pointer().x, job.game.Pointer().y);
    Paste(p, job.pictures.Get(lit ? 207 : 206), o.x + 655, o.y - 20);
    switch (job.game.Screen()) {
        case LottoScreen::kTilePanel: PaintTiles(job, o); break;
        case LottoScreen::kCharacterPanel: PaintCharacters(job, o); break;
        default: PaintBoxes(job, o); break;
    }
}

// Unlike the pick panels, this screen has its own origin and marker and no close cross, but it
// shares the tile rows. Passing another origin to PaintTileRows would part the tiles from the
// marker.
void PaintPyramid(PaintJob& job) {
    Point o = kPyramidOrigin;
    PaintBackdrop(job, Rgb(0x5A3A1E), Rgb(0x2E1C0E));
    PaintBody(job, o, At(o, -30, -30, 600, 470), Rgb(0x6B4423), 210);
    PaintTileRows(job, o, true);
}

}  // namespace tk::simgame
