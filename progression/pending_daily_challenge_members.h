// Daily-challenge members that the end of a game calls before the daily challenge is in.
// Included inside the class body of table/game_manager_script.h.

public:
    // ---- Daily challenge (progression/pending_daily_challenge.cpp) ----
    void GetDateInfos();
    void SaveDaysWonDC();

    std::array<bool, 31> daysWonDC{};  // slot = day of the month - 1
    bool playerClickedOnTheDailyChallengePlayButton = false;
