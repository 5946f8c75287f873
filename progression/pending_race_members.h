// Race members that the end of a game and the debug screen call before the race feature is
// in. Included inside the class body of table/game_manager_script.h.

public:
    // ---- Race points (progression/pending_race.cpp) ----
    void UpdateWorldRankingDataInt();
    void SaveWorldRankingDataInJson();
    void ClickWorldRankingButton();
    // The race points' text at the top of the board.
    void UpdateScoreRaceAtTheTopText();

    std::vector<int> worldRankingDataInt;  // [win rate, points of a win of this game type, 0, 0]
    int totalEarnPoints = 0;
