// The lose screen's magic-hand button before the magic hand is in.
// Included inside the class body of table/game_manager_script.h.

public:
    // ---- Magic hand (table/pending_magic_hand.cpp) ----
    void ClickOnMagicHandButton();
