// Members of the board hub (GameManagerScript) for undo, hints, the loss test and
// the automatic finish. Included inside the class body.

public:
    // ---- Undo (table/hub_undo.cpp) ----
    // The undo button: restores the table from the newest step.
    void ClickOnCancelBtn();
    // The pile snapshot of a card move: -1 for the full-pass count and the next ref to draw.
    void AddOneRankToSaveDetailsPile();
    // The draw pile as it stands, for an undo step (a pile tap passes its real values).
    PileSaveDetails TakePileSnapshot(int numberOfTimeDeckWasDrawnFullyToSave, int cardRefToWithdrawnToSave) const;

    // One entry per step, all inserted at cardMoveNumber; undo only lowers cardMoveNumber.
    std::vector<int> cancelCardDiscovered;
    std::vector<bool> cancelCardIsDraggedFromPile;
    std::vector<bool> savedRightHanded;
    std::array<int, 15> numbersAndScores{};
    std::vector<GridValuesDetails> gridValuesDetails;
    std::vector<NumberAndScoreDetails> numberAndScoreDetails;
    std::vector<PileSaveDetails> pileSaveDetails;
    std::vector<SavedSelectedCardList> savedSelectedCardList;

private:
    void HideCardThatWasDiscoverd();
    void ReplaceCardsInThePileAfterACardWasDragged();
    void RestoreGridValuesInGridAndCardAndPutBackCardAccordingToRestoredGridValues();
    void DecreaseNumbers();
    void RestoreValuesAfterThePlayerClickedOnThePile();
    void RestoreSavePileDetails();
    void RebuildPileListFromSavedRefs(const PileSaveDetails& saved);
    bool UndoStepIsReadable(int k) const;

public:
    // ---- Hint engine and loss test (table/hub_hints.cpp) ----
    // The hint button: ignored while a hint shake runs.
    void ClickOnHelpButton();
    // Looks for a useful move and shows it; with none left and the pile empty or used up, the game is lost.
    void ToDoOnHelpButton(bool hintIsShownAutomatically);
    // The hint engine run silently after a move or a draw, to find a loss.
    void RunSilentLossTest();
    // Shows a hint after every 20 unpaused seconds without action; start it as a routine.
    engine::Routine ShowAnHintAutomatically();
    void CheckIfThereIsAnyCardLeftInThePile();
    void ShowTutorialCardText(int cardRefForTutorial);

    bool matchIsFound = false;
    bool thereIsANewShowAHintAutomaticallyRoutineRunning = false;
    std::vector<int> currentVisibleFirstCardsRef;
    std::vector<int> currentHPCardsRef;
    std::vector<int> HPCardRefWhereVPCardCanBePutIfHPCardAreConsideredAsVPCard;
    std::vector<int> cardsThatAreBelowTheGivenCardIncludingTheGivenCard;
    std::vector<int> currentPileDetailsWithThreeCardsToWithdraw;
    std::vector<int> sortedCurrentPileDetails;
    int cardRefToTest = -20, newCardRefToTest = -20;
    bool theTwoCardsHaveTheSameRank = false, theTwoCardsHaveTheSameColor = false, theTwoCardsHaveTheSameSuit = false;
    bool theFirstCardIsOneRankHigherThanSecondCard = false;
    bool theHPCardIsOnTopOfAnHP = false, theVPCardIsOnTopOfAnVP = false;
    bool cardCanBePutOnATopHP = false, cardCanBePutOnATopVP = false;
    bool cardCanBePutOnAnHPCardIfTheSecondHPCardIsConsideredAsAVPCard = false;
    engine::AudioClipRef hintSound;  // scene

    // The predicates of the searches; card arguments are refs, -20 stands for no card.
    void CheckIfTwoCardsHaveTheSameRank(int refOfFirstCard, int refOfSecondCard);
    void CheckIfTwoCardsHaveTheSameColor(int refOfFirstCard, int refOfSecondCard);
    void CheckIfTwoCardsHaveTheSameSuit(int refOfFirstCard, int refOfSecondCard);
    void CheckIfTheFirstCardIsOneRankHigherThanSecondCard(int refOfFirstCard, int refOfSecondCard);
    void CheckIfTheCardIsOnTopOfAnHP(int cardRefToCheck);
    void CheckIfTheCardIsOnTopOfAnVP(int cardRefToCheck);
    int ReturnTheCardAboveCardTestedInAnHP(int cardRefToCheck) const;
    int CheckIfTheTestedCardCanBePutOnATopHP(int cardRefToCheck);
    int CheckIfTheTestedCardCanBePutOnATopVP(int cardRefToCheck);
    int CheckIfTheTestedCardCanBePutOnAnHPCardThatWouldBeConsideredAsAVPCard(int cardRefToCheck);
    void UpdateCardsThatAreBelowTheGivenCardIncludingTheGivenCard(int givenCardRef);
    void UpdateCurrentPileDetailsWithThreeCardsToWithdraw();

private:
    void UpdateCurrentVisibleFirstCardsRef();
    void UpdateCurrentHPCardsRef();
    void UpdateHPCardRefWhereVPCardCanBePutIfHPCardAreConsideredAsVPCard();
    void CheckIfAVPCardCanBePutOnAnHPCardThatWouldBePutBackOnAVP();
    void CheckForAMatchBetweenVisibleVPCardsAndVPTopCards();
    void CheckForAMatchBetweenTopVPcardsAndHPcards();
    void CheckForAMatchBetweenTopCardOfPileAndOtherTopHPandVPCards();
    void CheckForAMatchBetweenPileCardsAndVPandHPCards();
    void CheckForAMatchBetweenPileCardsAndVPandHPCardsWithThreeCardsWithdrawn();
    void CheckIfPileIsOutOrNotAndShowLostPopUpOrShakeAccordingly();
    void ShowMatchOnCard(int cardRef, bool withTheCardsOnIt);
    void ShowMatchOnPile();
    void CountHint();
    CardManagerScript* CardAt(int ref) const;

public:
    // ---- Win test, automatic finish and win display (table/hub_finish.cpp) ----
    // The win test: every foundation holds its thirteenth card.
    bool AllFoundationsAreComplete() const;
    void CheckIfAllCardsAreDiscoverd();
    // The automatic-finish test, after the win test and the face-down test of a move.
    void CheckIfCardsCanGoDirectlyToHP();
    void MakeCardsGoDirectlyToHP();
    // The win display, called by the won sequence once it has recorded the win.
    void PlayerHasWon();
    // The score's time bonus while the automatic finish runs.
    int TimeBonus() const;

    int numberOfCardsToGoDirectlyToHP = 0;
    int numberOfStarToShow = 0;
    engine::Object* skipFinalAnimationBtn = nullptr;  // scene
    engine::Object* winScreenBis = nullptr;           // scene
    engine::Object* winScreenBlackBg = nullptr;       // scene
    engine::AudioClipRef victorySound;                // scene
