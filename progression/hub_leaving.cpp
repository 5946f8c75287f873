// Leaving a game: the one exit of every game, which settles what the game owes, leaves its
// requests for the next start-up and loads the board again; and the install counters.
#include <climits>

#include "core/core_pause_menu.h"
#include "core/ad_manager.h"
#include "core/store_keys.h"
#include "engine/platform/json.h"
#include "engine/scene/world.h"
#include "engine/storage/pref_store.h"
#include "localization/language_script.h"
#include "table/core_static_data.h"
#include "table/game_manager_script.h"

namespace {

// Counters stop at the largest int rather than wrap.
int SaturatingAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    return sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
}

}  // namespace

void GameManagerScript::ClickOnTryAgainButton(bool playerIsPlayingTheSameGame) {
    auto& p = engine::prefs();
    if (playerHasWon) GetAddSaveCoinsAndUpdateTextCoinTop(wonCoinsWithThisGame);
    if (!adStatsHavebeenIncreased) {
        // A game neither won nor lost, even one never touched, counts as lost here.
        IncreaseAdStats(keys::kNumberOfGamesLostSinceTheInstal, 1);
        adStatsHavebeenIncreased = true;
    }
    IncreaseAdStatsTime();

    const bool dailyChallenge = p.has(keys::kDailyChallengeGame);
    if (playerIsPlayingTheSameGame) {
        SaveCardRefValueSign();
        // The replay of a daily challenge is one again: its forced options come back.
        if (dailyChallenge && corePauseMenuScript) {
            if (!CoreStaticData::gameWinable) corePauseMenuScript->ToggleGameWinable();
            if (CoreStaticData::ThreeCardsWithdrawn) corePauseMenuScript->ToggleCardsWithdrawn();
        }
    } else if (dailyChallenge && !playerClickedOnTheDailyChallengePlayButton) {
        p.remove(keys::kDailyChallengeGame);
    }

    // An abandoned game that was started counts as lost.
    if (!playerHasLost && !playerHasWon && playerHasStartedPlaying && !statsHaveBeenIncrementedWithALoss) {
        playerHasLost = true;
        UpdateStatsInt();
        SaveStatsInJson();
        statsHaveBeenIncrementedWithALoss = true;
    }
    UpdateWorldRankingDataInt();
    SaveWorldRankingDataInJson();

    if (playerHasWon) {
        p.set_int(keys::kPlayerJustWon, 1);
        if (!playerHasWatchedRewarded && adManagerScript) adManagerScript->ShowEndGameInterstitial();
    }
    if (playerHasLost && adManagerScript) adManagerScript->ShowEndGameInterstitial();
    engine::world().load_scene("board");
}

void GameManagerScript::ClickOnTryAgainButtonInLoseScreen() {
    if (corePauseMenuScript) {
        if (CoreStaticData::ThreeCardsWithdrawn != startStateOfThreeCardsWithdrawn)
            corePauseMenuScript->ToggleCardsWithdrawn();
        if (CoreStaticData::thoughtFulMode != startStateOfThoughtFulMode) corePauseMenuScript->ToggleThoughtfulMode();
    }
    ClickOnTryAgainButton(true);
}

void GameManagerScript::ClickOnCheckStats() {
    engine::prefs().set_int(keys::kPlayerWantsToSeeHisStats, currentGameType);
    ClickOnTryAgainButton(false);
}

void GameManagerScript::ClickOnCheckTheRace() {
    engine::prefs().set_int(keys::kPlayerWantsToSeeTheRace, 0);
    ClickOnTryAgainButton(false);
}

void GameManagerScript::ClickOnTryAgainButtonToWatchAd() {
    // The coins come with the video's completion (CreditWinVideoCoins): one closed early earns nothing.
    if (adManagerScript) adManagerScript->PlayRewarded(this, false);
}

void GameManagerScript::CreditWinVideoCoins() {
    engine::prefs().set_int(keys::kPlayerJustWatchedAVungleToWinAdditionalCoins, 3 * wonCoinsWithThisGame);
    GetAddSaveCoinsAndUpdateTextCoinTop(2 * wonCoinsWithThisGame);
    // Leaving the game then credits the last third.
    playerHasWatchedRewarded = true;
    ClickOnTryAgainButton(false);
}

void GameManagerScript::CollectFoundCoinsPop(const std::string& textPopUp, bool reawardedWatched) {
    PlaySound(cashSound, basicSoundVolume);
    if (notificationStore) notificationStore->set_active(false);
    GetAddSaveCoinsAndUpdateTextCoinTop(reawardedWatched ? coinsFound * 3 : coinsFound);
    ShowDialoguePopUp(coinsSprite.size() > 1 ? coinsSprite[1] : nullptr, true, textPopUp,
                      lgScript ? lgScript->Congrats() : std::string(), false);
}

void GameManagerScript::SaveCardRefValueSign() {
    engine::Json doc = engine::Json::object();
    engine::Json& values = doc["cardRefValueSign"] = engine::Json::array();
    for (int i = 0; i < tNC && i < static_cast<int>(cardRefValueSign.size()); ++i)
        values.push_back(cardRefValueSign[static_cast<std::size_t>(i)]);
    engine::prefs().set_string(keys::kSavedCardRefValueSignJson, engine::dump_json(doc));
}

void GameManagerScript::IncreaseAdStats(std::string_view key, int numberToIncrease) {
    auto& p = engine::prefs();
    p.set_int(key, p.has(key) ? SaturatingAdd(p.get_int(key), 1) : numberToIncrease);
}

void GameManagerScript::IncreaseAdStatsTime() {
    auto& p = engine::prefs();
    if (!numberOfSecondSinceTheInstalAtTheBeginingOfThisGameUpdatedOnce) {
        numberOfSecondSinceTheInstalAtTheBeginingOfThisGame = p.get_int(keys::kNumberOfSecondsSinceTheInstal, 0);
        numberOfSecondSinceTheInstalAtTheBeginingOfThisGameUpdatedOnce = true;
    }
    // A daily challenge's clock fields hold the countdown: its counted seconds are the time played.
    const int played = thereIsATimerForThatLevel ? secondCount : numberOfMinutes * 60 + numberOfSeconds;
    p.set_int(keys::kNumberOfSecondsSinceTheInstal,
              SaturatingAdd(numberOfSecondSinceTheInstalAtTheBeginingOfThisGame, played));
}
