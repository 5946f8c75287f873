#pragma once
// The store's 36 items, numbered by storeItemIndex: 0-23 the card backs (decks), 24-29 the
// backgrounds, 30-35 the card-face sets. Each belongs to one of six tiers; a tier above the
// first opens at a number of race points, and its items are then bought with coins.
#include <array>

namespace store {

inline constexpr int kDecks = 24;
inline constexpr int kBackgrounds = 6;
inline constexpr int kFaces = 6;
inline constexpr int kItems = kDecks + kBackgrounds + kFaces;
inline constexpr int kTiers = 6;
inline constexpr int kFirstBackground = kDecks;                // background k is item 24 + k
inline constexpr int kFirstFace = kDecks + kBackgrounds;       // face set k is item 30 + k

// Race points that open each tier; tier 0 has no gate (-1, so that 0 points pass).
inline constexpr std::array<int, kTiers> kTierGates = {-1, 100, 250, 500, 800, 1200};

// Prices in coins, by storeItemIndex. The four items of price 0 are owned from the first run.
inline constexpr std::array<int, kItems> kPrices = {
    0,     0,     25,    50,     // Classic decks
    200,   200,   350,   350,    // Bronze
    700,   700,   1500,  1500,   // Silver
    2500,  2500,  3700,  3700,   // Gold
    5000,  5000,  7000,  7000,   // Sapphire
    10000, 10000, 14000, 14000,  // Diamond
    0,     200,   700,   2500,  5000, 10000,  // backgrounds
    0,     200,   700,   2500,  5000, 10000,  // face sets
};

enum class Kind { Deck, Background, Face };

constexpr bool IsItem(int item) { return item >= 0 && item < kItems; }
constexpr Kind KindOf(int item) {
    return item < kFirstBackground ? Kind::Deck : (item < kFirstFace ? Kind::Background : Kind::Face);
}
// The item's index within its kind: deck 0-23, background 0-5, face set 0-5.
constexpr int IndexInKind(int item) {
    return item < kFirstBackground ? item : (item < kFirstFace ? item - kFirstBackground : item - kFirstFace);
}
constexpr int ItemOf(Kind kind, int index) {
    return kind == Kind::Deck ? index : (kind == Kind::Background ? kFirstBackground + index : kFirstFace + index);
}
// Four decks to a tier; background k and face set k are in tier k.
constexpr int TierOf(int item) { return KindOf(item) == Kind::Deck ? item / 4 : IndexInKind(item); }
constexpr int GateOf(int item) { return kTierGates[static_cast<std::size_t>(TierOf(item))]; }
constexpr int PriceOf(int item) { return kPrices[static_cast<std::size_t>(item)]; }
// The gates of a kind's items, by the kind's own index.
template <std::size_t N>
constexpr std::array<int, N> GatesOf(Kind kind) {
    std::array<int, N> gates{};
    for (std::size_t k = 0; k < N; ++k) gates[k] = GateOf(ItemOf(kind, static_cast<int>(k)));
    return gates;
}
// Whether `racePoints` open the item's tier.
constexpr bool IsOpen(int item, int racePoints) { return racePoints >= GateOf(item); }

}  // namespace store
