/*
 * Runs the simulated game as a state machine over its screens. Advance moves it by time (intro,
 * loading, interstitial, and the pause after a bonus pick), Click moves it by the player's hand,
 * and both change screens through GoTo, which restarts the screen's timers. Click passes the point
 * to the handler for the current screen and records the outcome, also for a miss. Random choices
 * come from the seeded generators, so the same seed and the same calls replay the same game.
 * VisualKey condenses the visible state into bytes that a painter can compare.
 */
#include "sim/game/lotto_game.h"

#include <string>

#include <algorithm>

#include "sim/game/lotto_layout.h"

namespace tk::simgame {

namespace {
constexpr int kIntroMs = 3000;
constexpr int kLoadingMs = 1500;
constexpr int kInterstitialMs = 15000;
constexpr int kDrawAnimationMs = 1200;
constexpr int kSettleMs = 700;
constexpr int kDrawsPerGame = 5;

// The smallest rectangle around both, including any gap between them; HitElement uses it as the
// clickable area.
Rect Union(const Rect& a, const Rect& b) {
    return Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}
}  // namespace

const char* ScreenName(LottoScreen s) {
    switch (s) {
        case LottoScreen::kIntro: return "intro";
        case LottoScreen::kStartDialog: return "start";
        case LottoScreen::kPlay: return "play";
        case LottoScreen::kBonusOffer: return "bonus-offer";
        case LottoScreen::kTilePanel: return "tile-panel";
        case LottoScreen::kCharacterPanel: return "character-panel";
        case LottoScreen::kBoxPanel: return "box-panel";
        case LottoScreen::kPyramid: return "pyramid";
        case LottoScreen::kBonusResult: return "bonus-result";
        case LottoScreen::kExtraDrawOffer: return "extra-draw-offer";
        case LottoScreen::kTally: return "tally";
        case LottoScreen::kGameOver: return "game-over";
        case LottoScreen::kSiteInterstitial: return "site-interstitial";
        case LottoScreen::kSiteLoading: return "site-loading";
    }
    return "?";
}

// The dialogs, the tile, character and box panels, the tally and the game-over screen share the
// default kind; the pyramid has its own.
int KindOf(LottoScreen s) {
    switch (s) {
        case LottoScreen::kIntro: return 2;
        case LottoScreen::kPyramid: return 3;
        case LottoScreen::kPlay: return 5;
        case LottoScreen::kSiteInterstitial: return 9;
        case LottoScreen::kSiteLoading: return 8;
        default: return 4;
    }
}

const char* HitName(ClickHit h) {
    switch (h) {
        case ClickHit::kNothing: return "nothing";
        case ClickHit::kIgnored: return "ignored";
        case ClickHit::kRefused: return "refused";
        case ClickHit::kButton: return "button";
        case ClickHit::kCell: return "cell";
        case ClickHit::kGoalNumber: return "goal-number";
        case ClickHit::kGoalBox: return "goal-box";
        case ClickHit::kBadge: return "badge";
        case ClickHit::kDraw: return "draw";
        case ClickHit::kFinish: return "finish";
        case ClickHit::kArrow: return "arrow";
        case ClickHit::kPick: return "pick";
        case ClickHit::kClose: return "close";
    }
    return "?";
}

// The multiplication wraps modulo 2^32, and as the factor is odd, different seeds stay different;
// seed 0 gives 17.
LottoGame::LottoGame(uint32_t seed) : rng_(seed * 2654435761u + 17u) { NewGame(); }

// Resets cards, goals, balls and score but not the screen, so callers follow it with GoTo. About 6
// in 100 cells are wild and keep the default value of Number.
void LottoGame::NewGame() {
    for (auto& c : cells_) {
        c = Number{};
        if (rng_.Index(100) < 6) c.wild = true;
        else c.value = 1 + int(rng_.Index(9));
    }
    for (auto& g : goals_) g = Number{1 + int(rng_.Index(9)), false, false};
    claimed_.fill(false);
    badge_ = {Badge::kNone, Badge::kNone};
    // One more than the game's draws, because the Draw below deals the first balls and takes one
    // off, leaving 5.
    drawsLeft_ = kDrawsPerGame + 1;
    Draw();
    // Draw has just started the animation; the opening balls lie still, so clicks count at once.
    animateMs_ = 0;
    afterBonus_ = false;
    extraOfferUsed_ = false;
    score_ = 0;
}

// The caller makes sure that a draw is left: ClickPlay tests for it, and NewGame and
// StartDrawAnimation provide one.
void LottoGame::Draw() {
    for (auto& b : balls_) {
        b = Number{};
        if (rng_.Index(100) < 7) b.wild = true;
        else b.value = 1 + int(rng_.Index(9));
    }
    --drawsLeft_;
    animateMs_ = kDrawAnimationMs;
}

// Clearing settleMs_ cancels a pending pick pause, which would otherwise run out on the next
// screen. animateMs_ is left alone.
void LottoGame::GoTo(LottoScreen s) {
    screen_ = s;
    screenMs_ = 0;
    settleMs_ = 0;
    if (s == LottoScreen::kGameOver) ++gamesFinished_;
}

// Resets the state of all four pick screens, whichever one is entered, so nothing of an earlier
// bonus game remains.
void LottoGame::EnterPickScreen(LottoScreen s) {
    GoTo(s);
    for (int r = 0; r < kPickRows; ++r)
        for (int i = 0; i < 8; ++i) {
            int n = s == LottoScreen::kPyramid ? PyramidRowTiles(r) : TileRowTiles(r);
            // Places past the row's end count as open, so later loops can run over all 8 columns
            // without asking for the row's length.
            closed_[r][i] = i < n;
        }
    pickedPanel_ = -1;
    boxes_.fill(BoxLook::kFree);
    settleBox_ = -1;
    boxPicks_ = 0;
    pickDone_ = false;
}

bool LottoGame::CardFull(int card) const {
    // Card 0 is cells 0 to 17, card 1 is cells 18 to 35.
    for (int i = 0; i < 18; ++i)
        if (!cells_[18 * card + i].daubed) return false;
    return true;
}

void LottoGame::CheckCards() {
    // A badge moves on from kNone just once; a collected one is not shown again although its card
    // is still full.
    for (int card = 0; card < 2; ++card)
        if (badge_[card] == Badge::kNone && CardFull(card)) badge_[card] = Badge::kShown;
}

// A wild ball matches any number and a wild number matches any ball, so values are compared only
// when neither is wild. A number already daubed never matches.
bool LottoGame::Daubable(const Number& n) const {
    if (n.daubed) return false;
    for (const auto& b : balls_) {
        if (b.wild || n.wild) return true;
        if (b.value == n.value) return true;
    }
    return false;
}

void LottoGame::Advance(int ms) {
    if (ms <= 0) return;
    now_ += ms;
    screenMs_ += ms;
    animateMs_ = std::max(0, animateMs_ - ms);
    // Runs before the screen timers. The pause ends either with the game going on to the next pick
    // or, once pickDone_ is set, with the bonus result.
    if (settleMs_ > 0) {
        settleMs_ -= ms;
        if (settleMs_ <= 0) {
            settleMs_ = 0;
            if (screen_ == LottoScreen::kBoxPanel && settleBox_ >= 0) {
                // The box gets its look when the pause is over, not at the click; until then it is
                // still kFree and settleBox_ alone tells which one was picked.
                boxes_[settleBox_] = BoxLook(1 + int(rng_.Index(3)));
                settleBox_ = -1;
                if (++boxPicks_ == 3) pickDone_ = true;
            }
            if (pickDone_) GoTo(LottoScreen::kBonusResult);
        }
    }
    // GoTo sets screenMs_ to 0, so surplus time is dropped and one call passes at most one timed
    // screen: 20000 ms on the interstitial leads to the loading screen at 0 ms, not on to the
    // intro.
    switch (screen_) {
        case LottoScreen::kIntro:
            if (screenMs_ >= kIntroMs) GoTo(LottoScreen::kStartDialog);
            break;
        case LottoScreen::kSiteLoading:
            if (screenMs_ >= kLoadingMs) GoTo(LottoScreen::kIntro);
            break;
        case LottoScreen::kSiteInterstitial:
            if (screenMs_ >= kInterstitialMs) GoTo(LottoScreen::kSiteLoading);
            break;
        default:
            break;
    }
}

// The positions that take clicks on a dialog screen. ClickDialog tries them in this order, and
// screens without such buttons give an empty list.
std::vector<int> LottoGame::DialogButtons() const {
    switch (screen_) {
        case LottoScreen::kStartDialog: return {3};
        case LottoScreen::kBonusOffer: return {8};
        case LottoScreen::kBonusResult: return {7};
        case LottoScreen::kExtraDrawOffer:
            return offerHasNoThanks_ ? std::vector<int>{11, 5} : std::vector<int>{11};
        case LottoScreen::kTally: return {9};
        case LottoScreen::kGameOver: return {16};
        default: return {};
    }
}

// Tells whether p is on the element with this position number. It does not ask whether the current
// screen shows the element; callers have to know that. An unknown position gives false.
bool LottoGame::HitElement(int position, Point p) const {
    Point o = kDialogOrigin;
    if (const YellowButton* b = FindYellowButton(position)) {
        // Position 16 takes the detector rectangle of position 10 but the drawn button of its own.
        Rect area = DetectorRect(position == 16 ? 10 : position, o);
        return Union(area, Box(o.x + b->normal.x, o.y + b->normal.y, 150, 20)).Contains(p.x, p.y);
    }
    if (position == 6) return Union(DetectorRect(6, o), Box(o.x + 655, o.y - 20, 19, 19)).Contains(p.x, p.y);
    Point play = kPlayOrigin;
    switch (position) {
        case 2: return DetectorRect(2, play).Contains(p.x, p.y);
        case 17: return Union(DetectorRect(17, play), Box(play.x + 551, play.y + 509, 110, 30)).Contains(p.x, p.y);
        case 18: return Union(DetectorRect(18, play), Box(play.x + 145, play.y + 1, 10, 27)).Contains(p.x, p.y);
        default: break;
    }
    // The two site buttons are placed relative to the home icon's centre, not to the game's dialog
    // or play area.
    Point icon = kHomeIconCentre;
    if (position == 1)
        return Union(DetectorRect(1, icon), Box(icon.x + kContinueAt.x, icon.y + kContinueAt.y,
                                                kSiteButtonWidth, kSiteButtonHeight)).Contains(p.x, p.y);
    if (position == 12)
        return Union(DetectorRect(12, icon), Box(icon.x + kBackToGameAt.x, icon.y + kBackToGameAt.y,
                                                 kSiteButtonWidth, kSiteButtonHeight)).Contains(p.x, p.y);
    return false;
}

bool LottoGame::ButtonLit(int position) const {
    // A negative x means that there is no pointer over the page, so nothing is lit.
    return pointer_.x >= 0 && HitElement(position, pointer_);
}

ClickHit LottoGame::Click(Point p) {
    ClickHit hit = ClickHit::kNothing;
    // Kept before the handlers run, as they may change screen_; the record has to name the screen
    // that was clicked.
    LottoScreen at = screen_;
    switch (screen_) {
        case LottoScreen::kPlay: hit = ClickPlay(p); break;
        case LottoScreen::kTilePanel:
        case LottoScreen::kCharacterPanel:
        case LottoScreen::kBoxPanel:
        case LottoScreen::kPyramid: hit = ClickPickScreen(p); break;
        case LottoScreen::kSiteInterstitial: {
            // Two of the three values drawn for site_ can lead here to position 12: whatever is
            // not kContinue does.
            int position = site_ == SiteButton::kContinue ? 1 : 12;
            if (HitElement(position, p)) {
                hit = ClickHit::kButton;
                GoTo(LottoScreen::kSiteLoading);
            }
            break;
        }
        case LottoScreen::kIntro:
        case LottoScreen::kSiteLoading: break;
        // What is left are the screens with an entry in DialogButtons.
        default: hit = ClickDialog(p); break;
    }
    clicks_.push_back(ClickRecord{p, at, hit});
    return hit;
}

ClickHit LottoGame::ClickDialog(Point p) {
    for (int position : DialogButtons()) {
        if (!HitElement(position, p)) continue;
        switch (position) {
            case 3:
                NewGame();
                GoTo(LottoScreen::kPlay);
                animateMs_ = 0;
                break;
            case 8: {
                static constexpr LottoScreen kBonusGames[] = {LottoScreen::kTilePanel, LottoScreen::kCharacterPanel,
                                                             LottoScreen::kBoxPanel, LottoScreen::kPyramid};
                EnterPickScreen(kBonusGames[rng_.Index(4)]);
                break;
            }
            case 7:
                GoTo(LottoScreen::kPlay);
                // The cards are as they were before the bonus, but ClickPlay accepts nothing
                // except the arrow until it has been clicked.
                afterBonus_ = true;
                break;
            case 11:
                // The extra draw is only granted here; the player still has to click for it.
                drawsLeft_ += 1;
                GoTo(LottoScreen::kPlay);
                break;
            case 5: GoTo(LottoScreen::kTally); break;
            case 9: GoTo(LottoScreen::kGameOver); break;
            case 16:
                // About 35 in 100 games are followed by the interstitial. Both ways then pass
                // through loading and intro back to the start dialog.
                if (rng_.Index(100) < 35) {
                    site_ = SiteButton(rng_.Index(3));
                    GoTo(LottoScreen::kSiteInterstitial);
                } else {
                    GoTo(LottoScreen::kSiteLoading);
                }
                break;
        }
        return ClickHit::kButton;
    }
    return ClickHit::kNothing;
}

ClickHit LottoGame::ClickPlay(Point p) {
    Point o = kPlayOrigin;
    // Worked out before anything else so that a click during a blocked phase can be told apart:
    // kIgnored when it was on an element, kNothing when it was beside them all.
    bool onElement = HitElement(17, p) || HitElement(18, p) || HitElement(2, p);
    for (int e = 0; e < 36 && !onElement; ++e) onElement = CellRect(e, o).Contains(p.x, p.y);
    for (int k = 0; k < 12 && !onElement; ++k) onElement = GoalNumberBox(k, o).Contains(p.x, p.y);
    for (int g = 0; g < 6 && !onElement; ++g) onElement = GoalBox(g, o).Contains(p.x, p.y);
    for (int s = 0; s < 2 && !onElement; ++s) onElement = BadgeShown(s) && SideArea(s, o).Contains(p.x, p.y);
    if (afterBonus_) {
        if (HitElement(2, p)) {
            afterBonus_ = false;
            return ClickHit::kArrow;
        }
        return onElement ? ClickHit::kIgnored : ClickHit::kNothing;
    }
    if (Animating()) return onElement ? ClickHit::kIgnored : ClickHit::kNothing;
    // With no draws left the click is not taken here and falls through to the tests below.
    if (drawsLeft_ > 0 && HitElement(18, p)) {
        Draw();
        return ClickHit::kDraw;
    }
    if (HitElement(17, p)) {
        // The offer comes at most once a game, in about 40 of 100 first tries; once it is used, no
        // random number is drawn here.
        if (!extraOfferUsed_ && rng_.Index(100) < 40) {
            extraOfferUsed_ = true;
            offerHasNoThanks_ = rng_.Index(2) == 1;
            GoTo(LottoScreen::kExtraDrawOffer);
        } else {
            GoTo(LottoScreen::kTally);
        }
        return ClickHit::kFinish;
    }
    for (int e = 0; e < 36; ++e) {
        if (!CellRect(e, o).Contains(p.x, p.y)) continue;
        // Refused both for a number that no ball matches and for one already daubed; neither costs
        // any score.
        if (!Daubable(cells_[e])) return ClickHit::kRefused;
        cells_[e].daubed = true;
        score_ += 10;
        CheckCards();
        return ClickHit::kCell;
    }
    for (int k = 0; k < 12; ++k) {
        if (!GoalNumberBox(k, o).Contains(p.x, p.y)) continue;
        if (!Daubable(goals_[k])) return ClickHit::kRefused;
        goals_[k].daubed = true;
        return ClickHit::kGoalNumber;
    }
    for (int g = 0; g < 6; ++g) {
        // A claimed box is passed over, so clicking it again gives kNothing rather than kRefused.
        if (claimed_[g] || !GoalBox(g, o).Contains(p.x, p.y)) continue;
        claimed_[g] = true;
        // Goal g owns numbers 2g and 2g + 1, so goal 2 needs numbers 4 and 5. A box can be claimed
        // too early, for 20 points instead of 250, and is then used up.
        score_ += goals_[2 * g].daubed && goals_[2 * g + 1].daubed ? 250 : 20;
        return ClickHit::kGoalBox;
    }
    for (int s = 0; s < 2; ++s) {
        if (!BadgeShown(s) || !SideArea(s, o).Contains(p.x, p.y)) continue;
        badge_[s] = Badge::kCollected;
        GoTo(LottoScreen::kBonusOffer);
        return ClickHit::kBadge;
    }
    return ClickHit::kNothing;
}

ClickHit LottoGame::ClickPickScreen(Point p) {
    // The pyramid cannot be closed early; the three panels can, even during a pause.
    if (screen_ != LottoScreen::kPyramid && HitElement(6, p)) {
        // Leaving cancels the pause in which Advance would have given the box its look, so it gets
        // a fixed one here.
        if (screen_ == LottoScreen::kBoxPanel && settleBox_ >= 0) boxes_[settleBox_] = BoxLook::kLightGreen;
        GoTo(LottoScreen::kBonusResult);
        return ClickHit::kClose;
    }
    Point o = screen_ == LottoScreen::kPyramid ? kPyramidOrigin : kDialogOrigin;
    switch (screen_) {
        case LottoScreen::kPyramid: return ClickRowPick(p, true);
        case LottoScreen::kTilePanel: return ClickRowPick(p, false);
        case LottoScreen::kCharacterPanel:
            for (int i = 0; i < kCharacterPanels; ++i) {
                Point at = CharacterPanelAt(i, o);
                if (!Box(at.x, at.y, 43, 41).Contains(p.x, p.y)) continue;
                if (settleMs_ > 0 || pickedPanel_ >= 0) return ClickHit::kIgnored;
                pickedPanel_ = i;
                score_ += 100 * (1 + int(rng_.Index(5)));
                // Has to be set before PickSettleMs, which adds the extra wait just for the pick
                // that ends the bonus.
                pickDone_ = true;
                settleMs_ = PickSettleMs();
                return ClickHit::kPick;
            }
            return ClickHit::kNothing;
        case LottoScreen::kBoxPanel:
            for (int i = 0; i < kColourBoxes; ++i) {
                if (!ColourBox(i, o).Contains(p.x, p.y)) continue;
                // The pause test also protects the box just picked, which stays kFree until the
                // pause is over. Advance counts the picks and ends the panel after the third.
                if (settleMs_ > 0 || boxes_[i] != BoxLook::kFree) return ClickHit::kIgnored;
                settleBox_ = i;
                settleMs_ = kSettleMs;
                score_ += 50;
                return ClickHit::kPick;
            }
            return ClickHit::kNothing;
        default: return ClickHit::kNothing;
    }
}

ClickHit LottoGame::ClickRowPick(Point p, bool pyramid) {
    Point o = pyramid ? kPyramidOrigin : kDialogOrigin;
    // The active row is the first one, from row 0, that still has a closed tile: with rows 0 and 1
    // opened it is row 2. With none closed it stays -1, and clicks on tiles are ignored.
    int active = -1;
    for (int r = 0; r < kPickRows && active < 0; ++r)
        for (int i = 0; i < 8; ++i)
            if (closed_[r][i]) active = r;
    for (int r = 0; r < kPickRows; ++r) {
        int n = pyramid ? PyramidRowTiles(r) : TileRowTiles(r);
        for (int i = 0; i < n; ++i) {
            Point at = pyramid ? PyramidTileAt(r, i, o) : BlueTileAt(r, i, o);
            // The target reaches 6 pixels further left and up than the tile's own corner.
            if (!Box(at.x - 6, at.y - 6, 31, 31).Contains(p.x, p.y)) continue;
            if (r != active || !closed_[r][i] || settleMs_ > 0) return ClickHit::kIgnored;
            // The whole row opens, not just the picked tile, which makes the next row active.
            for (int k = 0; k < 8; ++k) closed_[r][k] = false;
            // Rows pay more the later they come: 40 for row 0, 80 for row 1, 120 for row 2.
            score_ += 40 * (r + 1);
            // The last row ends the bonus for certain; any other pick does so in about 35 of 100
            // cases.
            if (r == kPickRows - 1 || rng_.Index(100) < 35) pickDone_ = true;
            settleMs_ = PickSettleMs();
            return ClickHit::kPick;
        }
    }
    return ClickHit::kNothing;
}

// A spread of 300 makes the closing pause 700 to 1000 ms, both ends included. It is drawn from a
// generator of its own, so changing the spread leaves the sequence of rng_ untouched.
int LottoGame::PickSettleMs() {
    if (!pickDone_ || bonusEndSpreadMs_ <= 0) return kSettleMs;
    return kSettleMs + int(spreadRng_.Index(size_t(bonusEndSpreadMs_) + 1));
}

// Brings up a screen directly and fills in what the usual way there would have set: a fresh game,
// the offer's buttons, the site button or a score. Going to the game-over screen counts as a
// finished game, as GoTo does the counting.
void LottoGame::JumpTo(LottoScreen s) {
    switch (s) {
        case LottoScreen::kTilePanel:
        case LottoScreen::kCharacterPanel:
        case LottoScreen::kBoxPanel:
        case LottoScreen::kPyramid:
            EnterPickScreen(s);
            return;
        case LottoScreen::kPlay:
            NewGame();
            animateMs_ = 0;
            break;
        case LottoScreen::kExtraDrawOffer:
            offerHasNoThanks_ = rng_.Index(2) == 1;
            extraOfferUsed_ = true;
            break;
        case LottoScreen::kSiteInterstitial:
            site_ = SiteButton(rng_.Index(3));
            break;
        case LottoScreen::kBonusResult:
        case LottoScreen::kTally:
        case LottoScreen::kGameOver:
            // A multiple of 10 from 10 to 4000.
            score_ = 10 * int(1 + rng_.Index(400));
            break;
        default:
            break;
    }
    GoTo(s);
}

// Daubs without looking at the balls or adding score. 0 daubs nothing, 100 everything.
void LottoGame::DaubAtRandom(int percent) {
    for (auto& c : cells_)
        if (int(rng_.Index(100)) < percent) c.daubed = true;
    for (int k = 0; k < 12; ++k)
        if (int(rng_.Index(100)) < percent) goals_[k].daubed = true;
    // Integer division: 50 gives a chance of 16 in 100, and anything below 3 gives none.
    for (int g = 0; g < 6; ++g)
        if (int(rng_.Index(100)) < percent / 3) claimed_[g] = true;
    // Draws left become 0 to 5, but a game that has none left stays that way.
    if (drawsLeft_ > 0) drawsLeft_ = int(rng_.Index(kDrawsPerGame + 1));
    CheckCards();
}

// card must be 0 or 1, as it is used unchecked to index the cells.
void LottoGame::FillCard(int card) {
    for (int i = 0; i < 18; ++i) cells_[18 * card + i].daubed = true;
    CheckCards();
}

void LottoGame::StartDrawAnimation() {
    if (drawsLeft_ == 0) drawsLeft_ = 1;
    Draw();
}

// Opens the first rows without score or pause; after OpenPickRows(2), row 2 is the one to pick
// from. Meant to follow EnterPickScreen, which closes the tiles again.
void LottoGame::OpenPickRows(int rows) {
    for (int r = 0; r < rows && r < kPickRows; ++r)
        for (int i = 0; i < 8; ++i) closed_[r][i] = false;
}

namespace {
// Appends the value's raw bytes, so T must be a plain type without pointers, and the keys are good
// for comparing within one run only.
template <typename T>
void Put(std::string& key, const T& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}
}  // namespace

std::string LottoGame::VisualKey() const {
    std::string key;
    VisualKey(key);
    return key;
}

void LottoGame::VisualKey(std::string& key) const {
    key.clear();
    key.reserve(512);
    Put(key, screen_);
    Put(key, pointer_);
    Put(key, gamesFinished_);
    Put(key, score_);
    // The members go in one by one because padding bytes inside Number could differ between equal
    // numbers and make equal looks seem different.
    auto putNumber = [&key](const Number& n) {
        Put(key, n.value);
        Put(key, n.wild);
        Put(key, n.daubed);
    };
    for (const Number& n : balls_) putNumber(n);
    for (const Number& n : cells_) putNumber(n);
    for (const Number& n : goals_) putNumber(n);
    Put(key, claimed_);
    Put(key, badge_);
    Put(key, drawsLeft_);
    // Whether the balls are moving goes in, not the milliseconds left, so the key changes at the
    // start and end of the animation and not with each tick. Settling() is used the same way.
    Put(key, Animating());
    Put(key, afterBonus_);
    Put(key, extraOfferUsed_);
    Put(key, offerHasNoThanks_);
    Put(key, closed_);
    Put(key, pickedPanel_);
    Put(key, boxes_);
    Put(key, settleBox_);
    Put(key, boxPicks_);
    Put(key, Settling());
    Put(key, pickDone_);
    Put(key, site_);
    // The loading screen moves by itself: the step changes every 125 ms and repeats after 1000, so
    // 1130 ms gives 9 % 8 = 1. Elsewhere time stays out of the key, or an idle page would look
    // changed.
    if (screen_ == LottoScreen::kSiteLoading) Put(key, int(now_ / 125 % 8));
}

}  // namespace tk::simgame
