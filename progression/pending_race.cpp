// Until the race feature lands, there is no race text to refresh. Filled by the race feature.
#include "table/game_manager_script.h"

void GameManagerScript::UpdateScoreRaceAtTheTopText() {}
