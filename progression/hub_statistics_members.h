// Members of the board hub (GameManagerScript) for the statistics and their screen. Included
// inside the class body of table/game_manager_script.h.

public:
    // ---- Statistics (progression/hub_statistics.cpp) ----
    // The game type of this game, from the options it was dealt with (board start).
    void UpdateCurrentGameType();
    // Board start: the four page titles and four zeros in each statistics list and in the race data.
    void CreateStatsIntAndString();
    void CreateStatsHeaderString();
    void CreateStatsInt(std::vector<int>& list);
    void GetBackStatsFromJson();
    void SaveStatsInJson();
    // Board start: the bars' full widths from the scene; both bars hidden.
    void GetInitialSizePercetangeBar();
    // This game's outcome into the lists of its game type; the caller saves.
    void UpdateStatsInt();
    void ClickOnMyStatsButton();
    void EditStatsHeaderStringLanguage();
    // Reloads the document and fills page panelStatsPosition.
    void UpdateStatsText();
    void ClickOnArrowRightStats();
    void ClickOnArrowLeftStats();
    void ClickOnCloseButtonStatsScreen();
    // Asks to erase every game type (true) or the page shown (false).
    void ClickOnReinitiateStatsMenuPauseBtn(bool allstats);
    void ClickOnReintiateStatsBtn();
    void HideReinitiateStatsPopUp();
    // Board start: the page the previous game asked for ("playerWantsToSeeHisStats").
    void ShowStatsScreenAtTheStart();

    int currentGameType = 0;  // 0..3, fixed at board start

    // Element t is game type t; every list holds four elements from board start on.
    std::vector<int> statsBestScoreInt, statsWonGamesInt, statsLostGamesInt, statsBestTimeInt;
    std::vector<int> statsAverageTimeInt, statsAverageNbMoveInt, statsGamesWonSuccessivelyInt;
    std::vector<int> statsMinimumNbMoveInt, statsTotalNbMoveWonGamesInt, statsTotalNbOfSecondsWonGamesInt;
    std::vector<std::string> statsHeaderString;

    // What the document keeps beside the ten lists.
    struct StatisticsState {
        // Wins whose time went into the totals (daily challenges play against a countdown):
        // the divisor of the average time. Stored as "statsTimedWonGamesInt".
        std::vector<int> timedWonGames;
        // The screen gives the board back as it found it: paused under the new-game screen,
        // playable when a start-up request opened it.
        bool openedOverAPausedBoard = false;
    };
    StatisticsState statisticsState;  // like the lists, nothing that undo restores

    int panelStatsPosition = 0;  // the page shown, a game type
    bool allStatsShouldBeErased = false;
    float initialSizePercentageBarWonGames = 0, initialSizePercentageBarLostGames = 0;

    // The statistics screen and its reset question (scene).
    engine::Object* statsScreen = nullptr;
    engine::Object* statsScreenBlackBg = nullptr;
    engine::Object* percentageBarWonGames = nullptr;
    engine::Object* percentageBarLostGames = nullptr;
    engine::RectTransform* percentageBarWonGamesRT = nullptr;
    engine::RectTransform* percentageBarLostGamesRT = nullptr;
    engine::Text* statsHeaderText = nullptr;
    engine::Text* statsWonGamesText = nullptr;
    engine::Text* statsLostGamesText = nullptr;
    engine::Text* statsBestTimeText = nullptr;
    engine::Text* statsAverageTimeText = nullptr;
    engine::Text* statsBestScoreText = nullptr;
    engine::Text* statsAverageNbMoveText = nullptr;
    engine::Text* statsGamesWonSuccessivelyText = nullptr;
    engine::Text* statsMinimumNbMoveText = nullptr;
    engine::Object* haveNotPlayedThisGameModeYet = nullptr;
    engine::Object* arrowLeftStats = nullptr;
    engine::Object* arrowRightStats = nullptr;
    std::vector<engine::Image*> statsPoint;  // the four page dots
    engine::Object* ReinitiateStatsPopUp = nullptr;
    engine::Object* ReinitiateStatsPopUpBg = nullptr;
    engine::Text* reinitiateStatsPopUpText = nullptr;
