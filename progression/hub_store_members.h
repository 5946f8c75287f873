// Members of the board hub (GameManagerScript) for the store of card backs, backgrounds and
// faces, and the looks it puts on the table. Included inside the class body of
// table/game_manager_script.h.
public:
    // ---- Store (progression/hub_store.cpp) ----
    void ClickOnHeroStoreBtn();
    void ClickOnCloseHeroStoreScreen();
    // Prepares the store screen at every opening: locks, price tags, the buy word, marks, wiring.
    void BuildStore();
    // A tap on an item, by its index within its kind: used when owned, offered when open, else
    // the race-point gate is shown.
    void ClickOnUseDeckBtn(int btnClicked);
    void ClickOnUseBackgroundBtn(int btnClicked);
    void ClickOnUseFaceBtn(int btnClicked);
    // Buys the item of the coins pop-up for `coinsSpent` coins.
    void ClickOnBuyStuff(int coinsSpent);
    // Binds the buy-item button to the item offered now, at its price, after one frame.
    engine::Routine AddListenerClickOnBuyStuff(engine::Button* btn, int coinsSpent);
    void ClickOnCloseCoinsPopUp();
    // The gate message of the tier of deck `racePointsNeeded`.
    void ClickOnRacePointsGate(int racePointsNeeded);
    void GoToCoinsStore();
    void ClickOnShare();
    void ClickOnCloseSharePopUp();
    void ShowOrHideShareBtn();
    // Board start steps: the chosen looks, the owned items, the gates.
    void GivePileAndCardsCorrectSpriteForHiddenCardAtTheStartAndBackgroundToo();
    void GetDecksAndBackgroundsAlreadyBought();
    void CreateArrayForRaceCupNumbersRequired();
    // The looks on the table.
    void GivePileAndCardsCorrectSpriteForHiddenCard(int deckSelected);
    void GiveBackgroundCorrectSprite(int backgroundSelected);
    void GiveFaceCorrectSprite(int faceSelected);

    // Undo restores none of these: what is owned and chosen outlives the game, and a look
    // chosen during a game stays on the cards.
    // Built again at every start; the race screen, which can open earlier in the start-up, reads
    // the backgrounds' as the race tiers' thresholds.
    std::array<int, 24> raceCupNumbersRequiredForDecks = store::GatesOf<24>(store::Kind::Deck);
    std::array<int, 6> raceCupNumbersRequiredForBackgrounds = store::GatesOf<6>(store::Kind::Background);
    std::array<int, 6> raceCupNumbersRequiredForFaces = store::GatesOf<6>(store::Kind::Face);
    std::array<int, 36> coinsCorrectValues{};
    std::vector<int> decksAndBackgroundsAlreadyBought;
    int referenceOfTheStuffThePlayerIsTryingToBuy = 0;
    int currentDeckSelectedNumber = 0, currentBackgroundSelectedNumber = 0, currentFaceSelectedNumber = 0;
    bool coinsValuesInstantied = false, deckInstantied = false, backgroundInstantied = false;
    bool faceInstantied = false, storeInstantied = false;
    std::vector<engine::Text*> allTextBuy;  // every text under the store, collected with the price tags

    engine::Object* HeroStoreScreen = nullptr;    // scene
    engine::Object* HeroStoreScreenBg = nullptr;  // scene
    engine::Object* storePanel = nullptr;         // scene: the store's scrolling content
    std::array<engine::Object*, 5> storelock{};   // scene: the locks of tiers 1 to 5
    std::array<engine::Text*, 5> storeLockText{};
    std::array<engine::Button*, 24> useDeckBtn{};       // scene
    std::array<engine::Button*, 6> useBackgroundBtn{};  // scene
    std::array<engine::Button*, 6> useFaceBtn{};        // scene
    engine::Template deckSelected, backgroundSelected, faceSelected;  // scene: the selection marks
    engine::Object* deckSelectedRef = nullptr;
    engine::Object* backgroundSelectedRef = nullptr;
    engine::Object* faceSelectedRef = nullptr;
    engine::Object* shareBtn = nullptr;           // scene (none on this board)
    engine::Object* sharePopUp = nullptr;         // scene (none on this board)
    engine::Object* sharePopUpBlackBg = nullptr;  // scene (none on this board)
    // scene: each picture is made the first time it is read
    engine::SpriteTable<24> decksSprite;
    engine::SpriteTable<6> backgroundsSprite;
    engine::SpriteTable<6 * 52> faceSprite;  // set k's face of value v at k * 52 + v
    engine::SpriteTable<6> facePopUpSprite;  // one picture per face set
    engine::SpriteRef cupSprite;                         // scene
    StoreScene storeScene;  // scene: the store's own parts (price tags, its balance line)

private:
    // Buys `item` for `price`: refused when it is owned already or the balance cannot pay.
    void BuyStuff(int item, int price);
    bool StoreItemIsOwned(int item) const;
    // The use-or-buy road shared by the three kinds of item.
    void ClickOnStoreItem(int item);
    void ShowRacePointsGate(int item);
    // Moves the kind's selection mark under the button of its chosen item.
    void MarkSelectedStoreItem(int item);
    engine::Button* StoreItemButton(int item) const;
