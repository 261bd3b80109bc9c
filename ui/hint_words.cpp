/*
 * Turns the first entry of an action list into a sentence for the player; later entries are not
 * looked at. An element code is looked up in a fixed table, while the target code leads to a
 * search for the target point in the reader's lists. Points are compared for exact equality, so a
 * target one pixel off an item does not match it.
 */
#include "ui/hint_words.h"

#include <algorithm>

#include "game/screen_state_position.h"

namespace tk {
namespace {

// The screen elements the engine presses, in words.
struct ElementWords {
    size_t position;
    const char* words;
};
const ElementWords kElements[] = {
    {StatePos::kContinue, "press CONTINUE"},
    {StatePos::kArrowTile, "press the arrow to go back to the cards"},
    {StatePos::kStart, "press START"},
    {StatePos::kNoThanks, "press NO THANKS"},
    {StatePos::kCloseCross, "close the panel"},
    {StatePos::kCollect, "press COLLECT"},
    {StatePos::kTakeBonus, "press TAKE BONUS"},
    {StatePos::kOk, "press OK"},
    {StatePos::kPlayAgainArea, "press PLAY AGAIN"},
    {StatePos::kExtraDraw, "press PLAY for one more draw"},
    {StatePos::kContinueGame, "press CONTINUE GAME"},
    {StatePos::kPlayAgain, "press PLAY AGAIN"},
    {StatePos::kFinishBar, "press the yellow bar to finish"},
    {StatePos::kDrawAgain, "press the gold bar to draw again"},
};

// The board's layout in the reader's list: the drawn balls, then the
// left card's cells, then the right card's.
constexpr size_t kBalls = 6;
constexpr size_t kCellsPerCard = 18;
// Two numbers per goal.
constexpr size_t kNumbersPerGoal = 2;

std::string ElementInWords(int32_t code) {
    // A code that is not in the table still gives a usable sentence, the general one below.
    for (const ElementWords& e : kElements)
        if (int32_t(e.position) == code) return e.words;
    return "press the button shown";
}

// "23", or what a number without digits is.
std::string NumberInWords(const mainType& item, const char* blank) {
    // Wild is tested before the number, so a wild item is named as such whatever its number holds.
    if (item.wild) return "the wild number";
    if (item.number == 0) return blank;
    return std::to_string(item.number);
}

bool At(const mainType& item, Point p) { return item.x == p.x && item.y == p.y; }
bool Contains(const std::vector<Point>& points, Point p) {
    return std::find(points.begin(), points.end(), p) != points.end();
}

// The lists are searched in a fixed order and the first match wins, so a point found in both the
// board and a later list is described as a board cell.
std::string TargetInWords(Point target, const ScreenState& state, const ReaderLists& reader) {
    const std::vector<mainType>& board = reader.Board;
    // Starts after the drawn balls, which are never named as cells to mark. Indices 6 to 23 are
    // the left card, 24 and up the right one.
    for (size_t i = kBalls; i < board.size(); ++i) {
        if (!At(board[i], target)) continue;
        const char* card = i < kBalls + kCellsPerCard ? "left" : "right";
        return "mark " + NumberInWords(board[i], "a cell") + " on the " + card + " card";
    }
    const std::vector<mainType>& goals = reader.Goals;
    // Goals count from 1 in the text: index 5 gives 5 / 2 + 1 = 3.
    for (size_t i = 0; i < goals.size(); ++i)
        if (At(goals[i], target))
            return "mark " + NumberInWords(goals[i], "a number") + " in goal " +
                   std::to_string(i / kNumbersPerGoal + 1);
    if (Contains(reader.ClaimPoints, target)) return "claim a goal";
    if (Contains(reader.PickList, target)) return "pick a tile of the pyramid";
    if (Contains(reader.ColorPickList, target)) {
        // A state too short to hold the position counts as not shown, which also keeps the index
        // in range.
        auto shown = [&](size_t position) { return position < state.size() && state[position] == 'X'; };
        if (shown(StatePos::kTilePanel)) return "pick a tile";
        if (shown(StatePos::kCharacterPanel)) return "pick a character";
        return "pick a box";
    }
    return "click the spot the gem marks";
}

}  // namespace

std::string HintInWords(const ActionList& list, Point target, const ScreenState& state,
                        const ReaderLists& reader) {
    if (list.empty()) return kNoHintWords;
    const int32_t code = list.front();
    // The target code is the highest one accepted; those below it are taken as element positions.
    if (code < 0 || code > kActionTarget) return kNoHintWords;
    if (code != kActionTarget) return "Next: " + ElementInWords(code);
    // A negative coordinate means there is no point to describe.
    if (target.x < 0 || target.y < 0) return kNoHintWords;
    return "Next: " + TargetInWords(target, state, reader);
}

}  // namespace tk
