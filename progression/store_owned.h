#pragma once
// What the player owns in the store: the document "deckAndBackgroundsAlreadyBoughtJson" and
// the list a player owns before the first purchase stores one.
#include <string>
#include <string_view>
#include <vector>

namespace store {

// The owned items of a stored document, in its order (a repeat stays). Elements that name no
// item are dropped; a document that cannot be read owns nothing.
std::vector<int> ReadOwnedItems(std::string_view document);
// The whole document for the list: {"deckAndBackgroundsAlreadyBought":[...]}.
std::string WriteOwnedItems(const std::vector<int>& owned);

// What an install owns until its first purchase: an install of the oldest versions every deck
// and background but the last two of the two top tiers, a migrated one the first two decks of
// every tier, a new one the four free items.
std::vector<int> FirstRunItems(bool playedAnOldVersion, bool migratedInstall);

}  // namespace store
