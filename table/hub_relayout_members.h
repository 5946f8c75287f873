// Members of the board hub (GameManagerScript) for the layout as it meets the screen: where a
// card lies, the flights and wobbles across a change of layout, and the room the columns have
// above the bottom bar. Included inside the class body of table/game_manager_script.h.

public:
    // ---- Change of layout (table/hub_relayout.cpp) ----
    // Where a card lies in the current layout, from its place in the grids.
    engine::Vec3 PlaceOfCard(int ref);
    // Sends every running flight and wobble to its card's place in the current layout; run
    // after the layout changed (the hand switched).
    void RetargetCardAnimations();

    // How far the offsets of a column may reach below its first row so that its last card ends
    // above the bottom bar (world units).
    float RoomForAColumn() const;

    RunningAnimations runningAnimations;  // the flights and wobbles under way: nothing undo restores
    engine::Object* bottomBar = nullptr;  // scene: the bar of buttons at the bottom of the screen
