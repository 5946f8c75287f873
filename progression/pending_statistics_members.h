// Statistics members that the end of a game calls before the statistics feature is in.
// Included inside the class body of table/game_manager_script.h.

public:
    // ---- Statistics (progression/pending_statistics.cpp) ----
    void UpdateStatsInt();
    void SaveStatsInJson();
    void UpdateStatsText();

    int currentGameType = 0;      // 0..3, fixed at board start
    int panelStatsPosition = 0;   // the statistics page shown, a game type
    engine::Object* statsScreen = nullptr;         // scene
    engine::Object* statsScreenBlackBg = nullptr;  // scene
