// Members of the board hub (GameManagerScript) for the board's buttons and the screens they
// open: quit, new game, inbox, badges, the skip of the final animation, and the rate-us
// prompt. Included inside the class body of table/game_manager_script.h.

public:
    // ---- Board buttons (progression/hub_board_buttons.cpp) ----
    void ClickOnQuitAndroidButton();
    void ClickOnNoNotToQuit();
    void ClickOnYesToQuit();
    void ClickOnNewGameButton();
    void ClickOnChatButton(int menuBtn);
    void ClickOnBadgesBtn();
    void ClickOnCloseMyBadgesScreen();
    void ClickOnSkipFinalAnimation();

    engine::Object* quitPopUp = nullptr;             // scene
    engine::Object* quitPopUpBg = nullptr;           // scene
    engine::Object* BadgesScreen = nullptr;          // scene
    engine::Object* BadgesScreenBg = nullptr;        // scene

    // ---- Rate-us prompt (progression/hub_rate_us.cpp) ----
    // Board start: opens the prompt when the launch, play-time and win rule allows it.
    void ShowRateUsPopAtTheStart();
    void ClickOnRateUsMenuPauseBtn();
    void UpdateRating(int starClicked);
    void ClickOnRateUsBtn();
    void ClickOnCloseRateUsPopUp(bool sound);
    void HideRateUsMiniPopUp();

    int currentRating = 0;  // 0..5
    engine::Object* RateUsPopUp = nullptr;         // scene
    engine::Object* RateUsPopUpBg = nullptr;       // scene
    engine::Object* rateUsMiniPopUp = nullptr;     // scene
    engine::Object* rateUsMiniPopUpBg = nullptr;   // scene
    engine::Object* rateBtn = nullptr;             // scene: shown once a star is picked
    std::vector<engine::Image*> rateUsStars;       // scene: star 1 first
    // Scene: a line of the thank-you pop-up that says when the store page could not be opened.
    engine::Text* rateUsMiniPopUpNotice = nullptr;

private:
    // Each closes back to the pause state its pop-up found when it opened.
    bool gameWasPausedWhenQuitPopUpOpenned = false;
    bool gameWasPausedWhenRateUsPopUpOpenned = false;
