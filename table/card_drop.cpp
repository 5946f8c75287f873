// The first half of the drop routine: the eleven drop points, the choice of target,
// the Klondike legality rules, putting refused cards back and explaining the refusal.
#include <string>
#include <vector>

#include "klondike/card.h"
#include "localization/language_script.h"
#include "table/card_grid.h"
#include "table/card_manager_script.h"
#include "table/card_names.h"
#include "table/game_manager_script.h"

namespace {

float PlaneDistance(engine::Vec3 a, engine::Vec3 b) {
    return engine::Vec3{a.x, a.y, 0}.distance(engine::Vec3{b.x, b.y, 0});
}

engine::Vec3 Flat(engine::Vec3 p) { return {p.x, p.y, 0}; }

// Value of the top card of column x, given the column lengths the hub last worked out; -1 when none.
int TopValue(const std::vector<int>& lengths, const CardGrid& grid, int x) {
    const int length = x >= 0 && x < static_cast<int>(lengths.size()) ? lengths[x] : 0;
    return grid.value(x, length - 1);
}

}  // namespace

void CardManagerScript::ToDoOnMouseUpTwo() {
    GameManagerScript& hub = *gameManagerScript;
    if (hub.playerHasWon || BoardIsPaused() || !cardClickable) return;
    hub.CalculateNumberOfHiddenCardInAVP();
    DetermineAvailableDropPointsAndDropPointsPositions();
    if (ReleaseIsATap()) {
        chosenDropPoint = chosenDropPointToTryToSendTheCardDirectly;
        realDistance = 0.5f;
    } else {
        FindTheClosestDropPoint();
    }
    CheckIfMoveIsPossible();
    cardIsDroppedCloseEnough = realDistance <= 1.2f;
    if (!cardIsDroppedCloseEnough) PutBackTheCardsAtTheirInitialPositions();
    if (!moveIsPossible) {
        PutBackTheCardsAtTheirInitialPositions();
        // Let go nearer its own place than any target, the card was aimed nowhere: it goes back
        // without a word.
        const bool aimedNowhere =
            !ReleaseIsATap() && PlaneDistance(currentCardWorldPosition, cardInitialPosition) < realDistance;
        if (!aimedNowhere) ShowTutorialToExplainTheReasonWhyTheCardWasPutBackAtItsInitialPosition();
    }
    if (!cardIsDroppedCloseEnough || !moveIsPossible) return;
    ApplyTheMove();
}

void CardManagerScript::DetermineAvailableDropPointsAndDropPointsPositions() {
    GameManagerScript& hub = *gameManagerScript;
    hub.CalculateAdjustedCardInterspaceY();
    hub.DetermineVPRealLength();
    hub.DetermineVPCurrentLength();
    for (int f = 0; f < 4; ++f) {
        availableDropPoints[f] = hub.horizontalPlacementRef[f];
        availableDropPointPosition[f] =
            hub.horizontalPlacementRef[f] ? Flat(hub.horizontalPlacementRef[f]->transform.position()) : engine::Vec3{};
    }
    for (int c = 0; c < 7; ++c) {
        engine::Object* placeholder = hub.verticalPlacementRef[c];
        availableDropPoints[4 + c] = placeholder;
        engine::Vec3 p = placeholder ? Flat(placeholder->transform.position()) : engine::Vec3{};
        const int top = c < static_cast<int>(hub.currentVPTopDetails.size())
                            ? hub.currentVPTopDetails[c].CurrentVPTopDetailsRef
                            : -1;
        if (top >= 0 && top < 52) {
            if (top == cardRef) {
                // Its own column: the card above it, or the empty place.
                const int above = hub.ReturnTheCardAboveCardTestedInAnVP(cardRef);
                if (above >= 0 && above < 52) p = Flat(hub.cardRef[above]->transform.position());
            } else {
                p = Flat(hub.cardRef[top]->transform.position());
            }
        }
        availableDropPointPosition[4 + c] = p;
    }
}

void CardManagerScript::FindTheClosestDropPoint() {
    vector2CurrentCardWorldPosition = {currentCardWorldPosition.x, currentCardWorldPosition.y};
    const engine::Vec3 card = Flat(currentCardWorldPosition);
    chosenDropPoint = 0;
    closestDistance = PlaneDistance(card, availableDropPointPosition[0]);
    for (int p = 1; p < 11; ++p) {
        const float d = PlaneDistance(card, availableDropPointPosition[p]);
        if (d < closestDistance) {
            closestDistance = d;
            chosenDropPoint = p;
        }
    }
    realDistance = closestDistance;
}

void CardManagerScript::CheckIfMoveIsPossible() {
    CheckIfCardDroppedIsAKing();
    CheckIfCardDroppedIsAnAce();
    CheckIfCardIsDroppedOnAVPOrAnHP();
    CheckIfMultiplesCardsAreDroppedOnAnHP();
    CheckIfTheVPIsEmpty();
    CheckIfTheHPIsEmpty();
    GameManagerScript& hub = *gameManagerScript;
    const int v = cardValue;
    moveIsPossible = false;
    if (cardIsDroppedOnAVP) {
        const int c = dropPointX[chosenDropPoint];
        if (theVPIsEmpty) {
            moveIsPossible = cardDroppedIsAKing;
        } else if (!cardDroppedIsAKing) {
            const int t = TopValue(hub.currentLenghtOfVP, hub.cardsVPGrid, c);
            moveIsPossible = t >= 0 && klondike::fits_on(v, t);
        }
    } else if (cardIsDroppedOnAnHP && !multipleCardsAreDroppedOnAnHP) {
        const int f = dropPointX[chosenDropPoint];
        if (theHPIsEmpty) {
            moveIsPossible = cardDroppedIsAnAs;
        } else if (!cardDroppedIsAnAs) {
            hub.DetermineHPCurrentLength();
            const int t = TopValue(hub.currentLenghtOfHP, hub.cardsHPGrid, f);
            moveIsPossible = t >= 0 && klondike::builds_on(v, t);
        }
    }
}

void CardManagerScript::CheckIfCardDroppedIsAKing() { cardDroppedIsAKing = klondike::is_king(cardValue); }
void CardManagerScript::CheckIfCardDroppedIsAnAce() { cardDroppedIsAnAs = klondike::is_ace(cardValue); }

void CardManagerScript::CheckIfCardIsDroppedOnAVPOrAnHP() {
    cardIsDroppedOnAnHP = chosenDropPoint < 4;
    cardIsDroppedOnAVP = chosenDropPoint >= 4;
}

void CardManagerScript::CheckIfMultiplesCardsAreDroppedOnAnHP() {
    multipleCardsAreDroppedOnAnHP = cardRefsOfCardsSelected.size() > 1 && cardIsDroppedOnAnHP;
}

void CardManagerScript::CheckIfTheVPIsEmpty() {
    theVPIsEmpty = cardIsDroppedOnAVP && gameManagerScript->cardsVPGrid.value(dropPointX[chosenDropPoint], 0) == -1;
}

void CardManagerScript::CheckIfTheHPIsEmpty() {
    theHPIsEmpty = cardIsDroppedOnAnHP && gameManagerScript->cardsHPGrid.value(dropPointX[chosenDropPoint], 0) == -1;
}

void CardManagerScript::PutBackTheCardsAtTheirInitialPositions() {
    GameManagerScript& hub = *gameManagerScript;
    hub.CalculateAdjustedCardInterspaceY();
    const bool flies = PlaneDistance(object().transform.position(), cardInitialPosition) > 0.05f;
    if (!flies && hub.anAnimationIsRunning) return;
    const int column = cardIsDraggedFromVP ? cardVPGridX : -1;
    for (std::size_t i = 0; i < cardRefsOfCardsSelected.size(); ++i) {
        const int ref = cardRefsOfCardsSelected[i];
        if (ref < 0 || ref >= 52 || !hub.cardRef[ref]) continue;
        const float k = static_cast<float>(i);
        engine::Vec3 place = cardInitialPosition + engine::Vec3{0, 0, -k};
        if (column >= 0 && column < static_cast<int>(hub.adjustedCardInterspaceY.size()))
            place.y -= hub.adjustedCardInterspaceY[column] * k;
        if (flies)
            hub.start_routine(hub.MoveInput(hub.cardRef[ref], place.x, place.y, place.z, hub.moveCurve, false, 1, false));
        else
            hub.cardRef[ref]->transform.set_position(place);
    }
}

void CardManagerScript::ShowTutorialToExplainTheReasonWhyTheCardWasPutBackAtItsInitialPosition() {
    GameManagerScript& hub = *gameManagerScript;
    // The silent loss test tries moves too; it explains nothing.
    if (hub.playerHasWon || hub.checkForLostThroughToDoOnHelpButtonIsBeingRun || !hub.lgScript) return;
    const int target = dropPointX[chosenDropPoint];
    // A refusal on the cards' own place says nothing.
    if (cardIsDroppedOnAVP && cardIsDraggedFromVP && target == cardVPGridX) return;
    if (cardIsDroppedOnAnHP && cardIsDraggedFromHP && target == cardHPGridX) return;
    const LanguageScript& lg = *hub.lgScript;
    theCardWasDroppedOnAnAce = theCardWasDroppedOnAKing = false;
    std::string message;
    if (cardIsDroppedOnAVP) {
        if (theVPIsEmpty) {
            message = lg.OnlyKings();
        } else {
            tmpCardValueTheCardIsDroppedOn = TopValue(hub.currentLenghtOfVP, hub.cardsVPGrid, target);
            theCardWasDroppedOnAnAce = klondike::is_ace(tmpCardValueTheCardIsDroppedOn);
            if (theCardWasDroppedOnAnAce) {
                message = lg.CantPutCardOnAce();
            } else {
                TransformTheCardValueTheCardIsDroppedOnIntoAString();
                message = lg.YouMustPutA(previousTmpCardValueString + " " + cardColorString);
            }
        }
    } else {
        if (theHPIsEmpty) {
            message = lg.OnlyAces();
        } else {
            hub.DetermineHPCurrentLength();
            tmpCardValueTheCardIsDroppedOn = TopValue(hub.currentLenghtOfHP, hub.cardsHPGrid, target);
            theCardWasDroppedOnAKing = klondike::is_king(tmpCardValueTheCardIsDroppedOn);
            if (theCardWasDroppedOnAKing) {
                message = lg.CantPutOnKing();
            } else {
                TransformTheCardValueTheCardIsDroppedOnIntoAString();
                message = lg.YouMustPutA(previousTmpCardValueString + cardColorString);
            }
        }
    }
    if (tmpCardValueTheCardIsDroppedOn < 0 && !theVPIsEmpty && !theHPIsEmpty) return;  // no card to name
    hub.ShowMessageInTutorialBox(message);
}

void CardManagerScript::TransformTheCardValueTheCardIsDroppedOnIntoAString() {
    const LanguageScript& lg = *gameManagerScript->lgScript;
    const int t = tmpCardValueTheCardIsDroppedOn;
    if (cardIsDroppedOnAVP) {
        // One rank lower, the other colour.
        previousTmpCardValueString = RankWord(lg, klondike::rank_of(t) - 1);
        cardColorString = klondike::is_red(t) ? lg.OfSpadeOr() : lg.OfHeartOr();
    } else {
        // The next rank of the same suit.
        previousTmpCardValueString = RankWord(lg, klondike::rank_of(t) + 1);
        cardColorString = SuitPhrase(lg, klondike::suit_of(t));
    }
}
