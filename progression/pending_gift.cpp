#include "table/game_manager_script.h"

// The free gift and the chests fill this in.
void GameManagerScript::OpenGiftChestBox(int) {}
