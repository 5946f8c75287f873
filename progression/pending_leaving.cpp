// Stand-ins until the end-of-game feature fills them: leaving a game, and the coins found.
#include "table/game_manager_script.h"

void GameManagerScript::ClickOnTryAgainButton(bool) {}
void GameManagerScript::CollectFoundCoinsPop(const std::string&, bool) {}
