// The hub's link to the advertisement flow, set by its start-up step once the flow is in.
// Included inside the class body of table/game_manager_script.h.

public:
    AdManager* adManagerScript = nullptr;
