#pragma once
// A card's name as the player reads it, in the words of the message catalogue:
// the rank word, then the suit phrase ("Ace" + " of Clubs", "10" + " of Hearts").
#include <string>

class MessageCatalogue;

// Rank index 0 (ace) to 12 (king): "Ace", "2" to "10", "Jack", "Queen", "King"; empty otherwise.
std::string RankWord(const MessageCatalogue& words, int rankIndex);
// Suit 0 to 3: the catalogue's phrase for clubs, diamonds, spades or hearts; empty otherwise.
std::string SuitPhrase(const MessageCatalogue& words, int suit);
// The rank word of the value's rank and the phrase of its suit; a magic card (value 52 up)
// has a suit past hearts and so its rank word alone.
std::string CardName(const MessageCatalogue& words, int value);
