// The hub's side of the inbox: the debug screen's text.
#include <string>

#include "core/inbox/inbox_keys.h"
#include "engine/storage/pref_store.h"
#include "table/game_manager_script.h"

void GameManagerScript::UpdateDebugText() {
    if (!debugText) return;
    auto& p = engine::prefs();
    debugText->text = p.has(inbox_keys::kInstallSeconds) ? std::to_string(p.get_int(inbox_keys::kInstallSeconds)) : "0";
}
