// Members of the board hub (GameManagerScript) for the free gift, the start gift and the
// daily-challenge chests. Included inside the class body of table/game_manager_script.h.
public:
    // ---- Free gift, start gift and chests (progression/hub_gifts.cpp) ----
    void SetGiftSecondLeft();
    // Every frame, paused or not: one second off the countdown per whole second of frame time.
    void DecreaseGiftTime();
    void UpdateGiftTimeText();
    // The free gift (0) or a daily-challenge chest (1 to 3).
    void OpenGiftChestBox(int chestNumber);
    void PlayRewardToOpenChest();
    // Leaves the gift-and-chest pop-up; without the video its coins are credited, once.
    void CloseGiftChestBox(bool rewardIsGoingToBeWatched);
    void ShowStartPopUp();
    void HideStartPopUp();

    // Undo restores none of these: the gift and the chests live outside the game.
    int giftSecondLeft = 0;
    float timeGift = 0;
    int chestClicked = 0;
    int coinsFound = 0;
    int coinsWonAtTheStart = 0;
    struct GiftChestState {
        bool coinsAreWaiting = false;  // the pop-up shows coins that no dismissal has credited yet
    } giftChestState;
    engine::Object* containerGiftBtn = nullptr;   // scene: the store's gift button
    engine::Object* containerTimerBtn = nullptr;  // scene: the store's countdown
    engine::Text* giftText = nullptr;             // scene
    engine::Object* notificationStore = nullptr;  // scene: the badge on the board's store button
    engine::Object* giftChestPopUp = nullptr;         // scene
    engine::Object* giftChestPopUpBlackBg = nullptr;  // scene
    engine::Text* FreeRewardPopUpText = nullptr;      // scene
    std::array<engine::Text*, 2> freeRewardCoinText{};  // scene: n and 3n
    engine::Object* StartPopUp = nullptr;    // scene
    engine::Object* StartPopUpBg = nullptr;  // scene
    engine::Text* startPopUpText = nullptr;  // scene

private:
    // Back to the full countdown, written at once so that quitting cannot bring the gift back.
    void RestartGiftCountdown();
