public:
    // Opens the language pop-up. Filled by the language picker.
    void OpenLanguagePopUp();
