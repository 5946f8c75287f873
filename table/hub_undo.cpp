// Undo: every card move and every pile tap that found cards is one step, without limit.
// A step's entries sit at the same index of the seven lists; undo only lowers cardMoveNumber.
#include <algorithm>
#include <cmath>

#include "localization/language_script.h"
#include "table/card_manager_script.h"
#include "table/core_static_data.h"
#include "table/game_manager_script.h"
#include "table/pile_manager_script.h"

PileSaveDetails GameManagerScript::TakePileSnapshot(int numberOfTimeDeckWasDrawnFullyToSave,
                                                    int cardRefToWithdrawnToSave) const {
    std::vector<int> refs;
    refs.reserve(currentPileDetails.size());
    for (const CurrentPileDetails& d : currentPileDetails) refs.push_back(d.CurrentPileDetailsRef);
    PileSaveDetails::PileCardValues cards(PileSaveDetails::kPileCards, {0, -1, -1, 0, 0});
    for (int i = 0; i < PileSaveDetails::kPileCards; ++i) {
        const CardManagerScript* c = CardAt(tNCCI + i);
        if (!c) continue;
        const int depth = static_cast<int>(std::lround(c->object().transform.position().z));
        cards[i] = {c->cardClickable ? 1 : 0, c->cardPileGridX, c->cardPileGridZ, depth, c->cardPileGridPosition};
    }
    return PileSaveDetails(pileIsOut, thereIsAVisibleCardNextToThePile,
                           pileManagerScript ? pileManagerScript->PileSpriteIndex() : 0,
                           numberOfTimeDeckWasDrawnFullyToSave, cardRefToWithdrawnToSave, std::move(refs), cardsPileGrid,
                           std::move(cards));
}

void GameManagerScript::AddOneRankToSaveDetailsPile() {
    const auto at = static_cast<std::ptrdiff_t>(std::min<std::size_t>(cardMoveNumber, pileSaveDetails.size()));
    pileSaveDetails.insert(pileSaveDetails.begin() + at, TakePileSnapshot(-1, -1));
}

bool GameManagerScript::UndoStepIsReadable(int k) const {
    const auto size = [](const auto& list) { return static_cast<int>(list.size()); };
    return k >= 0 && k < size(cancelCardDiscovered) && k < size(cancelCardIsDraggedFromPile) &&
           k < size(savedRightHanded) && k < size(gridValuesDetails) && k < size(numberAndScoreDetails) &&
           k < size(pileSaveDetails) && k < size(savedSelectedCardList) &&
           !savedSelectedCardList[k].savedSelectedCardListDetails.empty();
}

void GameManagerScript::ClickOnCancelBtn() {
    if (cardMoveNumber == 0) {
        tutorialIsShown = false;
        playerHasClosedTheTutorialBoxAndClickedSinceHeDid = true;
        anImportantMessageIsBeingShown = true;
        OpenTutorialBox();
        if (lgScript) start_routine(AnimateTutorialText(lgScript->NoMoveToCancel(), false, ""));
        return;
    }
    if (anAnimationIsRunning || playerHasWon) return;
    // A step whose entries were never all recorded cannot be restored; leave the table as it is.
    if (!UndoStepIsReadable(cardMoveNumber - 1)) return;
    if (tutorialTextUI) tutorialTextUI->text.clear();
    playerHasLost = false;  // the game goes on; a later loss runs the loss sequence again
    ++numberOfCancel;
    const int k = --cardMoveNumber;

    if (savedRightHanded[k] != CoreStaticData::isRightHanded) ReplaceCardIfRightHandedOptionChange();
    if (savedSelectedCardList[k].savedSelectedCardListDetails.front() == -1) {
        RestoreValuesAfterThePlayerClickedOnThePile();
        RestoreSavePileDetails();
    } else {
        HideCardThatWasDiscoverd();
        ReplaceCardsInThePileAfterACardWasDragged();
        RestoreGridValuesInGridAndCardAndPutBackCardAccordingToRestoredGridValues();
        DecreaseNumbers();
        UpdateCurrentHPTopDetails();
        UpdateCurrentVPDetails();
        UpdateCurrentVPTopDetails();
        start_routine(CalculateNewInterspaceAndReplaceCardAccordingToNewCardInterspaceInAVP());
        RestoreValuesAfterThePlayerClickedOnThePile();
    }
    timerShoWHintAutomatically = 0;
    numberOfCardsPutOnHPSuccessively = 0;
    scoreMultiplier = 1;
    CalculateScoreAndScoreDelta();
    UpdateScoreTextUI();
    UpdateScoreDeltaTextUI(false, 0);
    if (savedRightHanded[k] != CoreStaticData::isRightHanded) ReplaceCardIfRightHandedOptionChange();
}

void GameManagerScript::HideCardThatWasDiscoverd() {
    CardManagerScript* c = CardAt(cancelCardDiscovered[cardMoveNumber]);
    if (!c) return;
    c->cardClickable = false;
    c->cardVisible = false;
    c->ShowBack();
}

void GameManagerScript::RebuildPileListFromSavedRefs(const PileSaveDetails& saved) {
    currentPileDetails.clear();
    for (int ref : saved.savedCurrentPileDetailsRef)
        if (const CardManagerScript* c = CardAt(ref)) currentPileDetails.emplace_back(c->cardValue, ref);
}

void GameManagerScript::ReplaceCardsInThePileAfterACardWasDragged() {
    const int k = cardMoveNumber;
    if (!cancelCardIsDraggedFromPile[k]) return;
    const auto shiftLeft = [this](CardManagerScript* c) {
        if (!c || c->cardPileGridX != 1) return;
        engine::Vec3 p = c->object().transform.position();
        p.x -= miniCardInterspaceX;
        c->object().transform.set_position(p);
    };
    if (!currentPileDetails.empty()) {
        CardManagerScript* first = CardAt(currentPileDetails.front().CurrentPileDetailsRef);
        if (first) first->cardClickable = false;
        shiftLeft(first);
    }
    if (currentPileDetails.size() > 1) shiftLeft(CardAt(currentPileDetails.back().CurrentPileDetailsRef));
    const PileSaveDetails& saved = pileSaveDetails[k];
    RebuildPileListFromSavedRefs(saved);
    pileIsOut = saved.savedPileIsOut;
    thereIsAVisibleCardNextToThePile = saved.savedThereIsAVisibleCardNextToThePile;
    if (pileManagerScript && saved.savedPileSprite != 0) pileManagerScript->SetPileSprite(saved.savedPileSprite);
}

void GameManagerScript::RestoreGridValuesInGridAndCardAndPutBackCardAccordingToRestoredGridValues() {
    const int k = cardMoveNumber;
    const GridValuesDetails& was = gridValuesDetails[k];
    const bool jump = savedRightHanded[k] != CoreStaticData::isRightHanded;
    const std::vector<int>& moved = savedSelectedCardList[k].savedSelectedCardListDetails;
    for (std::size_t i = 0; i < moved.size(); ++i) {
        CardManagerScript* c = CardAt(moved[i]);
        if (!c) continue;
        const int row = was.savedCardVPGridY + static_cast<int>(i);
        if (c->cardVPGridX != -1) cardsVPGrid.clear(c->cardVPGridX, c->cardVPGridY);
        if (c->cardHPGridX != -1) cardsHPGrid.clear(c->cardHPGridX, c->cardHPGridZ);
        if (c->cardPileGridX != -1) cardsPileGrid.clear(c->cardPileGridX, c->cardPileGridZ);
        c->cardVPGridX = was.savedCardVPGridX;
        c->cardVPGridY = was.savedCardVPGridX != -1 ? row : was.savedCardVPGridY;
        c->cardHPGridX = was.savedCardHPGridX;
        c->cardHPGridZ = was.savedCardHPGridZ;
        c->cardPileGridX = was.savedCardPileGridX;
        c->cardPileGridZ = was.savedCardPileGridZ;
        if (was.savedCardVPGridX != -1) cardsVPGrid.set(was.savedCardVPGridX, row, c->cardValue, c->cardRef);
        if (was.savedCardHPGridX != -1)
            cardsHPGrid.set(was.savedCardHPGridX, was.savedCardHPGridZ, c->cardValue, c->cardRef);
        if (was.savedCardPileGridX != -1)
            cardsPileGrid.set(was.savedCardPileGridX, was.savedCardPileGridZ, c->cardValue, c->cardRef);
        CalculateAdjustedCardInterspaceY();

        engine::Object* o = cardRef[c->cardRef];
        engine::Vec3 target;
        bool isEnd = true;
        int rank = 1;
        if (was.savedCardVPGridX != -1) {
            const int col = was.savedCardVPGridX;
            const int h = col < static_cast<int>(numberOfHiddenCardInVP.size()) ? numberOfHiddenCardInVP[col] : 0;
            const float step = col < static_cast<int>(adjustedCardInterspaceY.size()) ? adjustedCardInterspaceY[col]
                                                                                       : cardInterspace;
            target = {spaceBetweenHPandScreenBorderLeft + cardInterspaceX * static_cast<float>(col),
                      step * static_cast<float>(h - row) - spaceBetweenVPandHP - hiddenCardInterspace * static_cast<float>(h),
                      static_cast<float>(-row)};
            isEnd = false;
            rank = static_cast<int>(i) + 1;
        } else if (was.savedCardHPGridX != -1) {
            target = {spaceBetweenHPandScreenBorderLeft +
                          (leftHandedDelta + static_cast<float>(was.savedCardHPGridX)) * cardInterspaceX,
                      0, static_cast<float>(-was.savedCardHPGridZ)};
        } else if (was.savedCardPileGridX != -1) {
            target = {pileInterspaceX + leftHandedDeltaCards * cardInterspaceX, 0,
                      static_cast<float>(-was.savedCardPileGridZ)};
        } else {
            continue;
        }
        if (jump) o->transform.set_position(target);
        else start_routine(MoveInput(o, target.x, target.y, target.z, moveCurve, isEnd, rank, false));
    }
}

void GameManagerScript::DecreaseNumbers() {
    const NumberAndScoreDetails& n = numberAndScoreDetails[cardMoveNumber];
    numberOfOrdinaryCardsDiscovered = n.savedNumberOfOrdinaryCardsDiscovered;
    numberOfMagicCardsDiscovered = n.savedNumberOfMagicCardsDiscovered;
    numberOfOrdinaryCardsPutFromPiletoHP = n.savedNumberOfOrdinaryCardsPutFromPileToHP;
    numberOfMagicCardsPutFromPiletoHP = n.savedNumberOfMagicCardsPutFromPileToHP;
    numberOfOrdinaryCardsPutFromVPtoHP = n.savedNumberOfOrdinaryCardsPutFromVPtoHP;
    numberOfMagicCardsPutFromVPtoHP = n.savedNumberOfMagicCardsPutFromVPtoHP;
    numberOfOrdinaryCardsPutFromPileToVP = n.savedNumberOfOrdinaryCardsPutFromPileToVP;
    numberOfMagicCardsPutFromPileToVP = n.savedNumberOfMagicCardsPutFromPileToVP;
    numberOfOrdinaryCardsPutFromHPToVP = n.savedNumberOfOrdinaryCardsPutFromHPToVP;
    numberOfMagicCardsPutFromHPToVP = n.savedNumberOfMagicCardsPutFromHPToVP;
    scoreToWithdrawnAsCardsHaveBeenDraggedFromHP = n.savedScoreToWithdrawnAsCardsHaveBeenDraggedFromHP;
    if (CardManagerScript* first = CardAt(savedSelectedCardList[cardMoveNumber].savedSelectedCardListDetails.front())) {
        first->pointsWonWithThatCard = n.savedPointsWonWithThatCard1;
        first->pointsWonWithThatCard = n.savedPointsWonWithThatCard2;
    }
}

void GameManagerScript::RestoreValuesAfterThePlayerClickedOnThePile() {
    const PileSaveDetails& saved = pileSaveDetails[cardMoveNumber];
    // Refs come from the snapshot, values from the cards: the magic hand may have exchanged
    // values since, and the grid must hold what each card really is.
    cardsPileGrid = saved.savedPileGridDetails;
    for (int x = 0; x < cardsPileGrid.columns(); ++x)
        for (int z = 0; z < cardsPileGrid.rows(); ++z)
            if (const CardManagerScript* c = CardAt(cardsPileGrid.ref(x, z))) cardsPileGrid.set(x, z, c->cardValue, c->cardRef);

    const float stockX = spaceBetweenHPandScreenBorderLeft + leftHandedDeltaPile * cardInterspaceX;
    for (int i = 0; i < PileSaveDetails::kPileCards && i < static_cast<int>(saved.valuesOfPileCards.size()); ++i) {
        CardManagerScript* c = CardAt(tNCCI + i);
        if (!c) continue;
        const auto& v = saved.valuesOfPileCards[i];
        c->cardClickable = v[0] != 0;
        c->cardPileGridX = v[1];
        c->cardPileGridZ = v[2];
        c->cardPileGridPosition = v[4];
        const float depth = static_cast<float>(v[3]);
        if (c->cardPileGridX == 0) {
            c->object().transform.set_position({stockX, 0, depth});
        } else if (c->cardPileGridX == 1 && c->cardPileGridPosition >= 1 && c->cardPileGridPosition <= 3) {
            const float x = pileInterspaceX - static_cast<float>(c->cardPileGridPosition - 1) * miniCardInterspaceX +
                            leftHandedDeltaCards * cardInterspaceX;
            c->object().transform.set_position({x, 0, depth});
        }
    }
    RebuildPileListFromSavedRefs(saved);
}

void GameManagerScript::RestoreSavePileDetails() {
    const PileSaveDetails& saved = pileSaveDetails[cardMoveNumber];
    pileIsOut = saved.savedPileIsOut;
    thereIsAVisibleCardNextToThePile = saved.savedThereIsAVisibleCardNextToThePile;
    if (pileManagerScript) {
        if (saved.savedPileSprite != 0) pileManagerScript->SetPileSprite(saved.savedPileSprite);
        pileManagerScript->cardRefWithdrawn = saved.savedCardRefToWithdrawn;
    }
    numberOfTimeDeckWasDrawnFully = saved.savedNumberOfTimeDeckWasDrawnFully;
}
