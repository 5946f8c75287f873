// Empty until the magic hand fills it: the paid reshuffle of a lost game.
#include "table/game_manager_script.h"

void GameManagerScript::ClickOnMagicHandButton() {}
