// Members of the board hub that the store brings; declared here until it lands. Included
// inside the class body of table/game_manager_script.h.

public:
    // The race tiers' thresholds; the store's gates build them at board start.
    std::array<int, 6> raceCupNumbersRequiredForBackgrounds{-1, 100, 250, 500, 800, 1200};
