// Stand-in until the free-gift feature fills it: the start gift pop-up.
#include "table/game_manager_script.h"

void GameManagerScript::ShowStartPopUp() {}
