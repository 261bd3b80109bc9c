// Small play-screen fixtures for the engine and solver tests.
#pragma once

#include <string>
#include <vector>

#include "core/game_records.h"

namespace tk::test {

// Left-card cells sit left of kCentreX, right-card cells right of it.
inline constexpr int32_t kCentreX = 300;

inline mainType Ball(int32_t number) {
    mainType b;
    b.number = number;
    b.x = 10 + number;
    b.y = 5;
    return b;
}
inline mainType WildBall() {
    mainType b;
    b.wild = true;
    b.x = 5;
    b.y = 5;
    return b;
}

// Six balls (missing ones are blank) and 36 blank cells; cell j is at
// (j + 100, 200) on the left card and (j + 400, 200) on the right one.
inline std::vector<mainType> MakeBoard(std::vector<mainType> balls = {}) {
    balls.resize(6);
    for (int j = 6; j < 42; ++j) {
        mainType c;
        c.onBoard = true;
        c.x = j < 24 ? j + 100 : j + 400;
        c.y = 200;
        balls.push_back(c);
    }
    return balls;
}

inline void SetNumber(std::vector<mainType>& board, int j, int32_t n) { board[j].number = n; }
inline void SetWild(std::vector<mainType>& board, int j) {
    board[j].wild = true;
    board[j].number = 0;
}
inline void Daub(std::vector<mainType>& board, int j) {
    board[j].marked = true;
    board[j].number = 0;
}
// Daubs count cells of a card (0 left, 1 right), from its last cell down.
inline void DaubCard(std::vector<mainType>& board, int card, int count) {
    for (int k = 0; k < count; ++k) Daub(board, 6 + 18 * card + 17 - k);
}
inline Point At(const std::vector<mainType>& records, int j) { return {records[j].x, records[j].y}; }

// Twelve open goal numbers at (700 + g, 50).
inline std::vector<mainType> MakeGoals() {
    std::vector<mainType> goals(12);
    for (int g = 0; g < 12; ++g) {
        goals[g].onBoard = true;
        goals[g].x = 700 + g;
        goals[g].y = 50;
    }
    return goals;
}

// A blank screen state with 'X' at the given positions.
inline std::string StateWith(std::initializer_list<int> positions) {
    std::string s(kScreenStateLength, '.');
    for (int p : positions) s[p] = 'X';
    return s;
}

}  // namespace tk::test
