// Empty until the change notices fill it: it tells the player that a changed option waits for
// the next game.
#include "table/game_manager_script.h"

void GameManagerScript::ShowChangeEffectiveScreenNewGame() {}
