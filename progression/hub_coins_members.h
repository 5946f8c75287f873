// Members of the board hub (GameManagerScript) for the coin balance, the coin counter, the win
// screen's coin panel and the coins pop-up. Included inside the class body of
// table/game_manager_script.h.
public:
    // ---- Coins (progression/hub_coins.cpp) ----
    // The only way the balance changes; a negative amount spends. Callers that spend check the
    // balance first; the sum never passes the ends of int.
    void GetAddSaveCoinsAndUpdateTextCoinTop(int coinsWon);
    // Reads the balance from "coinsCount", creating the key with 0 when it is absent.
    void GetCoinsCount();
    void SaveCoinsNumber();
    void UpdateCoinsTopText();
    // The field alone: no read, no write, no text.
    void AddCoinsWonToCoinsNumber(int coinsWon);
    // The win screen's Continue: the coin panel with its count-up and, on some wins, the video offer.
    void ClickOnContinue();
    engine::Routine DisplayCoins();
    void OpenCoinsPopUp();
    // Board start: tells the player the total the previous game's video offer brought.
    void ShowCoinsWonIfTripple();

    // Nothing here is restored by undo: the balance lives in the store and the coin panel
    // belongs to a won game, which undo never reaches.
    int coinsCount = 0;
    int wonCoinsWithThisGame = 0;  // N, set by the count-up; credited when the won game is left
    engine::Text* coinsTopText = nullptr;  // scene: the board's coin counter
    engine::Object* scoreContainerWinScreen = nullptr;                 // scene
    engine::Object* coinsContainerWinScreen = nullptr;                 // scene
    engine::Object* coinsContainerWinScreenVungleAvailable = nullptr;  // scene
    engine::Object* coinsContainerWinScreenVungleNotAvailable = nullptr;  // scene
    engine::Text* coinsTextWinScreen = nullptr;   // scene: the counting line
    engine::Text* coinsTextWinScreen2 = nullptr;  // scene: the offer line
    std::array<engine::Text*, 2> winTextNumberOfCoins{};  // scene: N and 3N
    std::vector<engine::SpriteRef> coinsSprite;  // scene: 0 a coin, 1 a heap of coins
    engine::AudioClipRef cashSound;              // scene

private:
    // The win screen's video offer: wins 7, 10, 13, ... of the install with a video ready.
    bool WinScreenVideoIsOffered() const;
    // Whether the advertisement flow has a rewarded video ready.
    bool RewardedVideoIsReady() const;
    // The coins pop-up's short-of-coins layout: the coin, the not-enough text, no buy button.
    void ShowNotEnoughCoinsInCoinsPopUp();
