// Members of the board hub (GameManagerScript) for the board's buttons and the screens they
// open: quit, new game, inbox, badges, the skip of the final animation and the screens the
// previous game asked for. Included inside the class body of
// table/game_manager_script.h.

public:
    // ---- Board buttons (progression/hub_board_buttons.cpp) ----
    void ClickOnQuitAndroidButton();
    void ClickOnNoNotToQuit();
    void ClickOnYesToQuit();
    void ClickOnNewGameButton();
    void ClickOnCloseButtonNewGameScreen();
    void ClickOnChatButton(int menuBtn);
    void ClickOnBadgesBtn();
    void ClickOnCloseMyBadgesScreen();
    void ClickOnSkipFinalAnimation();
    // Board start: the statistics page or the race screen that the previous game asked for.
    void ShowStatsScreenAtTheStart();
    void ShowRaceScreenAtTheStart();

    engine::Object* quitPopUp = nullptr;             // scene
    engine::Object* quitPopUpBg = nullptr;           // scene
    engine::Object* newGameScreen = nullptr;         // scene
    engine::Object* newGameScreenBlackBg = nullptr;  // scene
    engine::Object* BadgesScreen = nullptr;          // scene
    engine::Object* BadgesScreenBg = nullptr;        // scene

private:
    // "No" closes back to the pause state the question found when it opened.
    bool gameWasPausedWhenQuitPopUpOpenned = false;
