#include "ui/hint_words.h"

#include <gtest/gtest.h>

#include "game/screen_state_position.h"
#include "tests/engine_fixtures.h"

namespace tk {
namespace {

using test::StateWith;

// A reading of the play screen and the pick lists: every item at a point
// of its own. Ball b at (10 + b, 5); board item i (cells from 6) at
// (100 + i, 200); goal number k at (500 + k, 50).
ReaderLists Reading() {
    ReaderLists r;
    for (int i = 0; i < 42; ++i) {
        mainType item;
        item.onBoard = i >= 6;
        item.number = 1 + i % 9;
        item.x = i < 6 ? 10 + i : 100 + i;
        item.y = i < 6 ? 5 : 200;
        r.Board.push_back(item);
    }
    r.Board[9].number = 23;
    r.Board[12].number = 0;  // read as blank
    r.Board[23].number = 4;  // the left card's last cell
    r.Board[24].number = 5;  // the right card's first
    r.Board[30].number = 0;
    r.Board[30].wild = true;
    for (int k = 0; k < 12; ++k) {
        mainType goal;
        goal.onBoard = true;
        goal.number = 1 + k;
        goal.x = 500 + k;
        goal.y = 50;
        r.Goals.push_back(goal);
    }
    r.Goals[5].number = 7;
    r.ClaimPoints = {{600, 80}};
    r.PickList = {{300, 300}};
    r.ColorPickList = {{320, 320}};
    r.BoardCentre = {125, 200};
    return r;
}

TEST(HintInWords, SaysTheHintedMove) {
    const ReaderLists reading = Reading();
    const ScreenState play = StateWith({int(StatePos::kFinishBar)});
    struct Case {
        ActionList list;
        Point target;
        ScreenState state;
        const char* words;
    } cases[] = {
        {{}, kNoPoint, play, "No hint"},
        {{3}, kNoPoint, StateWith({3}), "Next: press START"},
        {{3, kActionTarget}, {109, 200}, StateWith({3}), "Next: press START"},  // the first action
        {{kActionCloseCross}, kNoPoint, play, "Next: close the panel"},
        {{kActionPlayAgain}, kNoPoint, play, "Next: press PLAY AGAIN"},
        {{kActionFinishBar}, kNoPoint, play, "Next: press the yellow bar to finish"},
        {{kActionDrawAgain}, kNoPoint, play, "Next: press the gold bar to draw again"},
        {{0}, kNoPoint, play, "Next: press the button shown"},  // a position without a name
        {{-1}, kNoPoint, play, "No hint"},
        {{26}, kNoPoint, play, "No hint"},
        // Code 25: what lies at the target.
        {{kActionTarget}, kNoPoint, play, "No hint"},
        {{kActionTarget}, {109, 200}, play, "Next: mark 23 on the left card"},
        {{kActionTarget}, {112, 200}, play, "Next: mark a cell on the left card"},
        {{kActionTarget}, {123, 200}, play, "Next: mark 4 on the left card"},
        {{kActionTarget}, {124, 200}, play, "Next: mark 5 on the right card"},
        {{kActionTarget}, {130, 200}, play, "Next: mark the wild number on the right card"},
        {{kActionTarget}, {505, 50}, play, "Next: mark 7 in goal 3"},
        {{kActionTarget}, {500, 50}, play, "Next: mark 1 in goal 1"},
        {{kActionTarget}, {600, 80}, play, "Next: claim a goal"},
        {{kActionTarget}, {300, 300}, StateWith({}), "Next: pick a tile of the pyramid"},
        {{kActionTarget}, {320, 320}, StateWith({6, int(StatePos::kTilePanel)}), "Next: pick a tile"},
        {{kActionTarget}, {320, 320}, StateWith({6, int(StatePos::kCharacterPanel)}),
         "Next: pick a character"},
        {{kActionTarget}, {320, 320}, StateWith({6}), "Next: pick a box"},
        // A ball is not a card cell; a point nothing was read at is the gem's.
        {{kActionTarget}, {12, 5}, play, "Next: click the spot the gem marks"},
        {{kActionTarget}, {700, 700}, play, "Next: click the spot the gem marks"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HintInWords(c.list, c.target, c.state, reading), c.words)
            << "first code " << (c.list.empty() ? -99 : c.list.front()) << " at " << c.target.x << ","
            << c.target.y;
}

TEST(HintInWords, AReadingWithoutBoardOrListsLeavesOnlyTheGem) {
    // Between readings the board and the lists are emptied; the hint still
    // names a point.
    EXPECT_EQ(HintInWords({kActionTarget}, {109, 200}, StateWith({}), ReaderLists{}),
              "Next: click the spot the gem marks");
    EXPECT_EQ(HintInWords({kActionTarget}, {109, 200}, ScreenState{}, ReaderLists{}),
              "Next: click the spot the gem marks");
}

}  // namespace
}  // namespace tk
