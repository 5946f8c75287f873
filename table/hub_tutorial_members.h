// Members of the board hub (GameManagerScript) for the tutorial message box. Included inside the class body of table/game_manager_script.h.
