#pragma once
// Moves of the game and their printed form, with the rules that decide them.
//
// Tokens, separated by blanks in a move list (columns 0..6, foundations 0..3):
//   DRAW      a tap on the draw pile: turns one card (or three, fewer when the
//             stock holds fewer) from the stock; with the stock used up it
//             turns every drawn card back into the stock instead
//   T3>F1     the last card of column 3 to foundation 1
//   T2>T5     the last card of column 2 to column 5
//   T2:4>T5   the last 4 cards of column 2 (a run) to column 5
//   W>T0      the top drawn card to column 0
//   W>F2      the top drawn card to foundation 2
//   F2>T4     the top card of foundation 2 to column 4
// A move that leaves a face-down card at the end of its column turns it up.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "klondike/position.h"

namespace klondike {

enum class MoveKind : std::uint8_t {
    Draw,
    ColumnToFoundation,
    ColumnToColumn,
    WasteToFoundation,
    WasteToColumn,
    FoundationToColumn,
};

struct Move {
    MoveKind kind = MoveKind::Draw;
    std::uint8_t from = 0;   // column or foundation index
    std::uint8_t to = 0;     // column or foundation index
    std::uint8_t count = 1;  // cards moved (runs between columns)

    friend bool operator==(const Move&, const Move&) = default;
};

std::string to_string(const Move& move);
std::optional<Move> parse_move(std::string_view token);
std::string to_string(const std::vector<Move>& moves);  // tokens joined by one blank
// Parses a blank-separated move list; on a bad token returns false and names it.
bool parse_moves(std::string_view text, std::vector<Move>& out, std::string* error = nullptr);

// The game's legality of a move; `cardsDrawn` is 1 or 3.
bool is_legal(const Position& position, const Move& move, std::string* why = nullptr);
// Carries out a legal move (unchecked).
void apply(Position& position, const Move& move, int cardsDrawn);

bool is_won(const Position& position);  // all 52 cards on the foundations

struct ReplayResult {
    bool won = false;
    int movesApplied = 0;  // moves carried out before the end or the first illegal one
    std::string error;     // empty when every move was legal
};
// Plays a move list through the rules from a position.
ReplayResult replay(Position position, const std::vector<Move>& moves, int cardsDrawn);

}  // namespace klondike
