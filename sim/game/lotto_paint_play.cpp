// The play screen: drawn balls, the two cards, the goals, the bars.
#include <string>

#include "sim/game/game_digits.h"
#include "sim/game/lotto_layout.h"
#include "sim/game/lotto_paint_parts.h"
#include "sim/game/paint_tools.h"

namespace tk::simgame {

namespace {
constexpr ColorWord kInk = Rgb(0x232223);
constexpr ColorWord kDaub = Rgb(0xEA211F);
constexpr ColorWord kBallInk = Rgb(0xEFEFEF);
constexpr ColorWord kClaimGreen = Rgb(0x01ED00);
constexpr ColorWord kBadgeCream = Rgb(0xFFF3D6);

// A negative x stands for no pointer on the page, so nothing is lit then, whatever the rectangle
// covers.
bool PointerIn(const LottoGame& g, const Rect& r) {
    return g.Pointer().x >= 0 && r.Contains(g.Pointer().x, g.Pointer().y);
}

// Offsets are from the play origin o. The larger, darker round rectangle goes down first, so what
// the second one leaves uncovered shows as the badge's border.
void PaintHeader(PaintJob& job, Point o) {
    Bitmap& p = job.page;
    ColorWord badge = CornerColour(job.pictures, 157);
    FillRoundRect(p, At(o, -40, -30, 92, 28), 10, Mix(badge, Rgb(0x000000), 0.3));
    FillRoundRect(p, At(o, -37, -27, 89, 25), 8, badge);
    Paste(p, job.pictures.Get(157), o.x - 9, o.y - 9);
    DrawWords(p, o.x + 16, o.y - 9, 66, 7, Rgb(0xFFFFFF));
    DrawWords(p, o.x + 16, o.y + 4, 50, 7, Rgb(0xFFE08A));
    // the gold bar's slot; the bar stands in it while draws remain
    FillRoundRect(p, At(o, 140, -3, 159, 31), 5, Rgb(0x0B1E3A));
    // The slot above is painted either way, so with no draws left it stays as an empty dark box.
    // PlayTruth reports position 18 under the same condition, so the two must change together.
    if (job.game.DrawsLeft() > 0) {
        bool lit = PointerIn(job.game, DetectorRect(18, o));
        Paste(p, job.pictures.Get(lit ? 176 : 175), o.x + 145, o.y + 1);
    }
    DrawWords(p, o.x + 116, o.y + 36, 60, 6, Rgb(0x9FC3E8));
}

// Paints the dark tray first, then each ball as a red disc with a smaller black one on it, which
// leaves a red ring of about 1.7 pixels around the number.
void PaintBalls(PaintJob& job, Point o) {
    Bitmap& p = job.page;
    FillRoundRect(p, At(o, 214, -50, 386, 62), 16, Rgb(0x10284A));
    for (int i = 0; i < 6; ++i) {
        Rect r = BallRect(i, o);
        double cx = r.left + 19, cy = r.top + 17.5;
        FillDisc(p, cx, cy, 18.5, Rgb(0xC8463A));
        FillDisc(p, cx, cy, 16.8, Rgb(0x000000));
        const Number& b = job.game.Balls()[i];
        // Adding the value to '0' gives one character, so this holds for values 0 to 9 only: 7
        // gives '7', while 10 would give ':'.
        char ch = b.wild ? '*' : char('0' + b.value);
        DrawGameDigit(p, kBallFont, ch, r, kBallInk, job.rng, job.printed);
    }
}

void PaintDrawsLeft(PaintJob& job, Point o) {
    Bitmap& p = job.page;
    ColorWord purple = CornerColour(job.pictures, 189);
    FillRoundRect(p, At(o, 541, 75, 565, 104), 5, purple);
    // Five draws left is shown by picture 189 and other counts by a drawn digit. PlayTruth sets
    // position 23 for that same count of five. The picture never reaches the printed list, so a
    // host that prints digits gets no entry here at five.
    if (job.game.DrawsLeft() == 5) {
        Paste(p, job.pictures.Get(189), o.x + 546, o.y + 80);
    } else {
        DrawGameDigit(p, kLabelFont, char('0' + job.game.DrawsLeft()), Box(o.x + 546, o.y + 80, 13, 19),
                      Rgb(0xFFFFFF), job.rng, job.printed);
    }
    DrawWords(p, o.x + 488, o.y + 86, 46, 7, Rgb(0xE8E0FF));
}

void PaintCell(PaintJob& job, const Rect& r, const Number& n) {
    Bitmap& p = job.page;
    FillRoundRect(p, r, 5, Rgb(0xB9C4D6));
    FillRoundRect(p, Rect{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, 4, Rgb(0xFFFFFF));
    Point c = CentreOf(r);
    // A daubed cell is left with the red disc alone and returns before its number or wild symbol
    // is drawn. PlayTruth follows the same rule: it gives such a cell as marked, not wild, with
    // number 0.
    if (n.daubed) {
        FillDisc(p, c.x + 0.5, c.y + 0.5, 12.5, kDaub);
        return;
    }
    if (n.wild) DrawWildSymbol(p, r, kInk, job.rng, job.printed);
    else DrawGameDigit(p, kCardFont, char('0' + n.value), r, kInk, job.rng, job.printed);
}

void PaintCards(PaintJob& job, Point o) {
    Bitmap& p = job.page;
    for (int card = 0; card < 2; ++card) {
        // The second panel sits one pixel higher than the first, so its rectangle can't be had by
        // shifting the first one sideways only.
        Rect panel = card == 0 ? At(o, 122, 172, 294, 492) : At(o, 306, 171, 478, 491);
        FillRoundRect(p, panel, 10, Rgb(0xF3E9C6));
        FillRoundRect(p, Rect{panel.left + 3, panel.top + 3, panel.right - 3, panel.bottom - 3}, 8,
                      card == 0 ? Rgb(0xFBE7A1) : Rgb(0xCDE7F7));
    }
    // The cells of both cards share one index from 0 to 35 and go on after the panels, which would
    // otherwise cover them.
    for (int e = 0; e < 36; ++e) PaintCell(job, CellRect(e, o), job.game.Cells()[e]);
}

// Goal g owns goal numbers 2g and 2g + 1, so goal 4 shows numbers 8 and 9. Goals 0 to 2 use a
// panel on the left of the cards and goals 3 to 5 one on the right.
void PaintGoal(PaintJob& job, Point o, int g) {
    Bitmap& p = job.page;
    Rect box = GoalBox(g, o);
    Rect a = GoalNumberBox(2 * g, o), b = GoalNumberBox(2 * g + 1, o);
    Rect panel = g < 3 ? Rect{o.x - 86, a.top - 6, o.x + 80, b.bottom + 6}
                       : Rect{o.x + 530, a.top - 6, o.x + 686, b.bottom + 6};
    // The panel was sized from the two number boxes. It is stretched here where the prize box
    // comes within 6 pixels of its top or bottom edge or passes it, so that box keeps its margin
    // too.
    panel.top = std::min(panel.top, box.top - 6);
    panel.bottom = std::max(panel.bottom, box.bottom + 6);
    FillRoundRect(p, panel, 9, Rgb(0x244E82));
    FillRoundRect(p, Rect{panel.left + 2, panel.top + 2, panel.right - 2, panel.bottom - 2}, 8, Rgb(0x2F5F9A));
    for (int k = 2 * g; k < 2 * g + 2; ++k) {
        Rect f = GoalNumberBox(k, o);
        const Number& n = job.game.GoalNumbers()[k];
        FillRoundRect(p, f, 6, Rgb(0xFFFFFF));
        if (n.daubed) {
            FillDisc(p, f.left + 13.5, f.top + 13.5, 11, kDaub);
        } else {
            // Goal numbers have no wild form here, unlike the card cells.
            DrawGameDigit(p, kCardFont, char('0' + n.value), f, kInk, job.rng, job.printed);
        }
    }
    // the prize box, claimed with a green tick
    FillRoundRect(p, box, 8, Rgb(0xB8860B));
    FillRoundRect(p, Rect{box.left + 3, box.top + 3, box.right - 3, box.bottom - 3}, 6, Rgb(0xE9B53A));
    Point c = CentreOf(box);
    FillDisc(p, c.x, c.y, 15, Rgb(0x8E2BB8));
    DrawWords(p, c.x - 9, c.y - 2, 19, 5, Rgb(0xFFFFFF));
    if (job.game.GoalClaimed(g)) {
        // The tick is two diagonal strokes, repeated at five heights to make it 5 pixels thick.
        // For t = 0 the short one runs down from (c.x - 14, c.y) to (c.x - 5, c.y + 9), and the
        // long one climbs from (c.x - 4, c.y + 9) to (c.x + 15, c.y - 10).
        for (int t = -2; t <= 2; ++t) {
            for (int i = 0; i < 10; ++i) p.SetPixel(c.x - 14 + i, c.y + i + t, kClaimGreen);
            for (int i = 0; i < 20; ++i) p.SetPixel(c.x - 4 + i, c.y + 9 - i + t, kClaimGreen);
        }
    }
}

// Each side is tested on its own, so both badges can be on the page at once, although PlayTruth
// lists a claim point for only one of them. The cream patch starts 5 pixels left of and 4 above
// the picture to frame it.
void PaintBadges(PaintJob& job, Point o) {
    for (int side = 0; side < 2; ++side) {
        if (!job.game.BadgeShown(side)) continue;
        Point at = BadgeTopLeft(side, o);
        FillRoundRect(job.page, Rect{at.x - 5, at.y - 4, at.x + 21, at.y + 20}, 6, kBadgeCream);
        Paste(job.page, job.pictures.Get(side == 0 ? 212 : 213), at.x, at.y);
    }
}

// The bar is painted whatever the game's state, as PlayTruth sets position 17 on the play screen
// without a condition. Only its picture changes, to 223 while the pointer is in detector rectangle
// 17.
void PaintFinishBar(PaintJob& job, Point o) {
    Bitmap& p = job.page;
    Rect bar = Box(o.x + 551, o.y + 509, 110, 30);
    FillRoundRect(p, Rect{bar.left - 2, bar.top - 2, bar.right + 2, bar.bottom + 2}, 9, Rgb(0x7A4A05));
    FillGradient(p, bar, Rgb(0xF6D873), Rgb(0xC98F12));
    bool lit = PointerIn(job.game, DetectorRect(17, o));
    Paste(p, job.pictures.Get(lit ? 223 : 222), o.x + 558, o.y + 512);
    DrawWords(p, bar.left + 26, bar.top + 17, 58, 6, Rgb(0x5A2E00));
}

// Stands in for the cards while they can't be read. An animated draw shows picture 221 and a row
// of black discs; a return from a bonus shows picture 229 instead.
void PaintCover(PaintJob& job, Point o, bool animating) {
    Bitmap& p = job.page;
    Rect cover = CardCover(o);
    FillRoundRect(p, cover, 12, Rgb(0x3D6E9E));
    DrawWords(p, cover.left + 40, cover.top + 40, 280, 12, Rgb(0xD6E6F5));
    DrawWords(p, cover.left + 70, cover.top + 70, 200, 8, Rgb(0xA9C6E4));
    if (animating) {
        FillRoundRect(p, At(o, 438, 240, 469, 270), 6, CornerColour(job.pictures, 221));
        Paste(p, job.pictures.Get(221), o.x + 444, o.y + 246);
        for (int i = 0; i < 5; ++i) FillDisc(p, cover.left + 60 + 55 * i, cover.bottom - 60, 14, Rgb(0x000000));
    } else {
        FillRoundRect(p, At(o, 436, 232, 474, 264), 7, CornerColour(job.pictures, 229));
        Paste(p, job.pictures.Get(229), o.x + 442, o.y + 238);
    }
}

void PaintScore(PaintJob& job, Point o) {
    Bitmap& p = job.page;
    Rect box = At(o, 140, 506, 300, 538);
    FillRoundRect(p, box, 8, Rgb(0x0B1E3A));
    DrawWords(p, box.left + 10, box.top + 13, 40, 7, Rgb(0x9FC3E8));
    std::string s = std::to_string(job.game.Score());
    // Digits are 11 pixels apart, starting 62 from the box's left edge. The ninth starts at 62 +
    // 88 = 150 and still fits the 161-pixel box; a tenth would run over its right edge.
    for (size_t i = 0; i < s.size(); ++i)
        DrawGameDigit(p, kLabelFont, s[i], Box(box.left + 62 + 11 * int(i), box.top + 7, 10, 19),
                      Rgb(0xFFE08A), job.rng, job.printed);
}
}  // namespace

// The gradient has to reach the whole area left of the side bar, because PaintInto does not clear
// the page for this screen. The parts share one random generator for their digits, so a new order
// of calls can move the digits painted from a given seed.
void PaintPlay(PaintJob& job) {
    Point o = kPlayOrigin;
    FillGradient(job.page, Rect{0, 0, kSideBarLeft - 1, kPageHeight - 1}, Rgb(0x1B6FA8), Rgb(0x0E3F73));
    PaintHeader(job, o);
    PaintBalls(job, o);
    PaintDrawsLeft(job, o);
    for (int g = 0; g < 6; ++g) PaintGoal(job, o, g);
    PaintBadges(job, o);
    // The cover replaces the cards rather than lying over them, so hidden cells add nothing to the
    // printed list. If a draw is being animated after a bonus, the animated look wins.
    if (job.game.Animating() || job.game.AfterBonus()) PaintCover(job, o, job.game.Animating());
    else PaintCards(job, o);
    PaintFinishBar(job, o);
    PaintScore(job, o);
}

}  // namespace tk::simgame
