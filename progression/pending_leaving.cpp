// Stand-ins until the end-of-game feature fills them: leaving a game does nothing yet; the coins
// found and the lose screen's close already work as that feature's own will, so that a gift,
// a chest and the magic hand can be played before it lands.
#include "core/core_board.h"
#include "localization/language_script.h"
#include "table/game_manager_script.h"

void GameManagerScript::ClickOnTryAgainButton(bool) {}
void GameManagerScript::ClickOnTryAgainButtonToWatchAd() {}

void GameManagerScript::CollectFoundCoinsPop(const std::string& textPopUp, bool reawardedWatched) {
    PlaySound(cashSound, basicSoundVolume);
    if (notificationStore) notificationStore->set_active(false);
    GetAddSaveCoinsAndUpdateTextCoinTop(reawardedWatched ? coinsFound * 3 : coinsFound);
    ShowDialoguePopUp(coinsSprite.size() > 1 ? coinsSprite[1] : nullptr, true, textPopUp,
                      lgScript ? lgScript->Congrats() : std::string(), false);
}

void GameManagerScript::ClickCloseButtonLoseScreen(bool withSound) {
    if (coreBoardScript) coreBoardScript->gamePaused = false;
    if (withSound) PlaySound(closeSound, basicSoundVolume);
    start_routine(HidePopUp(loseScreenBis, loseScreenBlackBg, false));
}
