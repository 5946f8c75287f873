public:
    // The only way the coin balance changes; a negative amount spends. Filled by the coins feature.
    void GetAddSaveCoinsAndUpdateTextCoinTop(int amount);
