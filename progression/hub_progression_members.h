// Members of the board hub (GameManagerScript) that belong to the game's
// progression and its screens. Included inside the class body of table/game_manager_script.h.

public:
    // ---- Pop-up presentation and dialogue (progression/hub_popups.cpp) ----
    // Slides a panel in from the right, optionally dimming a backdrop and pausing the board;
    // the caller starts the routine on the hub.
    engine::Routine ShowPopUp(engine::Object* popUpToDisplay, engine::Object* background, bool BackgroundNeeded,
                              bool gameMustBePaused, bool skipFinalAnimationIsOn, bool thisIsTheStartPopUp);
    // Slides a panel out to the left; never touches the pause flag.
    engine::Routine HidePopUp(engine::Object* popUpToHide, engine::Object* background, bool BackgroundNeeded);
    void ShowDialoguePopUp(engine::SpriteRef dialogueBoxPoUpImageSprite, bool showImage, const std::string& popUpText,
                           const std::string& popUpTitre, bool showBigImage);
    void HideDialoguePopUp();
    // The notice, as the new-game screen closes, that a changed option (thoughtful mode, cards
    // drawn, winnable deals) waits for the next game.
    void ShowChangeEffectiveScreenNewGame();
    void HideChangeEffectiveScreen();
    void UpdateCoinsPopUp(bool buyCoinsBtnActive, bool buyStuffBtnActive, const std::string& buyCoinsText,
                          const std::string& buyStuffText, engine::SpriteRef popUpImage, const std::string& mainText,
                          float scaleImage, float rectTransformY);

    // Each pop-up that the back key closes registers itself as the scene is built, with the close
    // its own button runs, so that a back-key dismissal does all that close does. Without a close
    // of its own it just slides out with its backdrop.
    void RegisterPopUp(engine::Object* popUp, engine::Object* background, std::function<void()> close = {});
    // The back key: runs the close of each registered pop-up open at its turn, in registration order.
    void CloseOpenPopUps();
    struct RegisteredPopUp {
        engine::Object* popUp = nullptr;
        engine::Object* background = nullptr;
        std::function<void()> close;
    };
    std::vector<RegisteredPopUp> registeredPopUps;  // the scene's pop-ups: nothing undo restores

    engine::Object* changeEffectiveScreen = nullptr;    // scene
    engine::Object* changeEffectiveScreenBg = nullptr;  // scene
    bool changeEffectiveScreenNewGameIsShowned = false;  // its close lifts the new-game screen's pause

    bool cardAreBeingDealed = false;  // the start gift is requested or shown: slides do not wait
    bool gameWasPausedWhenPopUpOpenned = false;

    engine::Object* DialoguePopUp = nullptr;    // scene
    engine::Object* DialoguePopUpBg = nullptr;  // scene
    engine::Text* dialoguePopUpTopText = nullptr;
    engine::Text* dialoguePopUpText = nullptr;
    engine::Object* dialogueBoxPopUpImage = nullptr;

    engine::Object* coinsPopUp = nullptr;    // scene
    engine::Object* coinsPopUpBg = nullptr;  // scene
    engine::Text* coinsPopUpText = nullptr;
    engine::Object* coinsPopUpImage = nullptr;
    engine::Object* coinsPopUpButtonBuyStuff = nullptr;
    engine::Text* coinsPopUpButtonBuyStuffText = nullptr;
    engine::Object* coinsPopUpButtonBuyCoins = nullptr;  // always kept hidden
    engine::Text* coinsPopUpButtonBuyCoinsText = nullptr;
    engine::Object* coinsPopUpButtonCancel = nullptr;
