#pragma once
// What the store reads of the race, through one function.
#include "core/store_keys.h"
#include "engine/storage/pref_store.h"

namespace store {

// The race points that open the tiers: the stored total, which the race writes.
inline int StoredTotalEarnPoints() { return engine::prefs().get_int(keys::kTotalEarnPoints, 0); }

}  // namespace store
