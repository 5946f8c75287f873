// The hub's link to the inbox, set by the scene once the inbox is in.
// Included inside the class body of table/game_manager_script.h.

public:
    CoreMessageQuillmere* coreMessageQuillmereScript = nullptr;
