// Members of the board hub (GameManagerScript) that belong to the shared UI and
// studio services. Included inside the class body of table/game_manager_script.h.
