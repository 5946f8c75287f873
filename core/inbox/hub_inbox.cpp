// The hub's side of the inbox: the debug screen's text.
#include <string>

#include "core/store_keys.h"
#include "engine/storage/pref_store.h"
#include "table/game_manager_script.h"

void GameManagerScript::UpdateDebugText() {
    if (!debugText) return;
    auto& p = engine::prefs();
    debugText->text = p.has(keys::kNumberOfSecondsSinceTheInstal) ? std::to_string(p.get_int(keys::kNumberOfSecondsSinceTheInstal)) : "0";
}
