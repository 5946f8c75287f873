// Stand-ins until the free-gift feature fills them: the start gift pop-up and the gift and chests' opening.
#include "table/game_manager_script.h"

void GameManagerScript::ShowStartPopUp() {}
void GameManagerScript::OpenGiftChestBox(int) {}
