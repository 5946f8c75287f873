// Empty until the race feature fills them: it keeps "worldRankingJson" with the points of a
// win of this game type, opens the race screen and shows the total at the top of the board.
#include "table/game_manager_script.h"

void GameManagerScript::UpdateWorldRankingDataInt() {}
void GameManagerScript::SaveWorldRankingDataInJson() {}
void GameManagerScript::ClickWorldRankingButton() {}
void GameManagerScript::UpdateScoreRaceAtTheTopText() {}
