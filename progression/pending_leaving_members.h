// Stand-ins for members of leaving a game, which the end-of-game feature fills.
// Included inside the class body of table/game_manager_script.h.
public:
    void ClickOnTryAgainButton(bool playerIsPlayingTheSameGame);
    void CollectFoundCoinsPop(const std::string& textPopUp, bool reawardedWatched);
    bool playerHasWatchedRewarded = false;
