#include "table/card_manager_script.h"

#include <string>

#include "table/game_manager_script.h"

void CardManagerScript::ShowFace() {
    if (spriteRenderer) spriteRenderer->sprite = visibleCard;
}

void CardManagerScript::ShowBack() {
    if (spriteRenderer) spriteRenderer->sprite = hiddenCard;
}

void CardManagerScript::IdentifyCardPosXAndCardPosYForVPGridAtTheBegining() {
    cardVPGridX = cardVPGridY = -1;
    const CardGrid& g = gameManagerScript->cardsVPGrid;
    for (int x = 0; x < g.columns(); ++x)
        for (int y = 0; y < g.rows() && g.ref(x, y) != -1; ++y)
            if (g.ref(x, y) == cardRef) {
                cardVPGridX = x;
                cardVPGridY = y;
                return;
            }
}

void CardManagerScript::IdentifyCardPosXAndCardPosYForHPGridAtTheBegining() {
    cardHPGridX = cardHPGridZ = -1;
    const CardGrid& g = gameManagerScript->cardsHPGrid;
    for (int x = 0; x < g.columns(); ++x)
        for (int z = 0; z < g.rows(); ++z)
            if (g.ref(x, z) == cardRef) {
                cardHPGridX = x;
                cardHPGridZ = z;
                return;
            }
}

void CardManagerScript::IdentifyCardPosXAndCardPosYForPileGridAtTheBegining() {
    cardPileGridX = cardPileGridZ = -1;
    const CardGrid& g = gameManagerScript->cardsPileGrid;
    const int slot = cardRef - gameManagerScript->tNCCI;
    if (g.ref(0, slot) == cardRef) {
        cardPileGridX = 0;
        cardPileGridZ = slot;
    }
}

void CardManagerScript::on_start() {
    object().name = "CardRef[" + std::to_string(cardRef) + "] : " + std::to_string(cardValue);
    SetDropPointX();
    cardRefsOfCardsSelected.clear();
    alternativeOrder.clear();
    if (gameManagerScript) gameManagerScript->makeCardsGoDirectlyHasBeenActivated = false;
}

void CardManagerScript::SetDropPointX() {
    const int foundations = gameManagerScript ? gameManagerScript->tNHP : 4;
    for (int i = 0; i < static_cast<int>(dropPointX.size()); ++i) dropPointX[i] = i < foundations ? i : i - foundations;
}
