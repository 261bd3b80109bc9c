/*
 * Works out from the game's state what a reader should find in its painted frame. TruthOf fixes
 * the kind and the origin, lets PickScreenTruth or PlayTruth fill in the marks and lists in page
 * coordinates, and at the end shifts the lot into window coordinates. The conditions here mirror
 * those of the painting code, so a change to what a screen shows usually needs a change here too.
 * NextClick relies on the order of the board records: six balls, then the cells.
 */
#include "sim/game/lotto_truth.h"

#include "sim/game/lotto_layout.h"

namespace tk::simgame {

namespace {
Point Add(Point p, Point d) { return Point{p.x + d.x, p.y + d.y}; }
Point TileCentre(Point topLeft) { return FoundPoint(topLeft, 19, 19); }

void PickScreenTruth(const LottoGame& game, Point o, GameTruth& t) {
    switch (game.Screen()) {
        case LottoScreen::kPyramid:
        case LottoScreen::kTilePanel: {
            bool pyramid = game.Screen() == LottoScreen::kPyramid;
            auto& list = pyramid ? t.pickList : t.colorPickList;
            // Stops after the first row with a closed tile, so the list never mixes rows. With row
            // 0 fully opened and two tiles closed in row 1, it holds just those two.
            for (int r = 0; r < kPickRows && list.empty(); ++r) {
                int n = pyramid ? PyramidRowTiles(r) : TileRowTiles(r);
                for (int i = 0; i < n; ++i)
                    if (game.PickTileClosed(r, i))
                        list.push_back(TileCentre(pyramid ? PyramidTileAt(r, i, o) : BlueTileAt(r, i, o)));
            }
            if (!pyramid) {
                t.state[6] = t.state[22] = 'X';
                // Position 6 stays set only when no closed tile is left. NextClick looks at
                // positions 0 to 16 before the pick lists, so leaving it set would make it pass
                // over the tiles.
                if (!list.empty()) t.state[6] = '.';
            }
            break;
        }
        case LottoScreen::kCharacterPanel:
            t.state[20] = 'X';
            for (int i = 0; i < kCharacterPanels; ++i)
                if (game.PickedPanel() != i) t.colorPickList.push_back(FoundPoint(CharacterPanelAt(i, o), 43, 41));
            break;
        case LottoScreen::kBoxPanel:
            // While a choice settles there is nothing to pick, so position 6 is given in place of
            // a list.
            if (game.Settling()) {
                t.state[6] = 'X';
                break;
            }
            for (int i = 0; i < kColourBoxes; ++i)
                if (game.BoxState(i) == LottoGame::BoxLook::kFree) t.colorPickList.push_back(CentreOf(ColourBox(i, o)));
            break;
        default:
            break;
    }
}

void PlayTruth(const LottoGame& game, Point o, GameTruth& t) {
    // Matches the test in PaintPlay that swaps the cards for the cover.
    bool covered = game.Animating() || game.AfterBonus();
    if (game.AfterBonus()) t.state[2] = 'X';
    if (game.DrawsLeft() > 0) t.state[18] = 'X';
    if (game.DrawsLeft() == 5) t.state[23] = 'X';
    if (game.Animating()) t.state[21] = 'X';
    t.state[17] = 'X';
    for (int i = 0; i < 6; ++i) {
        const Number& b = game.Balls()[i];
        Rect r = BallRect(i, o);
        mainType m;
        m.wild = b.wild;
        m.number = b.wild ? 0 : b.value;
        m.x = r.left + 5;
        m.y = r.top + 5;
        t.board.push_back(m);
    }
    for (int e = 0; e < 36; ++e) {
        const Number& n = game.Cells()[e];
        Point c = CentreOf(CellRect(e, o));
        mainType m;
        m.onBoard = true;
        m.x = c.x;
        m.y = c.y;
        // Covered cells keep their record and place but no number, mark or wild flag, so later
        // indexes do not shift.
        if (!covered) {
            m.marked = n.daubed;
            // The daub hides the symbol, so a daubed wild cell counts as marked and not as wild.
            m.wild = !n.daubed && n.wild;
            m.number = n.daubed || n.wild ? 0 : n.value;
        }
        t.board.push_back(m);
    }
    for (int k = 0; k < 12; ++k) {
        const Number& n = game.GoalNumbers()[k];
        Rect f = GoalNumberBox(k, o);
        mainType m;
        m.onBoard = true;
        m.marked = n.daubed;
        m.number = n.daubed ? 0 : n.value;
        m.x = f.left + 5;
        m.y = f.top + 5;
        t.goals.push_back(m);
    }
    // A claimed goal shows green and is passed over; any other goal is a
    // candidate (a blank goal number here is always a daubed one).
    for (int g = 0; g < 6; ++g)
        if (!game.GoalClaimed(g)) t.claimPoints.push_back(CentreOf(GoalBox(g, o)));
    // At most one badge is listed, and side 0 wins when both are shown. It comes after the
    // unclaimed goals.
    if (game.BadgeShown(0)) t.claimPoints.push_back(CentreOf(SideArea(0, o)));
    else if (game.BadgeShown(1)) t.claimPoints.push_back(CentreOf(SideArea(1, o)));
    // An animated draw gives no balls, cells or goal numbers. The claim points stay, and NextClick
    // holds back from them through position 21.
    if (game.Animating()) {
        t.board.clear();
        t.goals.clear();
    }
}

Point OriginOf(LottoScreen s) {
    switch (KindOf(s)) {
        case 2: return kIntroOrigin;
        case 3: return kPyramidOrigin;
        case 5: return kPlayOrigin;
        case 8:
        case 9: return kHomeIconFound;
        default: return kDialogOrigin;
    }
}
}  // namespace

GameTruth TruthOf(const LottoGame& game, const ShotConditions& c) {
    GameTruth t;
    int kind = game.Kind();
    // Under these conditions nothing can be located, so the caller gets a reading as it was first
    // constructed, without kind or origin.
    if (c.zoom != 100 || ((kind == 8 || kind == 9) && !c.chrome)) return t;
    t.kind = kind;
    Point o = OriginOf(game.Screen());  // page coordinates while building
    switch (kind) {
        case 3:
        case 4:
            for (int position : game.DialogButtons()) t.state[position] = 'X';
            PickScreenTruth(game, o, t);
            break;
        case 5: PlayTruth(game, o, t); break;
        case 9: t.state[game.Interstitial() == SiteButton::kContinue ? 1 : 12] = 'X'; break;
        // Kinds such as 2 and 8 have no marks or lists, only their kind and origin.
        default: break;
    }
    Point d = c.pageOrigin;
    t.origin = Add(o, d);
    // The shift happens once, here, so the builders above must not add the page origin themselves.
    // With the page at (8, 90), a point at (200, 300) becomes (208, 390).
    for (auto* list : {&t.pickList, &t.colorPickList, &t.claimPoints})
        for (auto& p : *list) p = Add(p, d);
    for (auto* records : {&t.board, &t.goals})
        for (auto& m : *records) {
            m.x += d.x;
            m.y += d.y;
        }
    return t;
}

}  // namespace tk::simgame
