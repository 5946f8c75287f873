// Until the coins feature fills them: no balance changes, no found coins are granted, and
// Continue only swaps the win screen's score panel for its coin panel (the coins feature adds
// the count-up and the video offer).
#include "table/game_manager_script.h"

void GameManagerScript::GetAddSaveCoinsAndUpdateTextCoinTop(int /*amount*/) {}

void GameManagerScript::ClickOnContinue() {
    if (coinsContainerWinScreen) coinsContainerWinScreen->set_active(true);
    if (scoreContainerWinScreen) scoreContainerWinScreen->set_active(false);
}

void GameManagerScript::CollectFoundCoinsPop(const std::string& /*textPopUp*/, bool /*reawardedWatched*/) {}
