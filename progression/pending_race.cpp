// Empty until the race feature fills them: it keeps "worldRankingJson" with the points of a
// win of this game type and opens the race screen.
#include "table/game_manager_script.h"

void GameManagerScript::UpdateWorldRankingDataInt() {}
void GameManagerScript::SaveWorldRankingDataInJson() {}
void GameManagerScript::ClickWorldRankingButton() {}
