// Empty until the daily challenge fills them: it reads today's date and its won days and
// writes "daysWonDCJson".
#include "table/game_manager_script.h"

void GameManagerScript::GetDateInfos() {}
void GameManagerScript::SaveDaysWonDC() {}
