#pragma once
// Decides a position with every card known: winnable (with the moves that win),
// not winnable (the search ran out of positions), or unknown (budget spent).
//
// Depth-first search on an explicit stack with a transposition table keyed on
// a canonical position: column order does not count, and draw-pile states that
// taps alone lead to are beaten by the state they come from. Taps on the pile
// are folded into the move that plays a drawn card. Cards that nothing could
// need go home at once (at the end of a column; with one card drawn, also from
// the pile). Moves that only prepare another one are tried together with it:
//  - a run that empties a column, with a king moving in;
//  - part of a run, when the card it uncovers then goes home;
//  - a foundation card back to a column, with a card that needs a place on it;
//  - with one card drawn, a pile card to a column, likewise.
// A start where some cards can never leave their columns (each waits on
// cards buried under it or under another of them) is lost without a search.
// A card "needs a place" when moving it turns a card up, empties a column a
// king could use, or (three drawn) takes it out of the pile, or when it could
// hold such a card. The rules are meant to lose no win, but they are rules,
// not a proof: "not winnable" means no win among the moves tried.
// The returned moves are plain game moves (see move.h) that replay from the
// given position to a full win.
#include <cstdint>
#include <vector>

#include "tools/solver/move.h"
#include "tools/solver/position.h"

namespace solver {

enum class Answer : std::uint8_t { Winnable, NotWinnable, Unknown };
const char* to_string(Answer answer);

// Rules that cut moves the search would otherwise try, each with the reason
// beside it in solver.cpp why it keeps a win whenever there is one. All are on;
// tests and the rule check of the deal tool switch them off one at a time.
enum Rule : std::uint32_t {
    kRuleSafeCardsHome = 1u << 0,            // cards nothing could need go home at once
    kRuleDeadStart = 1u << 1,                // a start whose buried cards can never move is lost
    kRuleSplitOnlyForHome = 1u << 2,         // part of a run moves only so the card it uncovers goes home
    kRuleEmptyColumnForKing = 1u << 3,       // a column is emptied only with a king moving in
    kRulePileCardWithGuest = 1u << 4,        // one drawn: a pile card goes to a column only to hold a card
    kRuleFoundationCardWithGuest = 1u << 5,  // a foundation card comes back only to hold a card
};
inline constexpr std::uint32_t kAllRules = (1u << 6) - 1;
const char* to_string(Rule rule);

struct SolverOptions {
    int cardsDrawn = 1;                          // 1 or 3
    std::uint64_t maxNodes = 20'000'000;         // positions expanded; 0: no limit
    double maxSeconds = 0;                       // wall time; 0: no limit
    std::size_t maxTableBytes = 192u << 20;      // transposition table ceiling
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
