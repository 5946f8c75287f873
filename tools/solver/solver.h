#pragma once
// Decides a position with every card known: winnable (with the moves that win),
// not winnable (every reachable position tried), or unknown (budget spent).
//
// Depth-first search on an explicit stack with a transposition table keyed on
// a canonical position (column order ignored; draw-pile states that reach each
// other by taps alone count as one). Taps on the pile are folded into the move
// that plays a drawn card, safe cards go to the foundations at once, and moves
// that cannot lead anywhere new are not tried. The returned moves are plain
// game moves (see move.h) that replay from the given position to a full win.
#include <cstdint>
#include <vector>

#include "tools/solver/move.h"
#include "tools/solver/position.h"

namespace solver {

enum class Answer : std::uint8_t { Winnable, NotWinnable, Unknown };
const char* to_string(Answer answer);

struct SolverOptions {
    int cardsDrawn = 1;                          // 1 or 3
    std::uint64_t maxNodes = 20'000'000;         // positions expanded; 0: no limit
    double maxSeconds = 0;                       // wall time; 0: no limit
    std::size_t maxTableBytes = 192u << 20;      // transposition table ceiling
    bool recycle = true;                         // false: the stock is gone through once only
};

struct SolveResult {
    Answer answer = Answer::Unknown;
    std::vector<Move> moves;       // the winning moves when Winnable
    std::uint64_t nodes = 0;       // positions expanded
    std::size_t tableBytes = 0;    // memory of the transposition table at the end
    double seconds = 0;
};

SolveResult solve(const Position& start, const SolverOptions& options);

// Taps that turned drawn cards back into the stock, in a move list.
int count_recycles(const Position& start, const std::vector<Move>& moves, int cardsDrawn);

}  // namespace solver
