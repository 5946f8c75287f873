// Members of the board hub (GameManagerScript) for the notice that a changed option takes effect
// with the next game. Included inside the class body of table/game_manager_script.h.

public:
    // ---- Change notice (progression/hub_change_notice.cpp) ----
    // After the new-game screen: the notice, when the thoughtful, three-card or winnable option
    // differs from this game's start; either way the notice's close will lift the pause.
    void ShowChangeEffectiveScreenNewGame();
    // The notice, when the hand differs from this game's start.
    void ShowChangeEffectiveScreenRightHanded();
    // The notice's close button and the back key.
    void HideChangeEffectiveScreen();

    engine::Object* changeEffectiveScreen = nullptr;    // scene
    engine::Object* changeEffectiveScreenBg = nullptr;  // scene
    bool changeEffectiveScreenNewGameIsShowned = false;  // the new-game screen asked for the notice
