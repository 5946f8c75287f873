#pragma once
// The table as the solver sees it: every card known, face down or not.
//
// Cards are those of card.h. A deal is the 52 values in card-ref order: refs 0..27 the columns (column 0
// ref 0, column 1 refs 1-2, ..., column 6 refs 21-27, top row first, each
// column's last card face up), refs 28..51 the draw pile in drawing order.
//
// Text form of a position (used by tests and the command line), one line or
// ';'-separated item per place, cards written rank then suit ("Ah", "Tc", "Ks"):
//   T3: 9c 4d | 7h 6s   column 3: face-down cards left of '|', face-up right
//                       (no '|': all face up; an absent column is empty)
//   F1: 5d              foundation 1 holds diamonds from the ace to the five
//   P: 2c 8h | Qd Js    the draw pile in drawing order: drawn cards left of '|'
//                       (the last one on top), the stock right (next draw first)
// Any card not written anywhere lies on its suit's foundation, which then holds
// the whole suit up to it; such suits take the free foundations in suit order.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "klondike/card.h"

namespace klondike {

inline constexpr int kColumns = 7;
inline constexpr int kFoundations = 4;
inline constexpr int kColumnCards = 28;   // refs 0..27 are dealt to the columns
inline constexpr int kColumnCapacity = 32;
inline constexpr std::uint8_t kNoSuit = 0xFF;

struct Column {
    std::uint8_t size = 0;
    std::uint8_t hidden = 0;  // cards[0..hidden) lie face down
    std::array<Card, kColumnCapacity> cards{};

    bool empty() const { return size == 0; }
    int top() const { return cards[size - 1]; }
};

struct Position {
    std::array<Column, kColumns> columns{};
    // Foundations take any suit; each holds one suit from the ace up.
    std::array<std::uint8_t, kFoundations> foundationSuit{kNoSuit, kNoSuit, kNoSuit, kNoSuit};
    std::array<std::uint8_t, kFoundations> foundationSize{};
    // Draw pile cards still in play, in drawing order; pile[0..drawn) are drawn,
    // pile[drawn - 1] is the one that may be played.
    std::uint8_t pileSize = 0;
    std::uint8_t drawn = 0;
    std::array<Card, kCards> pile{};

    int foundation_of_suit(int suit) const;  // -1 when the suit has none
    int suit_height(int suit) const;         // cards of the suit on the foundations
    int cards_on_foundations() const;
    int foundation_top(int f) const;         // the card on top of foundation f; -1 when empty
    // The foundation a card goes to: its suit's, or the first empty one for an ace.
    int foundation_for(int card) const;
};

// The starting position of a deal (values in card-ref order).
Position position_from_deal(const std::array<int, kCards>& cardRefValues);

// Parses the text form above; on failure returns false and says why.
bool parse_position(std::string_view text, Position& out, std::string* error = nullptr);
std::string to_text(const Position& position);

// Every card exactly once, foundations built from the ace, columns within
// capacity and ending face up.
bool is_valid(const Position& position, std::string* error = nullptr);

}  // namespace klondike
