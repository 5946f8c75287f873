#pragma once
// A card as the game encodes it, and the rules that read one.
//
// Card values are the game's: suit * 13 + rank index, rank index 0 for the ace
// up to 12 for the king; suits 0 clubs, 1 diamonds, 2 spades, 3 hearts; the odd
// suits (diamonds, hearts) are red. The game's magic cards take values from 52
// up; the same arithmetic reads them, as the board always has.
#include <cstdint>
#include <string>
#include <string_view>

namespace klondike {

using Card = std::uint8_t;

inline constexpr int kCards = 52;
inline constexpr int kRanks = 13;  // ace to king in each suit
inline constexpr int kSuits = 4;

constexpr int rank_of(int card) { return card % kRanks; }
constexpr int suit_of(int card) { return card / kRanks; }
constexpr int card_of(int rank, int suit) { return suit * kRanks + rank; }
constexpr bool is_red(int card) { return (suit_of(card) & 1) != 0; }
constexpr bool is_king(int card) { return rank_of(card) == kRanks - 1; }
constexpr bool is_ace(int card) { return rank_of(card) == 0; }
// `card` may lie on `below` in a column: opposite colour, one rank lower.
constexpr bool fits_on(int card, int below) {
    return !is_king(card) && rank_of(card) + 1 == rank_of(below) && is_red(card) != is_red(below);
}
// `card` may go on `top` on a foundation: the same suit, one rank higher.
constexpr bool builds_on(int card, int top) { return !is_ace(card) && card == top + 1; }

// "Ah", "Tc", "Ks"; "??" for a value out of range.
std::string card_name(int card);
// Inverse of card_name; -1 when the text is no card.
int parse_card(std::string_view text);

}  // namespace klondike
