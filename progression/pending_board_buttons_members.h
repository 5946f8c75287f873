public:
    // The inbox button: the opening sound, then the inbox. Filled by the board buttons feature.
    void ClickOnChatButton(int menuBtn);
