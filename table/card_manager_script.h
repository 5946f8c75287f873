#pragma once
// One card on the table: its identity, where it lies in the hub's grids and whether it
// may be touched. The touch, drag and drop handlers are filled in with the card moves.
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"

class GameManagerScript;
class CoreBoard;

class CardManagerScript : public engine::Component {
public:
    GameManagerScript* gameManagerScript = nullptr;
    CoreBoard* coreBoardScript = nullptr;
    engine::SpriteRenderer* spriteRenderer = nullptr;  // the picture drawn for this card (scene)

    int cardRef = -1;
    int cardValue = -1;
    int cardRank = 0;   // 1 ace .. 13 king
    int cardSuit = 0;   // 0 clubs, 1 diamonds, 2 spades, 3 hearts
    int cardColor = 0;  // 1 red, 2 black
    bool cardIsAMagicCard = false;
    bool cardVisible = false;
    bool cardClickable = false;
    bool cardIsShaking = false;

    engine::SpriteRef visibleCard;  // the face
    engine::SpriteRef hiddenCard;   // the back (scene; the store may swap it)

    int cardVPGridX = -1, cardVPGridY = -1;
    int cardHPGridX = -1, cardHPGridZ = -1;
    int cardPileGridX = -1, cardPileGridZ = -1;
    int cardPileGridPosition = 0;

    // Shows the face or the back on the card's picture.
    void ShowFace();
    void ShowBack();

    // Grid coordinates of the first placement, read from the hub's grids.
    void IdentifyCardPosXAndCardPosYForVPGridAtTheBegining();
    void IdentifyCardPosXAndCardPosYForHPGridAtTheBegining();
    void IdentifyCardPosXAndCardPosYForPileGridAtTheBegining();

    // Touch handlers, dispatched by the hub's per-frame step.
    // Not yet: selection, drag and drop arrive with the card moves.
    void ToDoOnMouseDown() {}
    void ToDoOnMouseDrag() {}
    void ToDoOnMouseUpOne() {}
};
