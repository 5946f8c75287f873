// Stand-ins for members of the end screens and of leaving a game, which the end-of-game feature
// fills. Included inside the class body of table/game_manager_script.h.
public:
    void ClickOnTryAgainButton(bool playerIsPlayingTheSameGame);
    void ClickOnTryAgainButtonToWatchAd();
    void CollectFoundCoinsPop(const std::string& textPopUp, bool reawardedWatched);
    void ClickCloseButtonLoseScreen(bool withSound);
    bool playerHasWatchedRewarded = false;
    engine::Object* loseScreenBis = nullptr;      // scene
    engine::Object* loseScreenBlackBg = nullptr;  // scene
