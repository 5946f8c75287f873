#include "table/game_manager_script.h"

// Leaving a game fills this in.
void GameManagerScript::ClickOnTryAgainButton(bool) {}
