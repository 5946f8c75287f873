// Until the coins feature fills them: no balance changes, and Continue only swaps the win
// screen's score panel for its coin panel (the coins feature adds the count-up and the offer).
#include "table/game_manager_script.h"

void GameManagerScript::GetAddSaveCoinsAndUpdateTextCoinTop(int /*coinsWon*/) {}

void GameManagerScript::ClickOnContinue() {
    if (coinsContainerWinScreen) coinsContainerWinScreen->set_active(true);
    if (scoreContainerWinScreen) scoreContainerWinScreen->set_active(false);
}
