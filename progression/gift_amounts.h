#pragma once
// The free gift's countdown and the coins found in the gift, the chests and the start gift.
#include <string>

#include "engine/platform/random.h"

namespace gifts {

inline constexpr int kGiftSeconds = 1200;  // the free gift comes back after 20 minutes on the board
// Players past their first hour of play are offered to triple the coins by watching a video; up
// to this many seconds the offer says "Watch a video", later "Gain".
inline constexpr int kVideoOfferAfterSeconds = 3600;
inline constexpr int kWatchTextUntilSeconds = 5999;

// "mm : ss": 1200 seconds read "20 : 00", 545 "09 : 05".
inline std::string CountdownText(int seconds) {
    const int m = seconds / 60, s = seconds - 60 * m;
    return (m < 10 ? "0" : "") + std::to_string(m) + " : " + (s < 10 ? "0" : "") + std::to_string(s);
}

// The free gift (0) and the first chest find 15 to 19 coins, the second 200 to 219, the third 400 to 419.
inline int DrawFoundCoins(int chest, engine::Random& random) {
    if (chest == 2) return random.range(200, 220);
    if (chest == 3) return random.range(400, 420);
    return random.range(15, 20);
}

// The start gift: 10 to 14 coins.
inline int DrawStartGiftCoins(engine::Random& random) { return random.range(10, 15); }

}  // namespace gifts
