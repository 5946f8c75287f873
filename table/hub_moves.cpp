// Hub helpers of the card touch: the double tap, the card's name, and the tutorial box
// as the move rules use it.
#include <string>

#include "engine/platform/time.h"
#include "localization/language_script.h"
#include "table/card_manager_script.h"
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
    const LanguageScript& lg = *lgScript;
    const int v = c->cardValue;
    const int rank = v % 13;
    std::string name;
    if (rank == 0) name = lg.Ace();
    else if (rank <= 9) name = std::to_string(rank + 1);
    else if (rank == 10) name = lg.Jack();
    else if (rank == 11) name = lg.Queen();
    else name = lg.King();
    // Suit number ceil(v / 13), one more for an ace: 1 clubs, 2 diamonds, 3 spades, 4 hearts.
    const int suit = (v + 12) / 13 + (rank == 0 ? 1 : 0);
    switch (suit) {
    case 1: return name + lg.OfClub();
    case 2: return name + lg.OfDiamond();
    case 3: return name + lg.OfSpade();
    case 4: return name + lg.OfHeart();
    default: return name;
    }
}
