// Members of the board hub (GameManagerScript) for playing a card: drop targets,
// legality, applying a move, score and counters. Included inside the class body.

public:
    // ---- Touch and move helpers (table/hub_moves.cpp) ----
    void DetectDoubleClick();
    // The localized name of the card on `card` ("Ace" + " of Spades").
    std::string TransformCardValueIntIntoAString(engine::Object* card);
    // The tutorial box the standard way: re-armed, shown flag cleared, opened if allowed, text started.
    void ShowMessageInTutorialBox(const std::string& text);

    float lastClickTime = -1000;  // no earlier touch-down: the first one is never a double tap
    bool pileIsOut = false;
    engine::AudioClipRef pileSound;                     // scene
    std::array<engine::AudioClipRef, 9> multiplierSound{};  // scene: multipliers 2 to 10

    // ---- Score, multiplier, counters and congratulations (table/hub_score.cpp) ----
    void IncreaseNumberOfMoves();
    void UpdateMovesTextUI();
    void CalculateScoreAndScoreDelta();
    void UpdateScoreDeltaTextUI(bool HPCardDroppedBackOnVP, int pointsWonWithThisCard);
    void UpdateScoreTextUI();
    void DecreaseScoreMultiplier();
    void DisplayCongratulationText(std::string congratsSpecificText);
    engine::Routine DecreaseScoreMultiplierRoutine();
    engine::Routine DisplayCongratulationTextRoutine(std::string congratsSpecificText);

    int scoreDelta = 0;
    int scoreBeforeCardsAreGoingDirectlyToHP = 0;
    bool thereIsANewDecreaseScoreMultiplierRoutineRunning = false;
    bool thereIsANewDisplayCongratulationTextRoutineRunning = false;
    bool congratsTextHasBeenDisplayedNotSoLongAgo = false;
