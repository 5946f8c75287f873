// The board's buttons that open or leave screens: quit with its confirmation, the new-game
// screen, the inbox, the badges, the skip of the final animation, and the screens the
// previous game asked for at this start.
#include "core/core_board.h"
#include "core/core_pause_menu.h"
#include "core/inbox/core_message_quillmere.h"
#include "core/store_keys.h"
#include "engine/platform/application.h"
#include "engine/storage/pref_store.h"
#include "table/game_manager_script.h"

namespace {
constexpr int kGameTypes = 4;
}  // namespace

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

void GameManagerScript::ClickOnCloseButtonNewGameScreen() {
    if (coreBoardScript) coreBoardScript->gamePaused = false;
    PlaySound(closeSound, basicSoundVolume);
    start_routine(HidePopUp(newGameScreen, newGameScreenBlackBg, true));
    ShowChangeEffectiveScreenNewGame();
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

void GameManagerScript::ShowStatsScreenAtTheStart() {
    auto& p = engine::prefs();
    if (!p.has(keys::kPlayerWantsToSeeHisStats)) return;
    const int page = p.get_int(keys::kPlayerWantsToSeeHisStats, -1);
    p.remove(keys::kPlayerWantsToSeeHisStats);
    if (page < 0 || page >= kGameTypes) return;  // a stored page outside the game types asks for nothing
    panelStatsPosition = page;
    UpdateStatsText();
    if (!statsScreen) return;  // nothing to pause the board for
    PlaySound(openSound, basicSoundVolume);
    start_routine(ShowPopUp(statsScreen, statsScreenBlackBg, true, true, false, false));
}

void GameManagerScript::ShowRaceScreenAtTheStart() {
    auto& p = engine::prefs();
    if (!p.has(keys::kPlayerWantsToSeeTheRace)) return;
    p.remove(keys::kPlayerWantsToSeeTheRace);
    ClickWorldRankingButton();
}
