// Members of the board hub (GameManagerScript) that belong to the inbox and its debug screen.
// Included inside the class body of table/game_manager_script.h.
public:
    // ---- Inbox and debug screen (core/inbox/hub_inbox.cpp) ----
    // Shows the stored seconds of play since install ("0" without them) in debugText.
    void UpdateDebugText();

    CoreMessageQuillmere* coreMessageQuillmereScript = nullptr;  // scene
    engine::Text* debugText = nullptr;                           // scene: the debug screen's label
