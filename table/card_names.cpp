#include "table/card_names.h"

#include "klondike/card.h"
#include "localization/message_catalogue.h"

std::string RankWord(const MessageCatalogue& words, int rankIndex) {
    if (rankIndex == 0) return words.Ace();
    if (rankIndex >= 1 && rankIndex <= 9) return std::to_string(rankIndex + 1);
    if (rankIndex == 10) return words.Jack();
    if (rankIndex == 11) return words.Queen();
    if (rankIndex == 12) return words.King();
    return {};
}

std::string SuitPhrase(const MessageCatalogue& words, int suit) {
    switch (suit) {
    case 0: return words.OfClub();
    case 1: return words.OfDiamond();
    case 2: return words.OfSpade();
    case 3: return words.OfHeart();
    default: return {};
    }
}

std::string CardName(const MessageCatalogue& words, int value) {
    return RankWord(words, klondike::rank_of(value)) + SuitPhrase(words, klondike::suit_of(value));
}
