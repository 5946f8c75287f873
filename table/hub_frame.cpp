// The hub's per-frame step: the game clock, the back key and the dispatch of touch 0.
#include <string>

#include "core/core_board.h"
#include "core/inbox/core_message_quillmere.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/platform/time.h"
#include "engine/ui/event_system.h"
#include "localization/language_script.h"
#include "table/card_manager_script.h"
#include "table/game_manager_script.h"
#include "table/pile_manager_script.h"
#include "table/screen_change.h"

bool GameManagerScript::BoardIsPaused() const {
    return coreBoardScript && coreBoardScript->gamePaused;
}

void GameManagerScript::RunFrame() {
    ReplaceCardsIfTheScreenChanged(*this);
    CalculateTime();
    DecreaseGiftTime();
    if (engine::input().back_pressed()) {
        // A card held under the finger is let go first, as a lifted finger would, or it would
        // stay in the air under the options.
        if (fingerIsDown && cardTouched) {
            cardTouched->ToDoOnMouseUpOne();
            cardTouched = nullptr;
        }
        if (coreMessageQuillmereScript && coreMessageQuillmereScript->MsgContainer &&
            coreMessageQuillmereScript->MsgContainer->active_self())
            coreMessageQuillmereScript->CloseMsg();
        // Every open pop-up closes, then the options open.
        CloseOpenPopUps();
        ClickOnPauseButton();
    }
    TouchRaycast();
}

void GameManagerScript::CalculateTime() {
    if (!playerHasStartedPlaying || playerHasWon || playerHasLost || BoardIsPaused()) return;
    tTime += static_cast<float>(engine::Time::delta());
    if (tTime < 1) return;
    tTime = 0;  // the rest of a long frame is dropped: one counted second at most per frame
    ++secondCount;
    if (thereIsATimerForThatLevel) {
        numberOfSeconds = 60 - secondCount % 60;
        if (secondCount % 60 == 1 && !aMinuteHasBeenAdded) {
            aMinuteHasBeenAdded = true;
            --numberOfMinutes;
        }
        if (secondCount % 60 == 58) aMinuteHasBeenAdded = false;
        CheckIfPlayerHasLostDueToTime();
        if (thereIsATimerForThatLevel) UpdateTimeTextUI();
        return;
    }
    numberOfSeconds = secondCount - 60 * numberOfMinutes;
    if (secondCount == 60 * numberOfMinutes + 60) {
        ++numberOfMinutes;
        numberOfSeconds = 0;
    }
    UpdateTimeTextUI();
}

void GameManagerScript::CheckIfPlayerHasLostDueToTime() {
    if (playerHasLost || playerHasWon || !thereIsATimerForThatLevel) return;
    if (numberOfMinutes != 0 || numberOfSeconds != 60) return;
    PlayerHasLostDueToTime();
    PlayerHasLost();
}

void GameManagerScript::UpdateTimeTextUI() {
    if (playerHasWon || playerHasLost || numberOfMinutes > 9) return;
    std::string text = std::to_string(numberOfMinutes);
    if (numberOfSeconds <= 9) text += " : 0" + std::to_string(numberOfSeconds);
    else if (numberOfSeconds <= 59) text += " : " + std::to_string(numberOfSeconds);
    else text += " : 00";
    if (timeTextUI) timeTextUI->text = text;
    if (timeTextDC) timeTextDC->text = text;
}

void GameManagerScript::IncreaseNumberOfTimeDeckWasDrawnFully() {
    if (!playerHasWon && !playerHasLost) ++numberOfTimeDeckWasDrawnFully;
}

void GameManagerScript::IncreaseNumberOfMagicHandGiven() {
    if (!playerHasWon && !playerHasLost) ++numberOfMagicHandGiven;
}

void GameManagerScript::TouchRaycast() {
    const engine::Input& in = engine::input();
    const bool touching = in.touch_count() > 0;
    const engine::Touch touch = in.touch(0);
    if (touching && touch.phase == engine::TouchPhase::Began) {
        fingerIsDown = true;
        fingerDown = true;
    } else {
        fingerDown = false;
    }
    // A cancelled touch releases like a lifted one, so no dragged card is left in the air.
    if (touching && (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Cancelled)) {
        fingerUp = true;
        fingerIsDown = false;
    } else {
        fingerUp = false;
    }
    if (touching) touchPosition = touch.position;

    if (fingerDown) {
        // A press on the UI (a button, a panel, the box, a backdrop) is the UI's alone; its
        // release then finds no touched card either.
        if (engine::ui_touch_captured()) {
            hit.reset();
            return;
        }
        hit = engine::raycast_from_screen(touchPosition, 900);
        if (!hit) return;
        const bool paused = BoardIsPaused();
        if (hit->tag == "pile") {
            if (!paused) playerHasStartedPlaying = true;
            if (!anAnimationIsRunning && !currentPileDetails.empty() && !playerHasWon && !paused && pileManagerScript)
                pileManagerScript->ToDoOnMouseDown(true);
            if (currentPileDetails.empty() && lgScript) ShowMessageInTutorialBox(lgScript->NoCardInPile());
        } else if (hit->tag == "card") {
            if (!paused) playerHasStartedPlaying = true;
            if (anAnimationIsRunning) return;
            cardTouched = hit->object->get_component<CardManagerScript>();
            if (cardTouched) cardTouched->ToDoOnMouseDown();
        } else if (hit->tag == "vp") {
            if (!playerHasWon && !playerHasLost && !paused && lgScript)
                ShowMessageInTutorialBox(lgScript->PutAKingHere());
        } else if (hit->tag == "hp") {
            if (!playerHasWon && !playerHasLost && !paused && lgScript) ShowMessageInTutorialBox(lgScript->PutAnAce());
        }
    } else if (fingerIsDown && cardTouched) {
        cardTouched->ToDoOnMouseDrag();
    } else if (fingerUp) {
        if (cardTouched) cardTouched->ToDoOnMouseUpOne();
        cardTouched = nullptr;
    }
}
