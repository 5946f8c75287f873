#include "klondike/card.h"

#include <cctype>

namespace klondike {

namespace {
constexpr std::string_view kRankLetters = "A23456789TJQK";
constexpr std::string_view kSuitLetters = "cdsh";
}  // namespace

std::string card_name(int card) {
    if (card < 0 || card >= kCards) return "??";
    return std::string{kRankLetters[rank_of(card)], kSuitLetters[suit_of(card)]};
}

int parse_card(std::string_view text) {
    if (text.size() != 2) return -1;
    const auto r = kRankLetters.find(static_cast<char>(std::toupper(static_cast<unsigned char>(text[0]))));
    const auto s = kSuitLetters.find(static_cast<char>(std::tolower(static_cast<unsigned char>(text[1]))));
    if (r == std::string_view::npos || s == std::string_view::npos) return -1;
    return card_of(static_cast<int>(r), static_cast<int>(s));
}

}  // namespace klondike
