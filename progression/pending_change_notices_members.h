// The change notice that closing the new-game screen asks for, before the notices are in.
// Included inside the class body of table/game_manager_script.h.

public:
    // ---- Change notices (progression/pending_change_notices.cpp) ----
    void ShowChangeEffectiveScreenNewGame();
