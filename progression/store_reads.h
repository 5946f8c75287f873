#pragma once
// What the store reads of other features, each through one function.
#include <string>

#include "core/store_keys.h"
#include "engine/storage/pref_store.h"

class LanguageScript;

namespace store {

// The race points that open the tiers: the stored total, which the race writes.
inline int StoredTotalEarnPoints() { return engine::prefs().get_int(keys::kTotalEarnPoints, 0); }

// The word that replaces the store's texts reading "Buy". The language tables give one per
// language; until they do, the store says it in English (the chest buttons' "Open" never).
inline std::string StoreBuyWord(const LanguageScript*) { return "Buy"; }

}  // namespace store
