#pragma once
// A counter kept in the preference store: `first` when its key is absent, else one more than the
// stored value (a stored value at the top of the int range stays there). Returns what it stored.
#include <climits>
#include <string_view>

#include "engine/storage/pref_store.h"

inline int RaiseStoredCounter(std::string_view key, int first) {
    auto& p = engine::prefs();
    int value = first;
    if (p.has(key)) {
        value = p.get_int(key);
        if (value < INT_MAX) ++value;
    }
    p.set_int(key, value);
    return value;
}
