// Members of the board hub (GameManagerScript) for the end of a game: the won and lost
// sequences and the win and lose screens. Included inside the class body of
// table/game_manager_script.h.

public:
    // ---- Win and loss sequences and end screens (progression/hub_end_of_game.cpp) ----
    // The won sequence, the only road to the win display: records the win, waits for the
    // final flights (unless skipped or without animations) and shows the win screen.
    engine::Routine DelayPlayerHasWon();
    // The loss sequence: records the loss and shows the lose screen 1.5 s later.
    engine::Routine DelayPlayerHasLost();
    // Counts the loss in the statistics and the race data once per game; saves both.
    void PlayerHasLost();
    // The daily challenge's countdown ran out.
    void PlayerHasLostDueToTime();
    void ShowLostPopUp();
    // The lose message, by the number of face-down column cards left.
    void UdpateLoseScreenText();
    // The win screen's achievement lines and numberOfStarToShow.
    void CalculateNumberOfStarsToShowAndEditWinScreenText();
    // Counts the win screen's score up over about 2 s.
    engine::Routine DisplayWinScore();
    void ClickCloseButtonLoseScreen(bool withSound);

    // Outcome flags of this game (a fresh hub each game; nothing undo restores).
    bool adStatsHavebeenIncreased = false;
    bool statsHaveBeenIncrementedWithALoss = false;

    std::vector<engine::Text*> winScreenText;         // scene: the achievement lines, line 0 first
    engine::Text* winScoreText = nullptr;             // scene
    engine::Text* earnPointWinScreenText = nullptr;   // scene
    engine::Object* loseScreenBis = nullptr;          // scene
    engine::Object* loseScreenBlackBg = nullptr;      // scene
    engine::Text* loseScreenBisText = nullptr;        // scene
    engine::Object* loseScreenCloseBtn = nullptr;     // scene
    engine::Object* magicHandBtn = nullptr;           // scene: the lose screen's magic-hand button
    engine::Object* loseScreenTryAgainBtn = nullptr;  // scene: the lose screen's retry of the same deal
    engine::AudioClipRef loseSound;                   // scene

private:
    // The lose screen was shown with its backdrop (the time-out), so its close hides it too.
    bool loseScreenShowedItsBackdrop = false;
