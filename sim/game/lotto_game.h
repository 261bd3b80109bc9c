// Lottso-style game played on the simulated page: its screens, its rules
// and its state. Everything is decided by the seed; time moves only when
// Advance is called. Clicks come in page coordinates; each one is recorded
// with what it hit, so tests can count the clicks that hit nothing.
//
// The flow of one game:
//   intro (advances by itself) -> start dialog (START) -> play screen;
//   play: daub cells and goal numbers that match a drawn ball, claim goal
//   boxes, draw again with the gold bar while draws remain, finish with the
//   yellow bar; a full card shows a leaf (left) or gem (right) in its side
//   area, and clicking it offers a bonus (TAKE BONUS) played on one of four
//   pick screens, then COLLECT, then the arrow tile resumes play;
//   finish -> sometimes an extra-draw offer (PLAY, or NO THANKS) -> tally
//   (OK) -> game over (PLAY AGAIN) -> sometimes a site interstitial
//   (CONTINUE, CONTINUE GAME or BACK TO GAME; it also times out) -> page
//   loading -> intro.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/random.h"
#include "core/types.h"

namespace tk::simgame {

enum class LottoScreen {
    kIntro,            // kind 2
    kStartDialog,      // kind 4, START (3)
    kPlay,             // kind 5
    kBonusOffer,       // kind 4, TAKE BONUS (8)
    kTilePanel,        // kind 4 + close cross + medallion (22): blue tiles
    kCharacterPanel,   // kind 4 + close cross + portrait (20): dark panels
    kBoxPanel,         // kind 4 + close cross: six coloured boxes
    kPyramid,          // kind 3: wood tiles
    kBonusResult,      // kind 4, COLLECT (7)
    kExtraDrawOffer,   // kind 4, PLAY (11), sometimes NO THANKS (5)
    kTally,            // kind 4, OK (9)
    kGameOver,         // kind 4, PLAY AGAIN (16)
    kSiteInterstitial, // kind 9: CONTINUE (1) or CONTINUE GAME / BACK TO GAME (12)
    kSiteLoading,      // kind 8
};
const char* ScreenName(LottoScreen screen);

// The screen kind the program's discovery gives a screen.
int KindOf(LottoScreen screen);

struct Number {
    int value = 0;       // 1..9; 0 only for a wild one
    bool wild = false;
    bool daubed = false;
};

enum class SiteButton { kContinue, kContinueGame, kBackToGame };

// What a click hit; kNothing (and the kIgnored cases) change nothing.
enum class ClickHit {
    kNothing,      // no element there
    kIgnored,      // an element, but the game is busy (animating, settling)
    kRefused,      // a card cell or goal number that no ball matches, or already daubed
    kButton,       // a dialog or site button
    kCell,         // daubed a card cell
    kGoalNumber,   // daubed a goal number
    kGoalBox,      // claimed a goal
    kBadge,        // collected a full card's leaf or gem
    kDraw,         // the gold bar: drew again
    kFinish,       // the yellow bar
    kArrow,        // the arrow tile: back to play after a bonus
    kPick,         // a tile, panel or box of a pick screen
    kClose,        // a pick panel's close cross
};
const char* HitName(ClickHit hit);

struct ClickRecord {
    Point at;          // page coordinates
    LottoScreen screen; // the screen it landed on
    ClickHit hit;
};

class LottoGame {
public:
    explicit LottoGame(uint32_t seed);

    LottoScreen Screen() const { return screen_; }
    int Kind() const { return KindOf(screen_); }
    int GamesFinished() const { return gamesFinished_; }
    int64_t Now() const { return now_; }

    // Lets time pass: intro, animations, settling choices and the site's
    // screens move on by themselves.
    void Advance(int ms);
    ClickHit Click(Point page);
    const std::vector<ClickRecord>& Clicks() const { return clicks_; }
    // Long runs count the clicks as they come and let the record go.
    void ForgetClicks() { clicks_.clear(); }
    // The pointer over the page (buttons under it are drawn lit); (-1, -1)
    // when it is elsewhere.
    void SetPointer(Point page) { pointer_ = page; }
    Point Pointer() const { return pointer_; }

    // --- what the screen shows ---
    // Dialog buttons shown, by screen position (3, 5, 7, 8, 9, 11, 16).
    std::vector<int> DialogButtons() const;
    bool ButtonLit(int position) const;
    // Play screen.
    const std::array<Number, 6>& Balls() const { return balls_; }
    const std::array<Number, 36>& Cells() const { return cells_; }
    const std::array<Number, 12>& GoalNumbers() const { return goals_; }
    bool GoalClaimed(int goal) const { return claimed_[goal]; }
    int DrawsLeft() const { return drawsLeft_; }
    bool Animating() const { return screen_ == LottoScreen::kPlay && animateMs_ > 0; }
    bool AfterBonus() const { return afterBonus_; }
    // A full card's badge waiting in its side area (0 left, 1 right).
    bool BadgeShown(int side) const { return badge_[side] == Badge::kShown; }
    bool CardFull(int card) const;
    // Pick screens: which tiles are still closed (rows from the bottom).
    bool PickTileClosed(int row, int index) const { return closed_[row][index]; }
    int PickedPanel() const { return pickedPanel_; }
    // Box panel: a box is free, settling (green mark) or taken with a colour.
    enum class BoxLook { kFree, kLightGreen, kOrange, kPink };
    BoxLook BoxState(int box) const { return boxes_[box]; }
    bool Settling() const { return settleMs_ > 0; }
    SiteButton Interstitial() const { return site_; }
    int Score() const { return score_; }

    // Everything the page's picture depends on, as bytes: two moments with
    // the same key look the same (time shows only as animations running
    // or not, and as the loading spinner's step).
    std::string VisualKey() const;
    // The same into a string whose memory is reused.
    void VisualKey(std::string& key) const;

    // A pick that ends a bonus settles for 0.7 s and up to this much more,
    // drawn from seed apart from the game's own choices, before its result
    // screen replaces the panel (0, at first: always 0.7 s). A player that
    // reads the panel in that while and presses on it may press on the
    // result screen instead, as on the real site.
    void SetBonusEndSpread(int ms, uint32_t seed) {
        bonusEndSpreadMs_ = ms;
        spreadRng_.Seed(seed * 2246822519u + 3u);
    }

    // Puts the game straight onto a screen with a state typical of it,
    // for pictures and tests (the rules then go on from there).
    void JumpTo(LottoScreen screen);
    // Play-screen set-ups for pictures and tests.
    void DaubAtRandom(int percent);
    void FillCard(int card);
    void StartDrawAnimation();
    void ShowArrowAfterBonus() { afterBonus_ = true; }
    void SetDrawsLeft(int draws) { drawsLeft_ = draws; }
    // Opens the bottom rows of the pyramid or the tile panel.
    void OpenPickRows(int rows);

private:
    enum class Badge { kNone, kShown, kCollected };

    void NewGame();
    void Draw();
    void GoTo(LottoScreen screen);
    void EnterPickScreen(LottoScreen screen);
    bool Daubable(const Number& n) const;
    void CheckCards();
    ClickHit ClickPlay(Point p);
    ClickHit ClickDialog(Point p);
    ClickHit ClickPickScreen(Point p);
    ClickHit ClickRowPick(Point p, bool pyramid);
    void FinishPick();
    bool HitElement(int position, Point p) const;
    // How long a pick settles: longer, by a drawn share of the spread,
    // when it ends the bonus.
    int PickSettleMs();

    Random rng_;
    Random spreadRng_;
    int bonusEndSpreadMs_ = 0;
    LottoScreen screen_ = LottoScreen::kIntro;
    int64_t now_ = 0;
    int screenMs_ = 0;  // time on the current screen
    Point pointer_{-1, -1};
    std::vector<ClickRecord> clicks_;
    int gamesFinished_ = 0;
    int score_ = 0;

    std::array<Number, 6> balls_{};
    std::array<Number, 36> cells_{};
    std::array<Number, 12> goals_{};
    std::array<bool, 6> claimed_{};
    std::array<Badge, 2> badge_{Badge::kNone, Badge::kNone};
    int drawsLeft_ = 0;
    int animateMs_ = 0;
    bool afterBonus_ = false;
    bool extraOfferUsed_ = false;
    bool offerHasNoThanks_ = false;

    std::array<std::array<bool, 8>, 6> closed_{};
    int pickedPanel_ = -1;
    std::array<BoxLook, 6> boxes_{};
    int settleBox_ = -1;
    int boxPicks_ = 0;
    int settleMs_ = 0;
    bool pickDone_ = false;
    SiteButton site_ = SiteButton::kContinue;
};

}  // namespace tk::simgame
