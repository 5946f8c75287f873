// Hub helpers of the card touch: the double tap, the card's name, and the tutorial box
// as the move rules use it.
#include <string>

#include "engine/platform/time.h"
#include "localization/language_script.h"
#include "table/card_manager_script.h"
#include "table/card_names.h"
#include "table/core_static_data.h"
#include "table/game_manager_script.h"

void GameManagerScript::DetectDoubleClick() {
    doubleClickDetected = false;
    if (CoreStaticData::hasOneTouch) {
        doubleClickDetected = true;
    } else {
        const float now = static_cast<float>(engine::Time::since_start());
        doubleClickDetected = now - lastClickTime < maxClickTimeDeltaForDoubleClick;
        lastClickTime = now;
    }
    // The automatic finish taps every card it sends.
    if (makeCardsGoDirectlyHasBeenActivated) doubleClickDetected = true;
}

std::string GameManagerScript::TransformCardValueIntIntoAString(engine::Object* card) {
    const CardManagerScript* c = card ? card->get_component<CardManagerScript>() : nullptr;
    if (!c || !lgScript || c->cardValue < 0) return {};
    return CardName(*lgScript, c->cardValue);
}
