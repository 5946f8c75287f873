// Members of the board hub (GameManagerScript) for the tutorial message box. Included inside the class body of table/game_manager_script.h.

public:
    // ---- Tutorial message box (table/hub_tutorial_box.cpp) ----
    // Opens the box when allowed (or forced by an important message).
    void OpenTutorialBox();
    // Shows one text, or two in turn, for 3 seconds each; start it as a routine.
    engine::Routine AnimateTutorialText(std::string textOne, bool moreThanOneText, std::string textTwo);
    void ClickOnCloseButtonTutorial();

    engine::Object* tutorialBox = nullptr;     // scene
    engine::Text* tutorialTextUI = nullptr;    // scene
    bool tutorialBoxIsOpen = false;
    bool tutorialIsShown = false;
    bool anImportantMessageIsBeingShown = false;
