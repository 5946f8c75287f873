#pragma once
// Decides a position with every card known: winnable (with the moves that win),
// not winnable (no move sequence wins), or unknown (budget spent).
//
// Depth-first search on an explicit stack with a table of positions seen. Taps
// on the pile are folded into the move that plays a drawn card, and a pile state
// that taps alone lead to counts as seen once the state it comes from is. Column
// order does not count, nor which of two twin cards (same rank and colour) holds
// which run. The search tries every legal move but those the rules (Rule below)
// cut; each rule keeps a win whenever there is one, for the reason given beside
// it in solver.cpp:
//  - cards nothing could need go home at once;
//  - a start where some cards can never leave their columns is lost;
//  - part of a run moves onto the other twin only so that the card it
//    uncovers goes home at once;
//  - a foundation card comes back to a column, and with one card drawn a pile
//    card goes to one, only together with a move that uses it.
// So "not winnable" is an answer about the game, not about the moves tried;
// wrong only if two of the positions seen share their 64-bit key by chance (the
// odds are in solver.cpp).
// The returned moves are plain game moves (see move.h) that replay from the
// given position to a full win.
#include <cstdint>
#include <vector>

#include "tools/solver/model.h"

namespace solver {

enum class Answer : std::uint8_t { Winnable, NotWinnable, Unknown };
const char* to_string(Answer answer);

// Rules that cut moves the search would otherwise try, each with the reason
// beside it in solver.cpp why it keeps a win whenever there is one. All are on;
// tests and the rule check of the deal tool switch them off one at a time.
enum Rule : std::uint32_t {
    kRuleSafeCardsHome = 1u << 0,      // cards nothing could need go home at once
    kRuleDeadStart = 1u << 1,          // a start whose buried cards can never move is lost
    kRuleSplitOnlyForHome = 1u << 2,   // part of a run moves only so the card it uncovers goes home
    kRulePileCardWithGuest = 1u << 3,  // one drawn: a pile card goes to a column with what uses it
    kRuleTwinsAlike = 1u << 4,         // runs swapped over between twin cards count as one position
    kRuleFoundationCardWithUse = 1u << 5,  // a foundation card comes back only with what uses it
};
inline constexpr std::uint32_t kAllRules = (1u << 6) - 1;
const char* to_string(Rule rule);

// The most the table of positions seen may take; it doubles as it fills, so a
// search holds up to one and a half times this while it moves to the full size.
inline constexpr std::size_t kTableCapBytes = 128u << 20;

struct SolverOptions {
    int cardsDrawn = 1;                          // 1 or 3
    std::uint64_t maxNodes = 20'000'000;         // positions expanded; 0: no limit
    double maxSeconds = 0;                       // wall time; 0: no limit
    std::size_t maxTableBytes = kTableCapBytes;  // table of positions seen; full: unknown
    bool recycle = true;                         // false: the stock is gone through once only
    std::uint32_t rules = kAllRules;             // Rule bits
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
