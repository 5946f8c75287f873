#include "table/game_manager_script.h"

// The tutorial pages fill this in.
void GameManagerScript::ColorPoints(int, const std::vector<engine::Image*>&, int) {}
