// Coin members that the end screens call before the coins feature is in.
// Included inside the class body of table/game_manager_script.h.

public:
    // ---- Coins (progression/pending_coins.cpp) ----
    void GetAddSaveCoinsAndUpdateTextCoinTop(int coinsWon);
    void ClickOnContinue();

    int wonCoinsWithThisGame = 0;  // N, drawn when Continue is pressed
    engine::Object* scoreContainerWinScreen = nullptr;  // scene: the win screen's score panel
    engine::Object* coinsContainerWinScreen = nullptr;  // scene: the win screen's coin panel
