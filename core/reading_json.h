// One reading of the game as it is printed, logged and compared: the
// screen kind, the game origin, the 26-position screen state and the
// reader's lists, in window coordinates. The program's readings and the
// simulated game's truth (what a correct reading must give) share it.
#pragma once

#include <string>
#include <vector>

#include "core/game_records.h"
#include "core/types.h"

namespace tk {

struct Reading {
    int kind = 0;  // 0 when the game is not located
    Point origin{0, 0};
    ScreenState state = ScreenState(kScreenStateLength, '.');
    std::vector<Point> pickList;
    std::vector<Point> colorPickList;
    std::vector<Point> claimPoints;
    std::vector<mainType> board;
    std::vector<mainType> goals;
};

// One line of JSON, ending in a newline. lead, when given, is written
// first inside the object: whole fields, each with its comma
// ("\"t\":12,").
std::string ReadingJson(const Reading& reading, const std::string& lead = "");

}  // namespace tk
