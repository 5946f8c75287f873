#pragma once
// One card on the table: its identity, where it lies in the hub's grids, and its side of
// the touch: selection, drag, the tap and drag roads, and the drop routine that every
// card move goes through (ToDoOnMouseUpTwo).
#include <array>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"

class GameManagerScript;
class CoreBoard;

class CardManagerScript : public engine::Component {
public:
    // Start step: names the object and builds the drop-point map.
    void on_start() override;

    GameManagerScript* gameManagerScript = nullptr;
    CoreBoard* coreBoardScript = nullptr;
    engine::SpriteRenderer* spriteRenderer = nullptr;  // the picture drawn for this card (scene)

    bool cardVisible = false;
    bool cardClickable = false;
    bool cardIsAMagicCard = false;
    bool firstCardHasBeenTranslated = false, secondCardHasBeenTranslated = false;
    bool cardAboveShouldBeTurnedVisibleAndClickable = false;
    // Results of the last drop test.
    bool multipleCardsAreDroppedOnAnHP = false, cardIsDroppedCloseEnough = false, cardDroppedIsAKing = false;
    bool cardDroppedIsAnAs = false, cardIsDroppedOnAVP = false, cardIsDroppedOnAnHP = false;
    bool theVPIsEmpty = false, theHPIsEmpty = false, moveIsPossible = false;
    bool cardIsShaking = false;
    bool theCardWasDroppedOnAnAce = false, theCardWasDroppedOnAKing = false;
    bool numberOfCardDiscoveredShouldBeIncreased = false;
    bool thereIsStillACardBelow = false;

    engine::SpriteRef visibleCard;  // the face
    engine::SpriteRef hiddenCard;   // the back (scene; the store may swap it)

    int cardValue = -1;
    int cardRef = -1;
    int cardVPGridX = -1, cardVPGridY = -1;
    int cardHPGridX = -1, cardHPGridZ = -1;
    int cardPileGridX = -1, cardPileGridZ = -1;
    int cardColor = 0;  // 1 red, 2 black
    int cardSuit = 0;   // 0 clubs, 1 diamonds, 2 spades, 3 hearts
    int cardRank = 0;   // 1 ace .. 13 king
    int cardPileGridPosition = 0;

    engine::Vec3 cardInitialPosition, cardScreenPosition, mouseAndCardPositionDelta;
    engine::Vec3 currentScreenMousePosition, currentCardWorldPosition;
    engine::Vec2 vector2CurrentCardWorldPosition;
    float realDistance = 0;
    std::array<engine::Object*, 11> availableDropPoints{};
    std::array<engine::Vec3, 11> availableDropPointPosition{};
    int chosenDropPoint = 0;
    float closestDistance = 0;
    std::array<int, 11> dropPointX{};
    int increOne = 0, increTwo = 0;
    std::vector<int> cardRefsOfCardsSelected;
    bool cardIsDraggedFromPile = false, cardIsDraggedFromVP = false, cardIsDraggedFromHP = false;
    int chosenDropPointToTryToSendTheCardDirectly = 0;
    int pointsWonWithThatCard = 0;
    bool playerIsDraggingCardForALongTime = false;
    int tmpCardValueTheCardIsDroppedOn = -1;
    std::string previousTmpCardValueString, cardColorString;
    std::vector<int> alternativeOrder;

    // Shows the face or the back on the card's picture.
    void ShowFace();
    void ShowBack();

    // Grid coordinates of the first placement, read from the hub's grids.
    void IdentifyCardPosXAndCardPosYForVPGridAtTheBegining();
    void IdentifyCardPosXAndCardPosYForHPGridAtTheBegining();
    void IdentifyCardPosXAndCardPosYForPileGridAtTheBegining();

    // ---- Touch (card_touch.cpp) ----
    void ToDoOnMouseDown();
    void ToDoOnMouseDrag();
    void ToDoOnMouseUpOne();
    void TryAllPositions();
    void AddCardsSelelectedToTheList();
    void CreateAnALternativeOrderForChosenDropPointToTryToSendTheCardDirectly(bool VPIncluded, bool HPIncluded);
    void SetDropPointX();

    // ---- The drop routine: targets and legality (card_drop.cpp), the move (card_move.cpp) ----
    void ToDoOnMouseUpTwo();
    void DetermineAvailableDropPointsAndDropPointsPositions();
    void FindTheClosestDropPoint();
    void CheckIfMoveIsPossible();
    void PutBackTheCardsAtTheirInitialPositions();
    void ShowTutorialToExplainTheReasonWhyTheCardWasPutBackAtItsInitialPosition();
    void TransformTheCardValueTheCardIsDroppedOnIntoAString();

    // ---- Score side of a move (card_score.cpp) ----
    void AdjustScoreMultiplier();
    void PlaySoundAccordingToScoreMultiplier();
    void UpdateNumberAsACardWasDiscovered();
    void UpdateNumbersAsTheCardIsDroppedOnAnHPAndDraggedFromPile();
    void UpdateNumbersAsTheCardIsDroppedOnAnHPAndDraggedFromVP();
    void UpdateNumbersAsTheCardIsDroppedOnAVPAndDraggedFromHP();
    void UpdateNumbersAsTheCardIsDroppedOnAVPAndDraggedFromPile();
    void IncreaseScoreToWithdrawnAsCardsHaveBeenDraggedFromHP();
    void CalculatePointsWonWithThatCardIfDroppedOnHP();
    void CheckIfCongratulationTextMustBeDisplayed();
    void CheckIfThePlayerHasWon();

private:
    // Whether this release is judged a tap (the candidate is given) or a drop (nearest point).
    bool ReleaseIsATap() const;
    bool BoardIsPaused() const;
    void CheckIfCardDroppedIsAKing();
    void CheckIfCardDroppedIsAnAce();
    void CheckIfCardIsDroppedOnAVPOrAnHP();
    void CheckIfMultiplesCardsAreDroppedOnAnHP();
    void CheckIfTheVPIsEmpty();
    void CheckIfTheHPIsEmpty();

    // The application of a legal move, in its fixed order.
    void ApplyTheMove();
    void SaveNumbersAndScore();
    void SaveGridValues();
    void SaveRightHanded();
    void SaveDiscoveredCards();
    void SaveIfCardIsDraggedFromPile();
    void SaveListOfCardSelected();
    void CheckIfACardAboveShouldBeTurnedVisibleAndClickable();
    void DiscoverTheCardIfPossible();
    void ReplaceVisibleCardsFromThePileIfCardIsDraggedFromPile();
    void IdentifyCurrentPileDetails();
    void DisplayPileIsReallyOutSprite();
    void UpdateVPAndPileAndHPGridsAsACardHasBeenDragged();
    void UpdateCardValuesAsTheCardIsDroppedOnAnHP();
    void UpdateCardValuesAsTheCardIsDroppedOnAVP();
    void PutTheCardAtItsNewPosition();
    void UpdateVPAndHPGridsAsACardHasBeenDropped();

    int firstEmptyRowOfTargetColumn_ = 0;  // the target column's first free row, read before the cells change
};
