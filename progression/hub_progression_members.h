// Members of the board hub (GameManagerScript) that belong to the game's
// progression and its screens. Included inside the class body of table/game_manager_script.h.
