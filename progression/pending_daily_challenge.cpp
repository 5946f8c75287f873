// Until the daily challenge lands, there is no calendar document to write. Filled by the
// daily-challenge feature.
#include "table/game_manager_script.h"

void GameManagerScript::SaveDaysWonDC() {}
