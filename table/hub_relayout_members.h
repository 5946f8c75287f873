// Members of the board hub (GameManagerScript) for a change of layout while cards move.
// Included inside the class body of table/game_manager_script.h.

public:
    // ---- Change of layout (table/hub_relayout.cpp) ----
    // Where a card lies in the current layout, from its place in the grids.
    engine::Vec3 PlaceOfCard(int ref);
    // Sends every running flight and wobble to its card's place in the current layout; run
    // after the layout changed (the hand switched).
    void RetargetCardAnimations();

    RunningAnimations runningAnimations;  // the flights and wobbles under way: nothing undo restores
