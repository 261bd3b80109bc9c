// One solver run on a full play screen: six drawn numbers, 36 numbered
// cells with some daubs, twelve goal numbers and a few claim points. The
// balls match several cells, so every cell step scores its candidates.
#include <benchmark/benchmark.h>

#include "engine/solver.h"

namespace {

tk::SolverInput FullBoard() {
    tk::SolverInput in;
    in.screen = std::string(tk::kScreenStateLength, '.');
    in.screen[18] = 'X';
    in.boardCentreX = 300;
    const int32_t balls[] = {3, 11, 17, 24, 38, 0};
    for (int b = 0; b < 6; ++b) {
        tk::mainType r;
        r.number = balls[b];
        r.wild = balls[b] == 0;
        r.x = 200 + 20 * b;
        r.y = 40;
        in.board.push_back(r);
    }
    for (int j = 6; j < 42; ++j) {
        tk::mainType c;
        c.onBoard = true;
        c.x = j < 24 ? 100 + j : 400 + j;
        c.y = 200 + j;
        if (j % 5 == 0) {
            c.marked = true;  // daubed
        } else if (j % 13 == 0) {
            c.wild = true;
        } else {
            c.number = 1 + (j * 7) % 40;
        }
        in.board.push_back(c);
    }
    for (int g = 0; g < 12; ++g) {
        tk::mainType goal;
        goal.onBoard = true;
        goal.number = 1 + (g * 5) % 40;
        goal.x = 700;
        goal.y = 40 * g;
        in.goals.push_back(goal);
    }
    in.claimPoints = {{50, 100}, {550, 100}};
    return in;
}

void BM_SolveFullBoard(benchmark::State& state) {
    const tk::SolverInput in = FullBoard();
    for (auto _ : state) {
        tk::ClaimRequest claims;
        benchmark::DoNotOptimize(tk::Solve(in, claims));
    }
}
BENCHMARK(BM_SolveFullBoard);

}  // namespace

// The same board with balls that match no cell: every step of the cell and
// goal searches runs before the fallback answers.
void BM_SolveFullBoardNoMatch(benchmark::State& state) {
    tk::SolverInput in = FullBoard();
    for (int b = 0; b < 6; ++b) {
        in.board[b].number = 50 + b;
        in.board[b].wild = false;
    }
    for (auto _ : state) {
        tk::ClaimRequest claims;
        benchmark::DoNotOptimize(tk::Solve(in, claims));
    }
}
BENCHMARK(BM_SolveFullBoardNoMatch);
