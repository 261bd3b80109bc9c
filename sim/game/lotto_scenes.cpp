/*
 * Stages a seeded game at a named moment. FindScene looks a name up in the table, and StageScene
 * jumps to that scene's screen, applies the changes that set it apart from its plainer relatives,
 * and then may rest the pointer on a button. The table and the name tests in StageScene must
 * agree: a name without a branch there leaves the game on whatever screen it started with.
 */
#include "sim/game/lotto_scenes.h"

#include "core/random.h"
#include "sim/game/lotto_layout.h"

namespace tk::simgame {

namespace {
// The third text must be the name of another entry, since it says which scene comes before.
// Following it backwards can go round in a circle: intro leads to site-loading, then game-over,
// tally, play-last-draw, play-midgame, play, start and intro again.
constexpr Scene kScenes[] = {
    {"intro", "the title artwork (kind 2)", "site-loading"},
    {"start", "the start dialog: START (3)", "intro"},
    {"play", "a fresh game: 5 draws left, nothing daubed", "start"},
    {"play-midgame", "a game under way: some cells, goal numbers and goals taken", "play"},
    {"play-animation", "a draw being animated: dark arrow (21), cards covered", "play-midgame"},
    {"play-full-card", "a full card: leaf or gem in its side area", "play-midgame"},
    {"play-last-draw", "no draws left: the gold bar is gone", "play-midgame"},
    {"play-after-bonus", "back from a bonus: arrow tile (2), cards covered", "bonus-result"},
    {"bonus-offer", "a full card's bonus: TAKE BONUS (8)", "play-full-card"},
    {"tile-panel", "pick a blue tile, bottom row first (6, 22)", "bonus-offer"},
    {"tile-panel-climbing", "the tile panel with its lower rows opened", "tile-panel"},
    {"character-panel", "pick a dark panel (6, 20)", "bonus-offer"},
    {"box-panel", "pick a coloured box (6)", "bonus-offer"},
    {"box-panel-taken", "the box panel with boxes already taken", "box-panel"},
    {"box-panel-settling", "a box choice settling: green mark, close cross", "box-panel"},
    {"pyramid", "pick a wood tile, bottom row first (kind 3)", "bonus-offer"},
    {"pyramid-climbing", "the pyramid with its lower rows opened", "pyramid"},
    {"bonus-result", "the bonus won: COLLECT (7)", "pyramid"},
    {"extra-draw-offer", "an extra draw: PLAY (11), sometimes NO THANKS (5)", "play-last-draw"},
    {"tally", "the final tally: OK (9)", "play-last-draw"},
    {"game-over", "game over: PLAY AGAIN (16)", "tally"},
    {"site-interstitial", "the site between games: CONTINUE (1) or CONTINUE GAME / BACK TO GAME (12)",
     "game-over"},
    {"site-loading", "the site loading the game (kind 8)", "game-over"},
};

// Half the time the pointer rests on one of the screen's buttons.
void MaybeHover(LottoGame& game, Random& rng) {
    if (rng.Index(2) == 0) return;
    std::vector<int> buttons = game.DialogButtons();
    if (!buttons.empty()) {
        // The result is used without a test, so each number DialogButtons gives must be one
        // FindYellowButton knows. The pointer lands 40 right of and 8 below the button's corner.
        const YellowButton* b = FindYellowButton(buttons[rng.Index(buttons.size())]);
        game.SetPointer(Point{kDialogOrigin.x + b->normal.x + 40, kDialogOrigin.y + b->normal.y + 8});
    } else if (game.Screen() == LottoScreen::kSiteInterstitial) {
        // Two of the three site buttons share a place, so only kContinue needs its own. These are
        // the anchors PaintSiteInterstitial paints from.
        Point at = game.Interstitial() == SiteButton::kContinue ? kContinueAt : kBackToGameAt;
        game.SetPointer(Point{kHomeIconCentre.x + at.x + 70, kHomeIconCentre.y + at.y + 15});
    } else if (game.Screen() == LottoScreen::kPlay) {
        Rect r = rng.Index(2) ? DetectorRect(17, kPlayOrigin) : DetectorRect(18, kPlayOrigin);
        game.SetPointer(CentreOf(r));
    } else if (KindOf(game.Screen()) == 4) {
        // Kind 4 screens without dialog buttons get the pointer on detector rectangle 6.
        game.SetPointer(CentreOf(DetectorRect(6, kDialogOrigin)));
    }
}
}  // namespace

std::span<const Scene> Scenes() { return kScenes; }

// Gives null for an unknown name. Otherwise the pointer leads into the constant table and stays
// valid for the whole run.
const Scene* FindScene(const std::string& name) {
    for (const auto& s : kScenes)
        if (name == s.name) return &s;
    return nullptr;
}

LottoGame StageScene(const Scene& scene, uint32_t seed) {
    LottoGame game(seed);
    // Staging has its own generator, and the XOR makes its seed differ from the game's, so the
    // choices below do not follow the game's own random sequence. The same scene and seed make the
    // same choices again.
    Random rng(seed ^ 0x5CE7E5u);
    const std::string name = scene.name;
    auto is = [&name](const char* n) { return name == n; };
    if (is("intro")) game.JumpTo(LottoScreen::kIntro);
    else if (is("start")) game.JumpTo(LottoScreen::kStartDialog);
    else if (name.rfind("play", 0) == 0) {
        game.JumpTo(LottoScreen::kPlay);
        // Daubs 15 to 64 at random; the plain "play" scene stays fresh.
        if (!is("play")) game.DaubAtRandom(15 + int(rng.Index(50)));
        if (is("play-animation")) game.StartDrawAnimation();
        // The second card is chosen with 1/3 + 2/3 x 1/2 = 2/3 and the first with 1/3. The next
        // line fills the second card as well one time in four, so both cards are filled on purpose
        // in about 1 of 12 games.
        if (is("play-full-card")) game.FillCard(int(rng.Index(3)) == 2 ? 1 : int(rng.Index(2)));
        if (is("play-full-card") && rng.Index(4) == 0) game.FillCard(1);
        if (is("play-last-draw")) game.SetDrawsLeft(0);
        if (is("play-after-bonus")) game.ShowArrowAfterBonus();
    } else if (is("bonus-offer")) game.JumpTo(LottoScreen::kBonusOffer);
    else if (name.rfind("tile-panel", 0) == 0) {
        game.JumpTo(LottoScreen::kTilePanel);
        if (is("tile-panel-climbing")) game.OpenPickRows(1 + int(rng.Index(5)));
    } else if (is("character-panel")) game.JumpTo(LottoScreen::kCharacterPanel);
    else if (name.rfind("box-panel", 0) == 0) {
        game.JumpTo(LottoScreen::kBoxPanel);
        // "box-panel-taken" gets one or two picks, "box-panel-settling" one, and the plain panel
        // none.
        int picks = is("box-panel-taken") ? 1 + int(rng.Index(2)) : is("box-panel-settling") ? 1 : 0;
        for (int k = 0; k < picks; ++k) {
            // Tries random boxes until a free one turns up, then clicks it once. The number of
            // tries is limited, so a pick can be missed if they all hit taken boxes.
            for (int i = 0; i < kColourBoxes; ++i) {
                int box = int(rng.Index(kColourBoxes));
                if (game.BoxState(box) != LottoGame::BoxLook::kFree) continue;
                game.Click(CentreOf(ColourBox(box, kDialogOrigin)));
                break;
            }
            // Time moves on after a pick so that it can finish before the next one. The settling
            // scene skips this to be caught in the middle of its choice.
            if (!is("box-panel-settling")) game.Advance(1000);
        }
    } else if (name.rfind("pyramid", 0) == 0) {
        game.JumpTo(LottoScreen::kPyramid);
        if (is("pyramid-climbing")) game.OpenPickRows(1 + int(rng.Index(5)));
    } else if (is("bonus-result")) game.JumpTo(LottoScreen::kBonusResult);
    else if (is("extra-draw-offer")) game.JumpTo(LottoScreen::kExtraDrawOffer);
    else if (is("tally")) game.JumpTo(LottoScreen::kTally);
    else if (is("game-over")) game.JumpTo(LottoScreen::kGameOver);
    else if (is("site-interstitial")) game.JumpTo(LottoScreen::kSiteInterstitial);
    else if (is("site-loading")) game.JumpTo(LottoScreen::kSiteLoading);
    // Must follow the staging, because it looks at the screen and buttons the game ended up with.
    MaybeHover(game, rng);
    return game;
}

}  // namespace tk::simgame
