// The coin balance and its one road of change, the board's coin counter, the win screen's coin
// panel with its count-up and video offer, the coins pop-up and the tripled-coins message.
#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "core/ad_manager.h"
#include "core/store_keys.h"
#include "engine/platform/random.h"
#include "engine/platform/time.h"
#include "engine/storage/pref_store.h"
#include "localization/language_script.h"
#include "table/game_manager_script.h"

void GameManagerScript::GetAddSaveCoinsAndUpdateTextCoinTop(int coinsWon) {
    GetCoinsCount();
    // The stored balance is outside data: a sum past the ends of int stops there.
    const long long sum = static_cast<long long>(coinsCount) + coinsWon;
    coinsCount = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
    SaveCoinsNumber();
    UpdateCoinsTopText();
}

void GameManagerScript::GetCoinsCount() {
    auto& p = engine::prefs();
    if (!p.has(keys::kCoinsCount)) p.set_int(keys::kCoinsCount, 0);
    coinsCount = p.get_int(keys::kCoinsCount);
}

void GameManagerScript::SaveCoinsNumber() { engine::prefs().set_int(keys::kCoinsCount, coinsCount); }

void GameManagerScript::UpdateCoinsTopText() {
    const std::string text = std::to_string(coinsCount);
    if (coinsTopText) coinsTopText->text = text;
    if (storeScene.balanceText) storeScene.balanceText->text = text;
}

void GameManagerScript::AddCoinsWonToCoinsNumber(int coinsWon) { coinsCount += coinsWon; }

bool GameManagerScript::RewardedVideoIsReady() const {
    return adManagerScript && adManagerScript->RewardedAvailable();
}

bool GameManagerScript::WinScreenVideoIsOffered() const {
    const int won = engine::prefs().get_int(keys::kNumberOfGamesWonSinceTheInstal, 0);
    return won % 3 == 1 && won > 6 && RewardedVideoIsReady();
}

void GameManagerScript::ClickOnContinue() {
    if (coinsContainerWinScreen) coinsContainerWinScreen->set_active(true);
    PlaySound(cashSound, basicSoundVolume);
    if (scoreContainerWinScreen) scoreContainerWinScreen->set_active(false);
    start_routine(DisplayCoins());
    const bool offer = WinScreenVideoIsOffered();
    if (coinsContainerWinScreenVungleAvailable) coinsContainerWinScreenVungleAvailable->set_active(offer);
    if (coinsContainerWinScreenVungleNotAvailable) coinsContainerWinScreenVungleNotAvailable->set_active(!offer);
}

engine::Routine GameManagerScript::DisplayCoins() {
    const int n = engine::random().range(35, 45);
    wonCoinsWithThisGame = n;
    if (winTextNumberOfCoins[0]) winTextNumberOfCoins[0]->text = "+ " + std::to_string(n);
    if (winTextNumberOfCoins[1]) winTextNumberOfCoins[1]->text = "+ " + std::to_string(3 * n);
    if (coinsTextWinScreen2 && lgScript)
        coinsTextWinScreen2->text = WinScreenVideoIsOffered() ? lgScript->GainMoreCoins(2 * n)
                                                              : lgScript->WatchVideoForCoins(2 * n);
    const std::string coin = lgScript ? lgScript->Coin() : std::string();
    double shown = 0;
    while (shown < n) {
        shown += n * engine::Time::delta();
        if (coinsTextWinScreen)
            coinsTextWinScreen->text = "+ " + std::to_string(static_cast<long long>(std::floor(shown))) + coin;
        co_await engine::next_frame();
    }
    if (coinsTextWinScreen) coinsTextWinScreen->text = "+ " + std::to_string(n) + coin;
}

void GameManagerScript::OpenCoinsPopUp() {
    PlaySound(openSound, basicSoundVolume);
    start_routine(ShowPopUp(coinsPopUp, coinsPopUpBg, true, true, false, false));
}

void GameManagerScript::ShowNotEnoughCoinsInCoinsPopUp() {
    UpdateCoinsPopUp(false, false, lgScript ? lgScript->CoinStore() : std::string(), "",
                     coinsSprite.empty() ? nullptr : coinsSprite[0], lgScript ? lgScript->NotEnough() : std::string(), 1,
                     -155);
}

void GameManagerScript::ShowCoinsWonIfTripple() {
    auto& p = engine::prefs();
    if (!p.has(keys::kPlayerJustWatchedAVungleToWinAdditionalCoins)) return;
    const int total = p.get_int(keys::kPlayerJustWatchedAVungleToWinAdditionalCoins);
    ShowDialoguePopUp(coinsSprite.empty() ? nullptr : coinsSprite[0], true, lgScript ? lgScript->YouWon(total) : "",
                      lgScript ? lgScript->Congrats() : "", false);
    p.remove(keys::kPlayerJustWatchedAVungleToWinAdditionalCoins);
}
