public:
    // Race points and their text at the top of the board. Filled by the race feature.
    void UpdateScoreRaceAtTheTopText();
    int totalEarnPoints = 0;
