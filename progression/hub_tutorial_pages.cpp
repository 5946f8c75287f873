// The rules pop-up: opened by itself on the first start of an install with the first-game
// pages, and by the rules button with the rules pages; six pages on a strip, two arrows and
// a dot per page. Also the tutorial box's switch-off button.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/core_board.h"
#include "core/core_pause_menu.h"
#include "core/store_keys.h"
#include "engine/storage/pref_store.h"
#include "localization/language_script.h"
#include "table/core_static_data.h"
#include "table/game_manager_script.h"

namespace {

constexpr int kPages = 6;
constexpr int kLastPage = kPages - 1;
// Pages lie 0.75 of the screen's width apart on the strip: 600 of the canvas's 800 units.
constexpr float kPageSpacing = 0.75f * 800;

const engine::Color kCurrentDot{0.6f, 0.6f, 0.6f, 1};
const engine::Color kOtherDot{1, 1, 1, 1};

void WritePages(const std::vector<engine::Text*>& texts, const std::array<std::string, kPages>& pages) {
    for (std::size_t p = 0; p < texts.size() && p < pages.size(); ++p)
        if (texts[p]) texts[p]->text = pages[p];
}

}  // namespace

void GameManagerScript::OpenTutorialBigBoxTheFirstTimeThePlayerPlay() {
    if (engine::prefs().has(keys::kPlayerHasPlayedOnceVersion150)) return;
    OpenTutorialBigBox();
    if (tutorialLetsPlayBtn) tutorialLetsPlayBtn->set_active(true);
    ChangeTutoTextForTheFirstTimeThePlayerPlay();
}

void GameManagerScript::OpenTutorialBigBox() {
    if (engine::prefs().has(keys::kPlayerHasPlayedOnceVersion150)) ChangeTutoTextBackToLongTexts();
    // Opened again while it is up: the pause it found the first time stands.
    if (!(tutorialBigBox && tutorialBigBox->active_self())) gameWasPausedWhenTutorialOpenned = BoardIsPaused();
    start_routine(ShowPopUp(tutorialBigBox, tutorialBigBoxBlackBg, true, true, false, false));
    if (coreBoardScript) coreBoardScript->gamePaused = true;
}

void GameManagerScript::ClickOnTheRulesButton() {
    PlaySound(openSound, basicSoundVolume);
    OpenTutorialBigBox();
}

void GameManagerScript::ClickOnArrowRightTutorial() {
    if (panelTutoPosition <= kLastPage - 1) {
        ++panelTutoPosition;
        if (tutorialPanel) tutorialPanel->rect.anchored_position.x -= kPageSpacing;
    }
    if (panelTutoPosition == kLastPage && arrowRightTuto) arrowRightTuto->set_active(false);
    if (panelTutoPosition == 1 && arrowLeftTuto) arrowLeftTuto->set_active(true);
    ColorPoints(static_cast<int>(tutorialPoint.size()), tutorialPoint, panelTutoPosition);
}

void GameManagerScript::ClickOnArrowLeftTutorial() {
    if (panelTutoPosition > 0) {
        --panelTutoPosition;
        if (tutorialPanel) tutorialPanel->rect.anchored_position.x += kPageSpacing;
    }
    if (panelTutoPosition == 0 && arrowLeftTuto) arrowLeftTuto->set_active(false);
    if (panelTutoPosition == kLastPage - 1 && arrowRightTuto) arrowRightTuto->set_active(true);
    ColorPoints(static_cast<int>(tutorialPoint.size()), tutorialPoint, panelTutoPosition);
}

void GameManagerScript::ColorPoints(int numberOfPoints, std::span<engine::Image* const> points, int panelPosition) {
    const int n = std::min(numberOfPoints, static_cast<int>(points.size()));
    for (int i = 0; i < n; ++i)
        if (engine::Image* dot = points[static_cast<std::size_t>(i)]) dot->color = i == panelPosition ? kCurrentDot : kOtherDot;
}

void GameManagerScript::CloseTutorialBigBox(bool /*letsPLayBtnUsed*/) {
    PlaySound(closeSound, basicSoundVolume);
    start_routine(HidePopUp(tutorialBigBox, tutorialBigBoxBlackBg, true));
    auto& p = engine::prefs();
    if (!p.has(keys::kTutoHasBeenShownOnce)) p.set_int(keys::kTutoHasBeenShownOnce, 0);
    // Back to the board as it was: running after the first start, paused under the options
    // when the rules button opened it there.
    if (coreBoardScript) coreBoardScript->gamePaused = gameWasPausedWhenTutorialOpenned;
    if (tutorialLetsPlayBtn) tutorialLetsPlayBtn->set_active(false);
}

void GameManagerScript::ChangeTutoTextForTheFirstTimeThePlayerPlay() {
    if (!lgScript) return;
    const LanguageScript& lg = *lgScript;
    WritePages(tutoText, {lg.Tuto1(), lg.Tuto2(), lg.Tuto3(), lg.Tuto4(), lg.Tuto5(), lg.Tuto6()});
}

void GameManagerScript::ChangeTutoTextBackToLongTexts() {
    if (!lgScript) return;
    const LanguageScript& lg = *lgScript;
    WritePages(tutoText, {lg.Tuto7(), lg.Tuto8(), lg.Tuto9(), lg.Tuto10(), lg.Tuto11(), lg.Tuto12()});
}

void GameManagerScript::ClickOnTurnOffButtonTutorial() {
    if (tutorialBox) tutorialBox->set_active(false);
    tutorialBoxIsOpen = false;
    playerHasClosedTheTutorialBoxAndClickedSinceHeDid = true;
    CoreStaticData::hasTutorial = false;
    engine::prefs().set_int(keys::kNoTutorial, 1);
    if (corePauseMenuScript) corePauseMenuScript->SetTutorialToggle();
}
