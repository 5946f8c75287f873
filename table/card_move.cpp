// The second half of the drop routine: a legal move carried out in its fixed order. Undo
// records come first, then the uncovered card, the drawn fan, the grids, the flights, the
// counters, score and texts, and last the win, finish and loss tests.
#include <algorithm>

#include "table/card_manager_script.h"
#include "table/core_static_data.h"
#include "table/game_manager_script.h"
#include "table/pile_manager_script.h"

namespace {
void MoveX(engine::Object* o, float dx) {
    engine::Vec3 p = o->transform.position();
    p.x += dx;
    o->transform.set_position(p);
}
}  // namespace

void CardManagerScript::ApplyTheMove() {
    GameManagerScript& hub = *gameManagerScript;
    SaveNumbersAndScore();
    SaveGridValues();
    SaveRightHanded();
    hub.AddOneRankToSaveDetailsPile();
    hub.ClickOnCloseButtonTutorial();
    hub.playerHasClosedTheTutorialBoxAndClickedSinceHeDid = true;
    CheckIfACardAboveShouldBeTurnedVisibleAndClickable();
    SaveDiscoveredCards();
    DiscoverTheCardIfPossible();
    SaveIfCardIsDraggedFromPile();
    SaveListOfCardSelected();
    ReplaceVisibleCardsFromThePileIfCardIsDraggedFromPile();
    IdentifyCurrentPileDetails();
    DisplayPileIsReallyOutSprite();
    UpdateVPAndPileAndHPGridsAsACardHasBeenDragged();
    UpdateCardValuesAsTheCardIsDroppedOnAnHP();
    UpdateCardValuesAsTheCardIsDroppedOnAVP();
    cardPileGridX = cardPileGridZ = -1;  // a card that leaves the pile never returns to it
    PutTheCardAtItsNewPosition();
    UpdateVPAndHPGridsAsACardHasBeenDropped();

    const bool foundationToFoundation = cardIsDraggedFromHP && cardIsDroppedOnAnHP;
    if (!foundationToFoundation && !hub.makeCardsGoDirectlyHasBeenActivated && !hub.playerHasWon &&
        !hub.playerHasLost)
        ++hub.numberOfMoves;

    AdjustScoreMultiplier();
    PlaySoundAccordingToScoreMultiplier();
    UpdateNumberAsACardWasDiscovered();
    UpdateNumbersAsTheCardIsDroppedOnAnHPAndDraggedFromPile();
    UpdateNumbersAsTheCardIsDroppedOnAnHPAndDraggedFromVP();
    UpdateNumbersAsTheCardIsDroppedOnAVPAndDraggedFromHP();
    UpdateNumbersAsTheCardIsDroppedOnAVPAndDraggedFromPile();

    hub.UpdateCurrentHPTopDetails();
    hub.UpdateCurrentVPDetails();
    hub.UpdateCurrentVPTopDetails();

    hub.UpdateMovesTextUI();
    IncreaseScoreToWithdrawnAsCardsHaveBeenDraggedFromHP();
    hub.CalculateScoreAndScoreDelta();
    CalculatePointsWonWithThatCardIfDroppedOnHP();
    const bool backFromFoundation = cardIsDraggedFromHP && cardIsDroppedOnAVP;
    hub.UpdateScoreDeltaTextUI(backFromFoundation, backFromFoundation ? pointsWonWithThatCard : 0);
    CheckIfCongratulationTextMustBeDisplayed();
    hub.UpdateScoreTextUI();

    hub.start_routine(hub.CalculateNewInterspaceAndReplaceCardAccordingToNewCardInterspaceInAVP());

    CheckIfThePlayerHasWon();
    hub.CheckIfAllCardsAreDiscoverd();
    hub.CheckIfCardsCanGoDirectlyToHP();

    if (hub.currentPileDetails.empty() || hub.pileIsOut) hub.RunSilentLossTest();
    ++hub.cardMoveNumber;
}

// ---- Undo records of a card move, each inserted at cardMoveNumber ----

namespace {
template <typename List, typename Value>
void InsertAt(List& list, int index, Value&& value) {
    const auto at = static_cast<std::ptrdiff_t>(std::clamp(index, 0, static_cast<int>(list.size())));
    list.insert(list.begin() + at, std::forward<Value>(value));
}
}  // namespace

void CardManagerScript::SaveNumbersAndScore() {
    GameManagerScript& hub = *gameManagerScript;
    hub.numbersAndScores = {hub.numberOfOrdinaryCardsDiscovered,
                            hub.numberOfMagicCardsDiscovered,
                            hub.numberOfOrdinaryCardsPutFromPiletoHP,
                            hub.numberOfMagicCardsPutFromPiletoHP,
                            hub.numberOfOrdinaryCardsPutFromVPtoHP,
                            hub.numberOfMagicCardsPutFromVPtoHP,
                            hub.numberOfOrdinaryCardsPutFromPileToVP,
                            hub.numberOfMagicCardsPutFromPileToVP,
                            hub.numberOfOrdinaryCardsPutFromHPToVP,
                            hub.numberOfMagicCardsPutFromHPToVP,
                            hub.scoreToWithdrawnAsCardsHaveBeenDraggedFromHP,
                            pointsWonWithThatCard,
                            pointsWonWithThatCard,
                            hub.score,
                            hub.scoreDelta};
    InsertAt(hub.numberAndScoreDetails, hub.cardMoveNumber, NumberAndScoreDetails(hub.numbersAndScores));
}

void CardManagerScript::SaveGridValues() {
    InsertAt(gameManagerScript->gridValuesDetails, gameManagerScript->cardMoveNumber,
             GridValuesDetails(cardVPGridX, cardVPGridY, cardHPGridX, cardHPGridZ, cardPileGridX, cardPileGridZ));
}

void CardManagerScript::SaveRightHanded() {
    InsertAt(gameManagerScript->savedRightHanded, gameManagerScript->cardMoveNumber, CoreStaticData::isRightHanded);
}

void CardManagerScript::SaveDiscoveredCards() {
    const GameManagerScript& hub = *gameManagerScript;
    const int discovered =
        cardAboveShouldBeTurnedVisibleAndClickable ? hub.cardsVPGrid.ref(cardVPGridX, cardVPGridY - 1) : -1;
    InsertAt(gameManagerScript->cancelCardDiscovered, hub.cardMoveNumber, discovered);
}

void CardManagerScript::SaveIfCardIsDraggedFromPile() {
    InsertAt(gameManagerScript->cancelCardIsDraggedFromPile, gameManagerScript->cardMoveNumber, cardIsDraggedFromPile);
}

void CardManagerScript::SaveListOfCardSelected() {
    InsertAt(gameManagerScript->savedSelectedCardList, gameManagerScript->cardMoveNumber,
             SavedSelectedCardList(cardRefsOfCardsSelected));
}

// ---- The table changes ----

void CardManagerScript::CheckIfACardAboveShouldBeTurnedVisibleAndClickable() {
    cardAboveShouldBeTurnedVisibleAndClickable = false;
    if (!cardIsDraggedFromVP || cardVPGridY <= 0) return;
    const int above = gameManagerScript->cardsVPGrid.ref(cardVPGridX, cardVPGridY - 1);
    if (above >= 0 && above < 52 && !gameManagerScript->cardRefScripts[above]->cardVisible)
        cardAboveShouldBeTurnedVisibleAndClickable = true;
}

void CardManagerScript::DiscoverTheCardIfPossible() {
    if (!cardAboveShouldBeTurnedVisibleAndClickable) return;
    const int above = gameManagerScript->cardsVPGrid.ref(cardVPGridX, cardVPGridY - 1);
    if (above >= 0 && above < 52) {
        CardManagerScript* c = gameManagerScript->cardRefScripts[above];
        c->cardVisible = true;
        c->cardClickable = true;
        c->ShowFace();
        if (c->spriteRenderer) c->spriteRenderer->color = {1, 1, 1, c->spriteRenderer->color.a};
    }
    cardAboveShouldBeTurnedVisibleAndClickable = false;
    numberOfCardDiscoveredShouldBeIncreased = true;
}

void CardManagerScript::ReplaceVisibleCardsFromThePileIfCardIsDraggedFromPile() {
    GameManagerScript& hub = *gameManagerScript;
    cardPileGridPosition = 0;
    const int lowest = hub.tNCCI;
    if (hub.makeCardsGoDirectlyHasBeenActivated || !cardIsDraggedFromPile || cardRef == lowest) return;
    firstCardHasBeenTranslated = secondCardHasBeenTranslated = false;
    increOne = increTwo = -1;
    for (int r = cardRef - 1; r >= lowest && !firstCardHasBeenTranslated; --r) {
        CardManagerScript* c = hub.cardRefScripts[r];
        if (c->cardPileGridX == -1) continue;
        MoveX(hub.cardRef[r], hub.miniCardInterspaceX);
        --c->cardPileGridPosition;
        c->cardClickable = true;
        firstCardHasBeenTranslated = true;
        increOne = r;
    }
    if (cardRef == lowest + 1 || !firstCardHasBeenTranslated) return;
    for (int r = increOne - 1; r >= lowest && !secondCardHasBeenTranslated; --r) {
        CardManagerScript* c = hub.cardRefScripts[r];
        if (c->cardPileGridX == -1) continue;
        MoveX(hub.cardRef[r], hub.miniCardInterspaceX);
        --c->cardPileGridPosition;
        secondCardHasBeenTranslated = true;
        increTwo = r;
    }
}

void CardManagerScript::IdentifyCurrentPileDetails() {
    if (!cardIsDraggedFromPile) return;
    GameManagerScript& hub = *gameManagerScript;
    auto& list = hub.currentPileDetails;
    auto erase = [&list](int ref) {
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [ref](const CurrentPileDetails& d) { return d.CurrentPileDetailsRef == ref; }),
                   list.end());
    };
    int front = -1;
    for (int slot = cardPileGridZ - 1; slot >= 0 && front == -1; --slot) front = hub.cardsPileGrid.ref(cardPileGridX, slot);
    if (front != -1) {
        erase(front);
        list.insert(list.begin(), CurrentPileDetails(hub.cardsPileGrid.value(cardPileGridX, front - hub.tNCCI), front));
    } else {
        hub.thereIsAVisibleCardNextToThePile = false;
    }
    erase(cardRef);
}

void CardManagerScript::DisplayPileIsReallyOutSprite() {
    GameManagerScript& hub = *gameManagerScript;
    if (hub.makeCardsGoDirectlyHasBeenActivated || !hub.currentPileDetails.empty() || !hub.pileManagerScript) return;
    hub.pileManagerScript->SetPileSprite(hub.pileManagerScript->pileIsReallyOutSprite);
}

void CardManagerScript::UpdateVPAndPileAndHPGridsAsACardHasBeenDragged() {
    GameManagerScript& hub = *gameManagerScript;
    if (cardIsDraggedFromHP) {
        hub.cardsHPGrid.clear(cardHPGridX, cardHPGridZ);
    } else if (cardIsDraggedFromVP) {
        for (std::size_t k = 0; k < cardRefsOfCardsSelected.size(); ++k)
            hub.cardsVPGrid.clear(cardVPGridX, cardVPGridY + static_cast<int>(k));
    } else if (cardIsDraggedFromPile) {
        hub.cardsPileGrid.clear(0, cardPileGridZ);
        hub.cardsPileGrid.clear(1, cardPileGridZ);
    }
}

void CardManagerScript::UpdateCardValuesAsTheCardIsDroppedOnAnHP() {
    if (!cardIsDroppedOnAnHP) return;
    const CardGrid& grid = gameManagerScript->cardsHPGrid;
    const int f = dropPointX[chosenDropPoint];
    int slot = 0;
    while (slot < grid.rows() && grid.value(f, slot) != -1) ++slot;
    cardHPGridX = f;
    cardHPGridZ = slot;
    cardVPGridX = cardVPGridY = -1;
}

void CardManagerScript::UpdateCardValuesAsTheCardIsDroppedOnAVP() {
    if (!cardIsDroppedOnAVP) return;
    GameManagerScript& hub = *gameManagerScript;
    const CardGrid& grid = hub.cardsVPGrid;
    const int c = dropPointX[chosenDropPoint];
    int r0 = 0;
    while (r0 < grid.rows() && grid.value(c, r0) != -1) ++r0;
    firstEmptyRowOfTargetColumn_ = r0;
    for (std::size_t k = 0; k < cardRefsOfCardsSelected.size(); ++k) {
        const int ref = cardRefsOfCardsSelected[k];
        if (ref < 0 || ref >= 52) continue;
        CardManagerScript* moved = hub.cardRefScripts[ref];
        moved->cardVPGridX = c;
        moved->cardVPGridY = r0 + static_cast<int>(k);
    }
    cardHPGridX = cardHPGridZ = -1;
}

void CardManagerScript::PutTheCardAtItsNewPosition() {
    GameManagerScript& hub = *gameManagerScript;
    hub.CalculateAdjustedCardInterspaceY();
    const float L = hub.spaceBetweenHPandScreenBorderLeft;
    if (cardIsDroppedOnAnHP) {
        const float x = L + (hub.leftHandedDelta + static_cast<float>(cardHPGridX)) * hub.cardInterspaceX;
        hub.start_routine(hub.MoveInput(&object(), x, 0, -static_cast<float>(cardHPGridZ), hub.moveCurve, true, 1, false));
        return;
    }
    const int c = dropPointX[chosenDropPoint];
    const int h = c < static_cast<int>(hub.numberOfHiddenCardInVP.size()) ? hub.numberOfHiddenCardInVP[c] : 0;
    const float step = c < static_cast<int>(hub.adjustedCardInterspaceY.size()) ? hub.adjustedCardInterspaceY[c]
                                                                                 : hub.cardInterspace;
    for (std::size_t k = 0; k < cardRefsOfCardsSelected.size(); ++k) {
        const int ref = cardRefsOfCardsSelected[k];
        if (ref < 0 || ref >= 52) continue;
        const int r = hub.cardRefScripts[ref]->cardVPGridY;
        const float x = L + hub.cardInterspaceX * static_cast<float>(c);
        const float y = -hub.spaceBetweenVPandHP - hub.hiddenCardInterspace * static_cast<float>(h) -
                        step * static_cast<float>(r - h);
        hub.start_routine(
            hub.MoveInput(hub.cardRef[ref], x, y, -static_cast<float>(r), hub.moveCurve, false, static_cast<int>(k) + 1, false));
    }
}

void CardManagerScript::UpdateVPAndHPGridsAsACardHasBeenDropped() {
    GameManagerScript& hub = *gameManagerScript;
    if (cardIsDroppedOnAnHP) {
        hub.cardsHPGrid.set(cardHPGridX, cardHPGridZ, cardValue, cardRef);
        return;
    }
    const int c = dropPointX[chosenDropPoint];
    for (std::size_t k = 0; k < cardRefsOfCardsSelected.size(); ++k) {
        const int ref = cardRefsOfCardsSelected[k];
        if (ref < 0 || ref >= 52) continue;
        hub.cardsVPGrid.set(c, firstEmptyRowOfTargetColumn_ + static_cast<int>(k), hub.cardRefScripts[ref]->cardValue, ref);
    }
}

void CardManagerScript::CheckIfThePlayerHasWon() { gameManagerScript->playerHasWon = gameManagerScript->AllFoundationsAreComplete(); }
