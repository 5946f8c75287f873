// Members of the board hub (GameManagerScript) that belong to the shared UI and
// studio services. Included inside the class body of table/game_manager_script.h.

public:
    // ---- Options panel (core/hub_options.cpp) ----
    // The options button and the back key: "open" sound, opening text, panel in.
    void ClickOnPauseButton();
    void DisplayCorrectOptionText(const std::string& textToDisplay);
    void DisplayCorrectTextSound();
    void DisplayCorrectTextMusic();
    void DisplayCorrectTextHelp();
    void DisplayCorrectTextHint();
    void DisplayCorrectTextChrono();
    void DisplayCorrectTextOneTouch();
    void DisplayCorrectTextCongrats();
    void DisplayCorrectTextNotifications();
    void DisplayCorrectTextRightHanded();
    void DisplayCorrectTextThreeCards();
    void DisplayCorrectTextAnimation();
    void DisplayCorrectTextExternalNotifications();

    engine::Text* optionText = nullptr;   // scene: the options panel's description label
    engine::Object* msgBtn = nullptr;     // scene: the board's inbox button
    engine::AudioClipRef openSound, closeSound;  // scene
