// The change notice for the hand; the new-game screen's notice and the close are the pop-ups'.
#include "table/core_static_data.h"
#include "table/game_manager_script.h"

void GameManagerScript::ShowChangeEffectiveScreenRightHanded() {
    if (CoreStaticData::isRightHanded == startStateOfRightHanded) return;
    PlaySound(openSound, basicSoundVolume);
    start_routine(ShowPopUp(changeEffectiveScreen, changeEffectiveScreenBg, true, true, false, false));
}
