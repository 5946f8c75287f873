// The notice that a changed option takes effect with the next game.
#include "core/core_board.h"
#include "table/core_static_data.h"
#include "table/game_manager_script.h"

void GameManagerScript::ShowChangeEffectiveScreenNewGame() {
    const bool changed = CoreStaticData::thoughtFulMode != startStateOfThoughtFulMode ||
                         CoreStaticData::ThreeCardsWithdrawn != startStateOfThreeCardsWithdrawn ||
                         CoreStaticData::gameWinable != startStateOfGameWinable;
    if (changed) {
        PlaySound(openSound, basicSoundVolume);
        start_routine(ShowPopUp(changeEffectiveScreen, changeEffectiveScreenBg, true, true, false, false));
    }
    changeEffectiveScreenNewGameIsShowned = true;
}

void GameManagerScript::ShowChangeEffectiveScreenRightHanded() {
    if (CoreStaticData::isRightHanded == startStateOfRightHanded) return;
    PlaySound(openSound, basicSoundVolume);
    start_routine(ShowPopUp(changeEffectiveScreen, changeEffectiveScreenBg, true, true, false, false));
}

void GameManagerScript::HideChangeEffectiveScreen() {
    if (changeEffectiveScreenNewGameIsShowned) {
        if (coreBoardScript) coreBoardScript->gamePaused = false;
        changeEffectiveScreenNewGameIsShowned = false;
    }
    PlaySound(closeSound, basicSoundVolume);
    start_routine(HidePopUp(changeEffectiveScreen, changeEffectiveScreenBg, true));
}
