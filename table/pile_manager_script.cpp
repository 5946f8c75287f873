// The draw pile's tap: draw one or three cards in ascending ref order into the fan, or
// recycle the drawn cards into the stock once it is used up; each tap that finds pile
// cards is one undo step and one move.
#include "table/pile_manager_script.h"

#include <algorithm>

#include "core/core_board.h"
#include "table/card_manager_script.h"
#include "table/core_static_data.h"
#include "table/game_manager_script.h"

namespace {
// Refs 28 to 51 are the 24 pile cards. The ref also fixes the card's grid slot as ref - 28, so 28
// sits in slot 0 and 51 in slot 23. These bounds have to agree with PileSaveDetails::kPileCards.
constexpr int kFirstPileRef = 28;
constexpr int kLastPileRef = 51;
}  // namespace

void PileManagerScript::on_start() {
    if (engine::Object* hub = engine::world().find("GameManager")) gameManagerScript = hub->get_component<GameManagerScript>();
    if (engine::Object* canvas = engine::world().find("CoreCanvas"))
        coreBoardScript = canvas->get_component_in_children<CoreBoard>(true);
    if (!pileRenderer) pileRenderer = object().get_component_in_children<engine::SpriteRenderer>(true);
    // The counter names the ref that the next draw looks at first; the card drawn last is
    // cardRefWithdrawn - 1.
    cardRefWithdrawn = gameManagerScript ? gameManagerScript->tNCCI : kFirstPileRef;
    // Despite its name the list holds one element: the -1 that marks a pile tap among the saved
    // selected cards.
    emptyList = {-1};
}

// A ref outside 0 to 51 gives null, so InPlay can be asked about a neighbour such as
// cardRefWithdrawn - 1. For a valid ref the hub is read directly, so on_start must have found it.
CardManagerScript* PileManagerScript::Card(int ref) const {
    return ref >= 0 && ref < 52 ? gameManagerScript->cardRefScripts[static_cast<std::size_t>(ref)] : nullptr;
}

// cardPileGridX is 0 in the stock, 1 in the fan and -1 once the card is out of the pile. Refs
// below 28 give false even when their script exists.
bool PileManagerScript::InPlay(int ref) const {
    const CardManagerScript* c = Card(ref);
    return ref >= kFirstPileRef && c && c->cardPileGridX != -1;
}

engine::Vec3 PileManagerScript::StockPosition() const {
    const GameManagerScript& hub = *gameManagerScript;
    return {hub.spaceBetweenHPandScreenBorderLeft + hub.leftHandedDeltaPile * hub.cardInterspaceX, 0, 0};
}

// A missing renderer or picture also gives 0. SetPileSprite(int) ignores 0, so setting that index
// leaves the current picture as it is.
int PileManagerScript::PileSpriteIndex() const {
    const engine::SpriteRef shown = pileRenderer ? pileRenderer->sprite : nullptr;
    if (!shown) return 0;
    if (shown == pileIsReallyOutSprite) return 3;
    if (shown == pileIsOutSprite) return 2;
    if (shown == pileIsNotOutSprite) return 1;
    return 0;
}

void PileManagerScript::SetPileSprite(int index) {
    if (index == 1) SetPileSprite(pileIsNotOutSprite);
    else if (index == 2) SetPileSprite(pileIsOutSprite);
    else if (index == 3) SetPileSprite(pileIsReallyOutSprite);
}

void PileManagerScript::SetPileSprite(const engine::SpriteRef& sprite) {
    if (pileRenderer) pileRenderer->sprite = sprite;
}

// A tap draws up to tNW cards, turns the fan back, or, with no pile card in play, draws nothing.
// pileIsOut steers this: drawing the last card or turning back raises it, which stops the draw
// loop, and the next tap that finds cards lowers it. Turning back therefore uses up a whole tap,
// and drawing starts again with the following one.
void PileManagerScript::ToDoOnMouseDown(bool withSound) {
    GameManagerScript& hub = *gameManagerScript;
    hub.playerIsClickingOnAShakingCardorPile = pileIsShaking;
    hub.timerShoWHintAutomatically = 0;
    hub.ClickOnCloseButtonTutorial();
    hub.playerHasClosedTheTutorialBoxAndClickedSinceHeDid = true;
    numberOfCardsDrawnThisTime = 0;

    // The hub's flag is refreshed before it is read. cardsInPlay keeps the answer, so that the
    // move count and filler records at the end of the tap go with the snapshot taken here.
    hub.CheckIfThereIsAnyCardLeftInThePile();
    const bool cardsInPlay = hub.thereAreStillCardsInThePile;
    if (cardsInPlay) {
        // The snapshot comes before any pile change: it keeps the out flag, which the next line
        // lowers.
        SaveForCancel();
        hub.pileIsOut = false;
    } else {
        SetPileSprite(pileIsReallyOutSprite);
        hub.thereIsAVisibleCardNextToThePile = false;
        hub.pileIsOut = true;
    }
    CheckWhichCardRefIsTheLastOneStillInThePile();

    // Every pile card in play has been drawn: turn the fan back into the stock.
    if (cardRefWithdrawn >= cardRefInTheLastPositionOfThePile + 1) {
        SetPileSprite(pileIsNotOutSprite);
        for (int ref = kFirstPileRef; ref <= kLastPileRef; ++ref) {
            if (!InPlay(ref)) continue;
            Card(ref)->cardPileGridPosition = 0;
            hub.cardRef[ref]->transform.set_position(StockPosition());
        }
        hub.pileIsOut = true;
        hub.thereIsAVisibleCardNextToThePile = false;
        // With tNCCI at 28 the counter restarts at 27. The next tap steps over 27 without drawing,
        // since it is below the pile range, and then reaches 28.
        cardRefWithdrawn = hub.tNCCI - 1;
    }
    // Moves the cards back to the stock row in the slot they had in the fan, so the next pass
    // keeps the same order: ref 30 goes to row 0, slot 2, and slot 2 of row 1 is emptied.
    if (hub.pileIsOut) {
        for (int ref = kFirstPileRef; ref <= kLastPileRef; ++ref) {
            if (!InPlay(ref)) continue;
            CardManagerScript* c = Card(ref);
            c->cardPileGridX = 0;
            c->cardPileGridZ = ref - kFirstPileRef;
            hub.cardsPileGrid.set(0, ref - kFirstPileRef, c->cardValue, ref);
            hub.cardsPileGrid.clear(1, ref - kFirstPileRef);
            c->cardClickable = true;
        }
    }

    // pileIsOut can end the draw before tNW is reached: with tNW at 3 and only 50 and 51 left,
    // drawing 51 raises the flag and the tap stops at two cards.
    while (numberOfCardsDrawnThisTime < hub.tNW && !hub.pileIsOut) {
        aCardHasBeenWithdrawn = firstCardHasBeenTranslated = secondCardHasBeenTranslated = false;
        // Walks past refs that have left the pile until one card is drawn. With 30 and 31 gone and
        // the counter at 30, it draws 32 and leaves the counter at 33.
        while (hub.thereAreStillCardsInThePile) {
            if (cardRefWithdrawn > kLastPileRef) break;
            CheckWhichCardRefIsTheLastOneStillInThePile();
            if (cardRefWithdrawn == cardRefInTheLastPositionOfThePile) {
                // The last stock card: the next tap turns the fan back.
                SetPileSprite(pileIsOutSprite);
                hub.thereIsAVisibleCardNextToThePile = true;
                aCardHasBeenWithdrawn = true;
                hub.pileIsOut = true;
                hub.RunSilentLossTest();
            }
            if (cardRefWithdrawn >= kFirstPileRef && cardRefWithdrawn <= kLastPileRef && InPlay(cardRefWithdrawn))
                DrawCard(cardRefWithdrawn);
            ++cardRefWithdrawn;
            if (aCardHasBeenWithdrawn) break;
        }
        if (withSound) hub.PlaySound(hub.pileSound, hub.basicSoundVolume);
        // Runs before the grid update below, so the drawn card is still in the stock row; the list
        // puts it first and skips it there.
        IdentifyCurrentPileDetails();
        const int r = cardRefWithdrawn - 1;
        if (InPlay(r) && cardRefWithdrawn > kFirstPileRef && cardRefWithdrawn <= kLastPileRef + 1) {
            CardManagerScript* c = Card(r);
            c->cardPileGridX = 1;
            c->cardPileGridZ = r - kFirstPileRef;
            hub.cardsPileGrid.clear(0, r - kFirstPileRef);
            hub.cardsPileGrid.set(1, r - kFirstPileRef, c->cardValue, r);
        }
        ++numberOfCardsDrawnThisTime;
    }

    // Holds when this tap drew the last card in play: with 49 as the last ref, the counter ends at
    // 50.
    if (cardRefWithdrawn == cardRefInTheLastPositionOfThePile + 1 && cardsInPlay)
        hub.IncreaseNumberOfTimeDeckWasDrawnFully();
    if (cardsInPlay) {
        hub.IncreaseNumberOfMoves();
        hub.UpdateMovesTextUI();
        // Must precede the increment: the fillers go in at the move number under which
        // SaveForCancel stored the snapshot.
        AddOneRankToAllOtherCancelListsOfCardManager();
        ++hub.cardMoveNumber;
    }
    hub.CalculateScoreAndScoreDelta();
    hub.UpdateScoreDeltaTextUI(false, 0);
}

// Searches down from 51 for the highest ref in play: with 51 and 50 gone the result is 49. With no
// card left it stays 51.
void PileManagerScript::CheckWhichCardRefIsTheLastOneStillInThePile() {
    cardRefInTheLastPositionOfThePile = kLastPileRef;
    if (!gameManagerScript->thereAreStillCardsInThePile) return;
    while (cardRefInTheLastPositionOfThePile > kFirstPileRef && !InPlay(cardRefInTheLastPositionOfThePile))
        --cardRefInTheLastPositionOfThePile;
}

void PileManagerScript::DrawCard(int ref) {
    GameManagerScript& hub = *gameManagerScript;
    CardManagerScript* drawn = Card(ref);
    const float drawnX = hub.pileInterspaceX + hub.leftHandedDeltaCards * hub.cardInterspaceX;
    // Ref 28 lies at z 0 and ref 33 at z -5, so no two drawn cards share a depth.
    hub.cardRef[ref]->transform.set_position({drawnX, 0, -static_cast<float>(ref - kFirstPileRef)});
    // The place is 0 in the stock, so a draw makes it 1; later draws raise it to 2 and then 3
    // through shift.
    ++drawn->cardPileGridPosition;
    drawn->cardClickable = true;

    // The two drawn cards below it move one place back, the rest stay at the third place.
    auto shift = [&](int r) {
        engine::Vec3 p = hub.cardRef[r]->transform.position();
        p.x -= hub.miniCardInterspaceX;
        hub.cardRef[r]->transform.set_position(p);
        ++Card(r)->cardPileGridPosition;
        Card(r)->cardClickable = false;
    };
    // Shifts the nearest card still in play below `above`; gives its ref, or -1 when there is none.
    auto shiftNearestBelow = [&](int above, bool& translated) {
        for (int r = above - 1; r >= kFirstPileRef; --r)
            if (InPlay(r)) {
                shift(r);
                translated = true;
                return r;
            }
        return -1;
    };
    incrementalOne = incrementalTwo = -1;
    // Drawing 33 with 32 and 31 gone shifts 30, then the nearest card below 30. The second search
    // starts from the first result; starting from ref again would move the same card twice.
    if (ref > kFirstPileRef) incrementalOne = shiftNearestBelow(ref, firstCardHasBeenTranslated);
    if (ref > kFirstPileRef + 1 && incrementalOne != -1)
        incrementalTwo = shiftNearestBelow(incrementalOne, secondCardHasBeenTranslated);
    aCardHasBeenWithdrawn = true;
    hub.thereIsAVisibleCardNextToThePile = true;
}

void PileManagerScript::IdentifyCurrentPileDetails() {
    GameManagerScript& hub = *gameManagerScript;
    auto& list = hub.currentPileDetails;
    list.clear();
    int first = -1;
    if (cardRefWithdrawn < kFirstPileRef) {
        hub.thereIsAVisibleCardNextToThePile = false;
    } else if (const CardManagerScript* c = Card(cardRefWithdrawn - 1); c && InPlay(cardRefWithdrawn - 1)) {
        first = cardRefWithdrawn - 1;
        list.emplace_back(c->cardValue, first);
    }
    for (int row = 0; row < 2; ++row)
        for (int slot = 0; slot < hub.cardsPileGrid.rows(); ++slot) {
            const int ref = hub.cardsPileGrid.ref(row, slot);
            if (ref == -1 || ref == first) continue;
            list.emplace_back(hub.cardsPileGrid.value(row, slot), ref);
        }
}

void PileManagerScript::SaveForCancel() {
    GameManagerScript& hub = *gameManagerScript;
    // Clamping keeps the insert position inside the list: move number 5 with three records appends
    // at 3, where an iterator past end() would be undefined. Records from that position on move up
    // by one.
    const auto at = static_cast<std::ptrdiff_t>(
        std::clamp(hub.cardMoveNumber, 0, static_cast<int>(hub.pileSaveDetails.size())));
    hub.pileSaveDetails.insert(hub.pileSaveDetails.begin() + at,
                               hub.TakePileSnapshot(hub.numberOfTimeDeckWasDrawnFully, cardRefWithdrawn));
    const auto atHand = static_cast<std::ptrdiff_t>(
        std::clamp(hub.cardMoveNumber, 0, static_cast<int>(hub.savedRightHanded.size())));
    hub.savedRightHanded.insert(hub.savedRightHanded.begin() + atHand, CoreStaticData::isRightHanded);
}

// A pile tap moves no card between columns or foundations, yet the card-move lists share their
// step numbers with pileSaveDetails. Each gets a filler here, placed by its own length, so that
// the numbers stay aligned.
void PileManagerScript::AddOneRankToAllOtherCancelListsOfCardManager() {
    GameManagerScript& hub = *gameManagerScript;
    auto at = [&hub](const auto& list) {
        return static_cast<std::ptrdiff_t>(std::clamp(hub.cardMoveNumber, 0, static_cast<int>(list.size())));
    };
    hub.cancelCardDiscovered.insert(hub.cancelCardDiscovered.begin() + at(hub.cancelCardDiscovered), -1);
    hub.cancelCardIsDraggedFromPile.insert(hub.cancelCardIsDraggedFromPile.begin() + at(hub.cancelCardIsDraggedFromPile),
                                           false);
    hub.savedSelectedCardList.insert(hub.savedSelectedCardList.begin() + at(hub.savedSelectedCardList),
                                     SavedSelectedCardList(emptyList));
    hub.gridValuesDetails.insert(hub.gridValuesDetails.begin() + at(hub.gridValuesDetails),
                                 GridValuesDetails(-1, -1, -1, -1, -1, -1));
    std::array<int, 15> none{};
    none.fill(-1);
    hub.numberAndScoreDetails.insert(hub.numberAndScoreDetails.begin() + at(hub.numberAndScoreDetails),
                                     NumberAndScoreDetails(none));
}
