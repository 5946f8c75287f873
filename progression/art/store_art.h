#pragma once
// Pictures of the coins, the store, the gifts and the magic hand, drawn by code into
// engine::sprites() under the names below. A second call does nothing.
namespace store_art {

void generate();

inline constexpr const char* kCoin = "store_coin";            // one gold coin
inline constexpr const char* kCoinHeap = "store_coin_heap";   // a heap of coins
inline constexpr const char* kLock = "store_lock";            // a padlock over a locked tier
inline constexpr const char* kGift = "store_gift";            // the free gift's box
inline constexpr const char* kCheck = "store_check";          // the badge of the item in use
inline constexpr const char* kFrame = "store_frame";          // the frame around the item in use
inline constexpr const char* kTag = "store_tag";              // a price tag
inline constexpr const char* kMagicHand = "store_magic_hand";  // the lose screen's reshuffle

}  // namespace store_art
