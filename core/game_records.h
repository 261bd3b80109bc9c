// What a reading of the game gives: the 26-position screen state, the
// records of the play screen and the lists of points it offers for
// clicking. The screen reader fills them and the engine decides from them;
// the simulated game states its own truth in the same shapes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/types.h"

namespace tk {

// One character per screen element, 'X' present and '.' absent; always
// 26 positions when the reader builds it. Position order is the order in
// which the engine acts on elements.
using ScreenState = std::string;
inline constexpr size_t kScreenStateLength = 26;

// One read item of the play screen: a drawn number (ball), a card cell or
// a goal number.
struct mainType {
    bool marked = false;   // read as blank and shows the daub colour
    bool onBoard = false;  // card cell or goal number; false for a ball
    bool wild = false;     // the special symbol instead of a number
    int32_t number = 0;    // 0 when blank or wild
    int32_t x = -1;        // the point to click for this item
    int32_t y = -1;

    friend bool operator==(const mainType&, const mainType&) = default;
};

struct ReaderLists {
    // 6 balls, then 36 cells: 6 to 23 the left card, 24 to 41 the right.
    std::vector<mainType> Board;
    // 12 goal numbers, two per goal.
    std::vector<mainType> Goals;
    // Goal boxes and side areas that may be clicked.
    std::vector<Point> ClaimPoints;
    // Candidate points of the two picking screens.
    std::vector<Point> PickList;
    std::vector<Point> ColorPickList;
    // Points with x below BoardCentre.x are on the left card's side.
    Point BoardCentre;
};

}  // namespace tk
