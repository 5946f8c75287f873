// Empty until the statistics feature fills them: it counts wins and losses per game type,
// keeps "statsjson" and writes the statistics screen.
#include "table/game_manager_script.h"

void GameManagerScript::UpdateStatsInt() {}
void GameManagerScript::SaveStatsInJson() {}
void GameManagerScript::UpdateStatsText() {}
