// The tutorial message box: opening, its timed texts and closing.
#include "core/core_board.h"
#include "core/core_static_move.h"
#include "table/core_static_data.h"
#include "table/game_manager_script.h"

void GameManagerScript::OpenTutorialBox() {
    bool open = false;
    if (anImportantMessageIsBeingShown) {
        anImportantMessageIsBeingShown = false;
        open = true;
    } else {
        open = CoreStaticData::hasTutorial && !playerHasWon && !BoardIsPaused() && !tutorialBoxIsOpen &&
               playerHasClosedTheTutorialBoxAndClickedSinceHeDid && !checkForLostThroughToDoOnHelpButtonIsBeingRun;
    }
    if (!open) return;
    tutorialBoxIsOpen = true;
    tutorialIsShown = false;
    if (!tutorialBox) return;
    tutorialBox->set_active(true);
    tutorialBox->rect.local_scale = {0, 0};
    start_routine(CoreStaticMove::ChangeObjectScale(tutorialBox, 1, coreBoardScript ? coreBoardScript->MoveWithBounce
                                                                                     : engine::AnimationCurveFn{},
                                                    0.3f));
}

void GameManagerScript::ShowMessageInTutorialBox(const std::string& text) {
    tutorialIsShown = false;
    playerHasClosedTheTutorialBoxAndClickedSinceHeDid = true;
    OpenTutorialBox();
    start_routine(AnimateTutorialText(text, false, ""));
}

engine::Routine GameManagerScript::AnimateTutorialText(std::string textOne, bool moreThanOneText, std::string textTwo) {
    if (tutorialIsShown || playerHasLost) co_return;
    tutorialIsShown = true;
    if (tutorialTextUI) tutorialTextUI->text = textOne;
    co_await engine::seconds(3);
    if (moreThanOneText) {
        if (tutorialTextUI) tutorialTextUI->text = textTwo;
        co_await engine::seconds(3);
    }
    tutorialIsShown = false;
}

void GameManagerScript::ClickOnCloseButtonTutorial() {
    if (tutorialBox) tutorialBox->set_active(false);
    playerHasClosedTheTutorialBoxAndClickedSinceHeDid = false;
    tutorialBoxIsOpen = false;
}
