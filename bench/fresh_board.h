#pragma once
// A clean engine for a board benchmark: an empty world, input and time from zero, a fresh
// in-memory store of a player who has played before, the settings record reset, a w x h screen.
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/platform/time.h"
#include "engine/scene/world.h"
#include "engine/storage/pref_store.h"
#include "table/core_static_data.h"

inline void FreshBoardEngine(int w, int h) {
    engine::world().clear();
    engine::input().reset();
    engine::Time::reset();
    engine::set_prefs(engine::PrefStore::open(":memory:"));
    engine::prefs().set_int("playerhasplayeddonce_version150", 166);
    CoreStaticData::ResetForTests();
    engine::Screen::set(w, h);
}
