// Coin members that the end screens and the advertisement flow call before the coins feature
// is in. Included inside the class body of table/game_manager_script.h.

public:
    // ---- Coins (progression/pending_coins.cpp) ----
    // The only way the coin balance changes; a negative amount spends.
    void GetAddSaveCoinsAndUpdateTextCoinTop(int amount);
    void ClickOnContinue();
    // Grants the coins found in the free gift or a chest and says so.
    void CollectFoundCoinsPop(const std::string& textPopUp, bool reawardedWatched);

    int wonCoinsWithThisGame = 0;  // N, drawn when Continue is pressed
    engine::Object* scoreContainerWinScreen = nullptr;  // scene: the win screen's score panel
    engine::Object* coinsContainerWinScreen = nullptr;  // scene: the win screen's coin panel
