// Members of the board hub (GameManagerScript) for leaving a game: the one exit towards the
// next game, the requests it leaves for the next start-up and the install counters.
// Included inside the class body of table/game_manager_script.h.

public:
    // ---- Leaving a game (progression/hub_leaving.cpp) ----
    // Settles what the game owes and loads the board again; true replays the same deal.
    void ClickOnTryAgainButton(bool playerIsPlayingTheSameGame);
    // The lose screen's retry: the same deal, in the draw and thoughtful modes it started with.
    void ClickOnTryAgainButtonInLoseScreen();
    void ClickOnCheckStats();
    void ClickOnCheckTheRace();
    // The win screen's video offer: three times the coins in all, once the video completes.
    void ClickOnTryAgainButtonToWatchAd();
    // The completed video's grant: twice the coins won now, the last third on leaving.
    void CreditWinVideoCoins();
    // Grants the coins found in the free gift or a chest (three times after a video) and says so.
    void CollectFoundCoinsPop(const std::string& textPopUp, bool reawardedWatched);
    // Writes the replay document of this deal.
    void SaveCardRefValueSign();
    // Raises an install game counter by one (numberToIncrease when it is absent).
    void IncreaseAdStats(std::string_view key, int numberToIncrease);
    // Brings the install play time up to date with this game.
    void IncreaseAdStatsTime();

    bool playerHasWatchedRewarded = false;  // the win screen's video offer was taken
    int numberOfSecondSinceTheInstalAtTheBeginingOfThisGame = 0;
    bool numberOfSecondSinceTheInstalAtTheBeginingOfThisGameUpdatedOnce = false;
