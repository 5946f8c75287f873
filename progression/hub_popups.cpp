// Pop-up presentation: the shared slide-in and slide-out, the closes the back key runs, and the
// dialogue and coins pop-ups.
#include <functional>
#include <utility>

#include "core/core_board.h"
#include "core/core_static_move.h"
#include "engine/ui/image.h"
#include "localization/language_script.h"
#include "table/core_static_data.h"
#include "table/game_manager_script.h"

engine::Routine GameManagerScript::ShowPopUp(engine::Object* popUpToDisplay, engine::Object* background,
                                             bool BackgroundNeeded, bool gameMustBePaused, bool skipFinalAnimationIsOn,
                                             bool thisIsTheStartPopUp) {
    co_await engine::next_frame();
    if (!skipFinalAnimationIsOn)
        while (anAnimationIsRunning && !cardAreBeingDealed) co_await engine::end_of_frame();
    if (thisIsTheStartPopUp)
        while (anAnimationIsRunning || fingerDown || fingerIsDown) co_await engine::end_of_frame();
    if (gameMustBePaused && coreBoardScript) coreBoardScript->gamePaused = true;
    anAnimationIsRunning = true;
    if (popUpToDisplay) popUpToDisplay->set_active(true);
    if (BackgroundNeeded && background) start_routine(CoreStaticMove::ChangeObjectOpacity(background, true, 0.6f, 0.7f));
    if (popUpToDisplay) {
        popUpToDisplay->rect.anchored_position = {800, 0};
        start_routine(CoreStaticMove::MoveObjectFromAToB(
            popUpToDisplay, {0, 0}, coreBoardScript ? coreBoardScript->MoveWithBounce : engine::AnimationCurveFn{}, 0.4f));
    }
    co_await engine::seconds(0.7);
    anAnimationIsRunning = false;
}

engine::Routine GameManagerScript::HidePopUp(engine::Object* popUpToHide, engine::Object* background,
                                             bool BackgroundNeeded) {
    while (anAnimationIsRunning && !cardAreBeingDealed) co_await engine::end_of_frame();
    anAnimationIsRunning = true;
    if (BackgroundNeeded && background) start_routine(CoreStaticMove::ChangeObjectOpacity(background, false, 0.0f, 0.7f));
    if (popUpToHide)
        start_routine(CoreStaticMove::MoveObjectFromAToB(
            popUpToHide, {-800, 0}, coreBoardScript ? coreBoardScript->LeaveWithBounce : engine::AnimationCurveFn{}, 0.4f));
    co_await engine::seconds(0.7);
    if (popUpToHide) popUpToHide->set_active(false);
    anAnimationIsRunning = false;
}

void GameManagerScript::RegisterPopUp(engine::Object* popUp, engine::Object* background, std::function<void()> close) {
    registeredPopUps.push_back({popUp, background, std::move(close)});
}

void GameManagerScript::CloseOpenPopUps() {
    // By index: a close may register another pop-up.
    for (std::size_t i = 0; i < registeredPopUps.size(); ++i) {
        const RegisteredPopUp p = registeredPopUps[i];
        if (!p.popUp || !p.popUp->active_self()) continue;
        if (p.close) p.close();
        else start_routine(HidePopUp(p.popUp, p.background, true));
    }
}

void GameManagerScript::ShowDialoguePopUp(engine::SpriteRef dialogueBoxPoUpImageSprite, bool showImage,
                                          const std::string& popUpText, const std::string& popUpTitre,
                                          bool showBigImage) {
    std::string title = popUpTitre;
    if (title == "Pause" && lgScript) title = lgScript->Pause();
    // Opened again while it is up: the pause it found the first time stands, or the board
    // would stay paused once it closes.
    if (!(DialoguePopUp && DialoguePopUp->active_self()))
        gameWasPausedWhenPopUpOpenned = BoardIsPaused();
    start_routine(ShowPopUp(DialoguePopUp, DialoguePopUpBg, true, true, false, false));
    if (dialoguePopUpText) dialoguePopUpText->text = popUpText;
    if (dialoguePopUpTopText) dialoguePopUpTopText->text = title;
    if (!dialogueBoxPopUpImage) return;
    if (!showImage) {
        dialogueBoxPopUpImage->set_active(false);
        return;
    }
    dialogueBoxPopUpImage->set_active(true);
    if (auto* img = dialogueBoxPopUpImage->get_component<engine::Image>()) img->sprite = std::move(dialogueBoxPoUpImageSprite);
    const float side = showBigImage ? 140.0f : 70.0f;
    dialogueBoxPopUpImage->rect.size_delta = {side, side};
    dialogueBoxPopUpImage->rect.anchored_position = {0, showBigImage ? 33.0f : 0.0f};
    if (dialoguePopUpText) dialoguePopUpText->object().rect.anchored_position = {0, showBigImage ? -44.0f : -55.0f};
}

void GameManagerScript::HideDialoguePopUp() {
    PlaySound(closeSound, basicSoundVolume);
    start_routine(HidePopUp(DialoguePopUp, DialoguePopUpBg, true));
    if (coreBoardScript) coreBoardScript->gamePaused = gameWasPausedWhenPopUpOpenned;
}

void GameManagerScript::ShowChangeEffectiveScreenNewGame() {
    if (CoreStaticData::thoughtFulMode != startStateOfThoughtFulMode ||
        CoreStaticData::ThreeCardsWithdrawn != startStateOfThreeCardsWithdrawn ||
        CoreStaticData::gameWinable != startStateOfGameWinable) {
        PlaySound(openSound, basicSoundVolume);
        start_routine(ShowPopUp(changeEffectiveScreen, changeEffectiveScreenBg, true, true, false, false));
    }
    changeEffectiveScreenNewGameIsShowned = true;
}

void GameManagerScript::HideChangeEffectiveScreen() {
    if (changeEffectiveScreenNewGameIsShowned) {
        if (coreBoardScript) coreBoardScript->gamePaused = false;
        changeEffectiveScreenNewGameIsShowned = false;
    }
    PlaySound(closeSound, basicSoundVolume);
    start_routine(HidePopUp(changeEffectiveScreen, changeEffectiveScreenBg, true));
}

void GameManagerScript::UpdateCoinsPopUp(bool /*buyCoinsBtnActive*/, bool buyStuffBtnActive,
                                         const std::string& buyCoinsText, const std::string& buyStuffText,
                                         engine::SpriteRef popUpImage, const std::string& mainText, float scaleImage,
                                         float rectTransformY) {
    // The buy-coins button is never offered, whatever the caller asks.
    if (coinsPopUpButtonBuyCoins) coinsPopUpButtonBuyCoins->set_active(false);
    if (coinsPopUpButtonBuyStuff) coinsPopUpButtonBuyStuff->set_active(buyStuffBtnActive);
    if (coinsPopUpButtonCancel)
        coinsPopUpButtonCancel->rect.anchored_position = {buyStuffBtnActive ? -154.0f : 0.0f, 47.0f};
    if (coinsPopUpButtonBuyCoinsText) coinsPopUpButtonBuyCoinsText->text = buyCoinsText;
    if (coinsPopUpButtonBuyStuffText) coinsPopUpButtonBuyStuffText->text = buyStuffText;
    if (coinsPopUpImage) {
        if (auto* img = coinsPopUpImage->get_component<engine::Image>()) img->sprite = std::move(popUpImage);
        coinsPopUpImage->rect.local_scale = {scaleImage, scaleImage};
        coinsPopUpImage->rect.anchored_position = {0, rectTransformY};
    }
    if (coinsPopUpText) coinsPopUpText->text = mainText;
}
