// Members of the board hub (GameManagerScript) for the rules pop-up: six pages on a strip,
// paged by two arrows with one dot per page. Included inside the class body of
// table/game_manager_script.h.

public:
    // ---- Tutorial pages (progression/hub_tutorial_pages.cpp) ----
    // Board start: on the first start of an install, the first-game pages with Let's Play.
    void OpenTutorialBigBoxTheFirstTimeThePlayerPlay();
    void OpenTutorialBigBox();
    void ClickOnTheRulesButton();
    void ClickOnArrowLeftTutorial();
    void ClickOnArrowRightTutorial();
    // Dot panelPosition grey, the other dots white.
    void ColorPoints(int numberOfPoints, std::span<engine::Image* const> points, int panelPosition);
    void CloseTutorialBigBox(bool letsPLayBtnUsed);
    void ChangeTutoTextForTheFirstTimeThePlayerPlay();
    void ChangeTutoTextBackToLongTexts();
    // The tutorial box's switch-off button: the tutorial option off for good.
    void ClickOnTurnOffButtonTutorial();

    engine::Object* tutorialBigBox = nullptr;         // scene
    engine::Object* tutorialBigBoxBlackBg = nullptr;  // scene
    engine::Object* tutorialPanel = nullptr;          // scene: the strip of the six pages
    std::vector<engine::Text*> tutoText;              // scene: page 0 to page 5
    engine::Object* arrowLeftTuto = nullptr;          // scene
    engine::Object* arrowRightTuto = nullptr;         // scene
    std::vector<engine::Image*> tutorialPoint;        // scene: the page dots
    engine::Object* tutorialLetsPlayBtn = nullptr;    // scene
    int panelTutoPosition = 0;  // the page shown, 0..5; kept while the scene lives

private:
    bool gameWasPausedWhenTutorialOpenned = false;
