#pragma once
// Small stand-ins for the two winnable-deal lists: element i has the id 1000 * mode + i and
// the deck 0..51 turned by i places (reversed for three cards drawn), so every chosen
// element can be recognised from the cards it dealt.
#include <array>
#include <string>

inline std::array<int, 52> FixtureDeck(int mode, int index) {
    std::array<int, 52> deck{};
    for (int k = 0; k < 52; ++k) deck[k] = (k + index) % 52;
    if (mode == 1) std::reverse(deck.begin(), deck.end());
    return deck;
}

inline std::string FixtureDealList(int mode, int count = 800) {
    std::string s = "[";
    for (int i = 0; i < count; ++i) {
        if (i) s += ",";
        s += "{\"id\":" + std::to_string(1000 * mode + i) + ",\"cr\":[";
        const auto deck = FixtureDeck(mode, i);
        for (int k = 0; k < 52; ++k) s += (k ? "," : "") + std::to_string(deck[k]);
        s += "]}";
    }
    return s + "]";
}
