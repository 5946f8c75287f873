// Members of the board hub (GameManagerScript) that belong to the advertisement flow.
// Included inside the class body of table/game_manager_script.h.
public:
    // The process's advertisement flow, taken at every board start; none in a scene without it.
    class AdManager* adManagerScript = nullptr;
