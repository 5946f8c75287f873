#pragma once
// The draw pile: a tap turns one card (or three) from the stock into the fan beside it,
// or, with the stock used up, turns every drawn card still in play back into the stock.
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"

class GameManagerScript;
class CoreBoard;
class CardManagerScript;

class PileManagerScript : public engine::Component {
public:
    void on_start() override;

    GameManagerScript* gameManagerScript = nullptr;
    CoreBoard* coreBoardScript = nullptr;
    bool pileIsShaking = false;
    engine::SpriteRef pileIsNotOutSprite;     // scene: the stock holds cards
    engine::SpriteRef pileIsOutSprite;        // scene: used up, the next tap turns the fan back
    engine::SpriteRef pileIsReallyOutSprite;  // scene: no pile card left in play
    engine::SpriteRenderer* pileRenderer = nullptr;  // the pile's picture (scene)
    std::vector<int> emptyList;
    int cardRefWithdrawn = 28;
    int cardRefInTheLastPositionOfThePile = 51;
    bool aCardHasBeenWithdrawn = false, firstCardHasBeenTranslated = false, secondCardHasBeenTranslated = false;
    int incrementalOne = 0, incrementalTwo = 0;
    int numberOfCardsDrawnThisTime = 0;

    // The tap; false lets the magic hand draw without the pile sound.
    void ToDoOnMouseDown(bool withSound);
    // Rebuilds the hub's pile list: the card just drawn first, then the stock, then the fan.
    void IdentifyCurrentPileDetails();

    // The picture as a number, as the undo snapshot keeps it: 1 not out, 2 out, 3 really out, 0 other.
    int PileSpriteIndex() const;
    void SetPileSprite(int index);
    void SetPileSprite(const engine::SpriteRef& sprite);

private:
    void SaveForCancel();
    void AddOneRankToAllOtherCancelListsOfCardManager();
    void CheckWhichCardRefIsTheLastOneStillInThePile();
    void DrawCard(int ref);
    bool InPlay(int ref) const;
    CardManagerScript* Card(int ref) const;
    engine::Vec3 StockPosition() const;
};
