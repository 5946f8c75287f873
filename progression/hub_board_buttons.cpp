// The board's buttons that open or leave screens: quit with its confirmation, the new-game
// screen, the inbox, the badges and the skip of the final animation.
#include "core/core_board.h"
#include "core/core_pause_menu.h"
#include "core/inbox/core_message_quillmere.h"
#include "engine/platform/application.h"
#include "table/game_manager_script.h"

void GameManagerScript::ClickOnQuitAndroidButton() {
    PlaySound(openSound, basicSoundVolume);
    // Asked again while it is up: the pause it found the first time stands.
    if (!(quitPopUp && quitPopUp->active_self())) gameWasPausedWhenQuitPopUpOpenned = BoardIsPaused();
    if (coreBoardScript) coreBoardScript->gamePaused = true;
    start_routine(ShowPopUp(quitPopUp, quitPopUpBg, true, true, false, false));
}

void GameManagerScript::ClickOnNoNotToQuit() {
    PlaySound(closeSound, basicSoundVolume);
    // Over the options panel the board stays paused.
    if (coreBoardScript) coreBoardScript->gamePaused = gameWasPausedWhenQuitPopUpOpenned;
    start_routine(HidePopUp(quitPopUp, quitPopUpBg, true));
}

void GameManagerScript::ClickOnYesToQuit() {
    // Nothing to save: every change was written when it happened.
    engine::Application::instance().quit();
}

void GameManagerScript::ClickOnNewGameButton() {
    if (corePauseMenuScript) {
        corePauseMenuScript->SetThoughtFulModeToggle();
        corePauseMenuScript->SetCardsWithdrawnToggle();
        corePauseMenuScript->SetGameDifficultyToggle();
        corePauseMenuScript->SetGameWinableToggle();
    }
    PlaySound(openSound, basicSoundVolume);
    start_routine(ShowPopUp(newGameScreen, newGameScreenBlackBg, true, true, false, false));
}

void GameManagerScript::ClickOnChatButton(int /*menuBtn*/) {
    PlaySound(openSound, basicSoundVolume);
    if (coreMessageQuillmereScript) coreMessageQuillmereScript->OpenMessage();
}

void GameManagerScript::ClickOnBadgesBtn() {
    PlaySound(openSound, basicSoundVolume);
    if (coreBoardScript) {
        coreBoardScript->ClosePauseMenu(false);
        coreBoardScript->gamePaused = true;  // the close above lifted it
    }
    start_routine(ShowPopUp(BadgesScreen, BadgesScreenBg, true, true, false, false));
}

void GameManagerScript::ClickOnCloseMyBadgesScreen() {
    PlaySound(closeSound, basicSoundVolume);
    start_routine(HidePopUp(BadgesScreen, BadgesScreenBg, true));
    if (coreBoardScript) coreBoardScript->gamePaused = false;
}

void GameManagerScript::ClickOnSkipFinalAnimation() { playerClickedOnSkipFinalAnimation = true; }
