// Until the coins feature lands, the balance does not change. Filled by the coins feature.
#include "table/game_manager_script.h"

void GameManagerScript::GetAddSaveCoinsAndUpdateTextCoinTop(int) {}
