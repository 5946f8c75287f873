// Members of the board hub (GameManagerScript) for the race points, the race screen and the
// new-game screen's race lines. Included inside the class body of table/game_manager_script.h.

public:
    // ---- Race points and the race screen (progression/hub_race.cpp) ----
    // earnPoints and gameWinRate from the game type, written on the new-game screen.
    void GetSliderValueToUpdateTextAndValuesOfEarnPointsAndWinRate();
    void UpdateWorldRankingDataInt();
    void SaveWorldRankingDataInJson();
    void GetBackWorldRankingDataFromJson();
    void UpdateSliderValueTheFirstTime();
    void SetTotalEarnPoints();
    void UpdateScoreRaceAtTheTopText();
    // The milestone counter "raceMsgSent"; nothing is shown.
    void ShowLockRacePopUp();
    void ClickWorldRankingButton();
    void EditTextRaceScreen();
    void ClickOnCloseWorldRankingScreenButton();
    void ClickOnArrowRightRaceTime();
    void ClickOnArrowLeftRaceTime();
    void ClickOnArrowRightRaceGlobalLocal();
    void ClickOnArrowLeftRaceGlobalLocal();
    void UpdateRaceText();
    void UpdateTextScoreMainPlayergWorldRanking();
    void UpdateTextRankingWorldRanking();
    // The new-game screen's difficulty slider was touched.
    void ClickOnSlider();
    // The difficulty switch at full opacity (true) or dimmed.
    void ShowDifficultySlider(bool showOrNot);
    // Shows the win-rate line for winnable deals without random distribution; places the points line.
    void ShowTextWinRate();
    void ClickOnCloseButtonNewGameScreen();
    // Accepts the name typed for the race screen.
    void CloseEnterYourNameScreen();
    void InstantiatePlayerContainer(int c);
    void AddTextAndImageToThelist(int c);
    void GetLongestList();
    // Board start: the race screen the previous game asked for ("playerWantsToSeeTheRace").
    void ShowRaceScreenAtTheStart();

    // Nothing here is restored by undo: the points are the player's, the rest is screen state.
    int earnPoints = 0;
    int gameWinRate = 0;
    std::vector<int> worldRankingDataInt;  // [gameWinRate, earnPoints, 0, 0]
    int totalEarnPoints = 0;
    int panelRacePositionTime = 0, panelRacePositionGlobalLocal = 0;  // any sign
    int mainPlayerWeeklyScore = 0, mainPlayerMonthlyScore = 0;
    std::array<int, 9> mainPlayerRank{};
    int longestListCount = 0;
    // The ranking's id lists, by scope (global, local, friends) and period (all time, month, week).
    std::vector<std::string> idgs, idgms, idgws, idls, idlms, idlws, idfs, idfms, idfws;

    // A ranked player: name, picture and the nine scores (global, local, friends by all time,
    // month, week).
    struct NamesAndPicFromFBForTop10AndFriends {
        NamesAndPicFromFBForTop10AndFriends(std::string name, engine::SpriteRef pic, int gs, int gms, int gws, int ls,
                                            int lms, int lws, int fs, int fms, int fws)
            : name(std::move(name)), pic(std::move(pic)), gs(gs), gms(gms), gws(gws), ls(ls), lms(lms), lws(lws),
              fs(fs), fms(fms), fws(fws) {}
        std::string name;
        engine::SpriteRef pic;
        int gs, gms, gws, ls, lms, lws, fs, fms, fws;
    };

    // The board (scene).
    engine::Text* raceScoreAtTheTop = nullptr;

    // The race screen (scene).
    engine::Object* worldRankingScreen = nullptr;
    engine::Object* worldRankingBlackBg = nullptr;
    std::array<engine::Text*, 7> gameTypeRaceScreenText{};  // 0-3 game types, 4 total, 5 tier, 6 caption
    engine::Text* raceTimeText = nullptr;
    engine::Text* raceGlobalLocalText = nullptr;
    engine::Text* totalEarnPointsText = nullptr;
    engine::Text* mainPlayerRankText = nullptr;
    engine::Text* mainPlayerName = nullptr;
    engine::Object* panelWorldRanking = nullptr;
    engine::Object* EnterYourNameScreen = nullptr;
    engine::InputField* playerNameInput = nullptr;
    engine::Object* worldRankingScoreScreen = nullptr;
    engine::ScrollView* worldRankingScrollRect = nullptr;
    engine::Template playerContainer;
    engine::Object* parentContainerPlayerContainer = nullptr;
    std::vector<engine::Object*> playerContainerRef;
    std::vector<engine::Text*> playerNameTop10, playerScoreTop10, playerRankTop10;
    std::vector<engine::Image*> playerImageTop10;

    // The new-game screen (scene).
    engine::Object* newGameScreen = nullptr;
    engine::Object* newGameScreenBlackBg = nullptr;
    engine::Text* earnPointsText = nullptr;
    engine::Text* gameWinRateText = nullptr;
    engine::Slider* gameWinRateSlider = nullptr;
    engine::Image* toggleHandle = nullptr;
    engine::Text* easyText = nullptr;
    engine::Text* hardText = nullptr;
    engine::Object* averageWinRateTextContainer1 = nullptr;
    engine::Object* earnpointsContainer = nullptr;

    // The race screen's way to the next tier (scene): a bar and its "points / next threshold".
    struct RaceState {
        engine::Object* tierProgressBar = nullptr;
        float tierProgressFullWidth = 0;
        engine::Text* tierProgressText = nullptr;
    };
    RaceState raceState;
