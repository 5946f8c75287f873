// Members of the board hub that leaving a game brings; declared here until they land.
// Included inside the class body of table/game_manager_script.h.

public:
    // Settles this game and loads the next one (the same deal when true). Filled by leaving a game.
    void ClickOnTryAgainButton(bool playerIsPlayingTheSameGame);
