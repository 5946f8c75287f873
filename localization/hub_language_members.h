// Members of the board hub (GameManagerScript) that belong to the language picker. Included
// inside the class body of table/game_manager_script.h.

public:
    // ---- Language picker (localization/hub_language.cpp) ----
    // Slides the picker in over whatever is open, pausing the board, and marks the stored language.
    void OpenLanguagePopUp();
    // Slides it out; the board stays paused for what it was opened from.
    void CloseLanguagePopUp();
    // Button `btnClicked` (0..22 in LanguagePickerOrder): switches every label to its language at
    // once and stores the choice; the language already current, or another index, changes nothing.
    void ChangeLanguage(int btnClicked);
    // Box of the stored language at alpha 0.5; the others keep theirs.
    void ColorizeLanguageBox();

    std::array<engine::Image*, 23> languageBox{};  // scene: box i belongs to button i
    engine::Object* LanguagePopUp = nullptr;        // scene
    engine::Object* LanguagePopUpBg = nullptr;      // scene
