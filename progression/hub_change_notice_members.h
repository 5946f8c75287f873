// Members of the board hub (GameManagerScript) for the handedness's change notice. Included
// inside the class body of table/game_manager_script.h.

public:
    // ---- Change notice for the hand (progression/hub_change_notice.cpp) ----
    // The notice that a change takes effect with the next game, when the hand differs from this
    // game's start.
    void ShowChangeEffectiveScreenRightHanded();
