// Members of the board hub (GameManagerScript) for the daily challenge and its calendar.
// Included inside the class body of table/game_manager_script.h.

public:
    // ---- Daily challenge (progression/hub_daily_challenge.cpp) ----
    // The play button: the challenge's options, "DCgame", and the next game.
    void ClickOnPlayDC();
    // Board start: forces the challenge's options, or hides the board's challenge mark.
    void SetOptionsIfItIsADC();
    // Board start: the month's won days and opened chests, read or first written.
    void CreateDaysWonDC();
    void SaveDaysWonDC();
    void GetBackSavedDaysWonDC();
    // Today's date, the days of its month and the weekday of the first; a new month starts empty.
    void GetDateInfos();
    void GetDCOffset();
    void ClickOnDailyChallengeButton();
    void BuildDailyChallengeScreen();
    void UpdateTitleTimeText();
    void InstantiateDateBlock();
    // White for a past day, pink for today, both at opacity 0.6.
    void ChangeColor(engine::Image* imageWithColorToUpdate, bool white);
    void UpdateChestText();
    void UpdateChestProgressionBar();
    void ClickOnCloseDailyChallengeButton();

    // Nothing here is restored by undo: the won days are the player's, the rest is screen state.
    bool playerClickedOnTheDailyChallengePlayButton = false;
    std::array<bool, 31> daysWonDC{};      // day d in slot d - 1
    std::array<bool, 3> chestOpenedDC{};
    int yearDC = 0;                        // with dayDC and monthDC: today's local date
    int daycountinthismonthDC = 0;
    std::string nameFirstDayOfTheMonthDC;  // "Monday" ... "Sunday"
    int offsetDC = 0;                      // the first day's column, Monday 0 ... Sunday 6
    int daysWonCountDC = 0;

    // One place of the calendar: the day number, its own picture and its star.
    struct DateButtonDC {
        engine::Object* cell = nullptr;
        engine::Text* text = nullptr;
        engine::Image* image = nullptr;
        engine::Image* star = nullptr;
    };
    std::vector<DateButtonDC> dateButtonDC;  // seven to a row from Monday, at least 37 (scene)
    std::array<engine::SpriteRef, 2> starSprite{};  // 0 a won day, 1 a day not won (scene)
    engine::Text* timeTitleDC = nullptr;
    std::array<engine::Text*, 2> textChestDC{};     // the days of the month; won / days
    std::array<engine::Object*, 3> chestOpenBtns{};
    std::array<engine::Image*, 3> chestsDC{};
    engine::SpriteRef chestOpenSprite;
    engine::Object* percentageBarWonDays = nullptr;
    engine::RectTransform* percentageBarWonDaysRT = nullptr;
    float initialSizePercentageBarWonDays = 0;
    engine::Object* DailyChallengePopUp = nullptr;
    engine::Object* DailyChallengeBg = nullptr;
    engine::Object* textDCBoard = nullptr;  // the board's mark of a challenge game

    struct DailyChallengeState {
        // The month whose days the flags hold (stored with them); 0 for none.
        int documentMonth = 0, documentYear = 0;
        // The bar's full width is read from the scene once per board scene.
        bool barWidthRead = false;
    };
    DailyChallengeState dailyChallengeState;
