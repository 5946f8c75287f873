// The hint engine: six searches in a fixed order, the first find shown; with no useful move
// and the pile empty or used up, the game is lost. Also the automatic hint after 20 s.
#include <algorithm>

#include "engine/platform/time.h"
#include "klondike/card.h"
#include "localization/language_script.h"
#include "table/card_manager_script.h"
#include "table/core_static_data.h"
#include "table/game_manager_script.h"
#include "table/pile_manager_script.h"

namespace {
constexpr int kNoCard = -20;
constexpr float kSecondsBeforeAnAutomaticHint = 20;

// The pile cards that draws can bring to the visible place: every one with one card drawn.
std::vector<int> PileCardsWithinReach(GameManagerScript& hub) {
    std::vector<int> refs;
    if (hub.tNW == 1) {
        for (const CurrentPileDetails& d : hub.currentPileDetails) refs.push_back(d.CurrentPileDetailsRef);
        return refs;
    }
    if (hub.thereIsAVisibleCardNextToThePile && !hub.currentPileDetails.empty())
        refs.push_back(hub.currentPileDetails.front().CurrentPileDetailsRef);
    hub.UpdateCurrentPileDetailsWithThreeCardsToWithdraw();
    refs.insert(refs.end(), hub.currentPileDetailsWithThreeCardsToWithdraw.begin(),
                hub.currentPileDetailsWithThreeCardsToWithdraw.end());
    return refs;
}
}  // namespace

CardManagerScript* GameManagerScript::CardAt(int ref) const {
    return ref >= 0 && ref < static_cast<int>(cardRefScripts.size()) ? cardRefScripts[ref] : nullptr;
}

void GameManagerScript::ClickOnHelpButton() {
    if (shakeInputAnimationIsRunning) return;
    playerHasStartedPlaying = true;
    timerShoWHintAutomatically = 0;
    ToDoOnHelpButton(false);
}

void GameManagerScript::RunSilentLossTest() {
    checkForLostThroughToDoOnHelpButtonIsBeingRun = true;
    ToDoOnHelpButton(false);
    checkForLostThroughToDoOnHelpButtonIsBeingRun = false;
}

void GameManagerScript::CheckIfThereIsAnyCardLeftInThePile() {
    thereAreStillCardsInThePile = std::any_of(cardRefScripts.begin(), cardRefScripts.end(),
                                              [](const CardManagerScript* c) { return c && c->cardPileGridX != -1; });
}

void GameManagerScript::ToDoOnHelpButton(bool hintIsShownAutomatically) {
    if (playerHasWon || playerHasLost) return;
    UpdateCurrentHPTopDetails();
    UpdateCurrentVPDetails();
    UpdateCurrentVPTopDetails();
    UpdateCurrentVisibleFirstCardsRef();
    UpdateCurrentHPCardsRef();
    UpdateHPCardRefWhereVPCardCanBePutIfHPCardAreConsideredAsVPCard();

    matchIsFound = false;
    CheckIfAVPCardCanBePutOnAnHPCardThatWouldBePutBackOnAVP();
    if (!matchIsFound) CheckForAMatchBetweenVisibleVPCardsAndVPTopCards();
    if (!matchIsFound) CheckForAMatchBetweenTopVPcardsAndHPcards();
    if (!matchIsFound) CheckForAMatchBetweenTopCardOfPileAndOtherTopHPandVPCards();
    if (!matchIsFound) {
        if (tNW == 1) CheckForAMatchBetweenPileCardsAndVPandHPCards();
        else CheckForAMatchBetweenPileCardsAndVPandHPCardsWithThreeCardsWithdrawn();
    }
    if (!matchIsFound) CheckIfPileIsOutOrNotAndShowLostPopUpOrShakeAccordingly();

    if (checkForLostThroughToDoOnHelpButtonIsBeingRun) return;
    CalculateScoreAndScoreDelta();
    UpdateScoreDeltaTextUI(false, 0);
    if (!hintIsShownAutomatically) PlaySound(hintSound, 0.1f);
}

// ---- Working lists ----

void GameManagerScript::UpdateCurrentVisibleFirstCardsRef() {
    currentVisibleFirstCardsRef.clear();
    for (int c = 0; c < cardsVPGrid.columns(); ++c)
        for (int r = 0; r < cardsVPGrid.rows() && cardsVPGrid.ref(c, r) != -1; ++r) {
            const CardManagerScript* card = CardAt(cardsVPGrid.ref(c, r));
            if (card && card->cardVisible) {
                currentVisibleFirstCardsRef.push_back(card->cardRef);
                break;
            }
        }
}

void GameManagerScript::UpdateCurrentHPCardsRef() {
    currentHPCardsRef.clear();
    for (const CardManagerScript* c : cardRefScripts)
        if (c && c->cardHPGridX != -1) currentHPCardsRef.push_back(c->cardRef);
}

void GameManagerScript::UpdateHPCardRefWhereVPCardCanBePutIfHPCardAreConsideredAsVPCard() {
    std::vector<int>& candidates = HPCardRefWhereVPCardCanBePutIfHPCardAreConsideredAsVPCard;
    candidates.clear();
    // Every foundation card on which the card could lie in a column.
    auto addFoundationCardsFor = [&](int c) {
        for (int f : currentHPCardsRef) {
            CheckIfTheFirstCardIsOneRankHigherThanSecondCard(f, c);
            CheckIfTwoCardsHaveTheSameColor(f, c);
            if (theFirstCardIsOneRankHigherThanSecondCard && !theTwoCardsHaveTheSameColor) candidates.push_back(f);
        }
    };
    for (int c : currentVisibleFirstCardsRef) {
        CheckIfTheCardIsOnTopOfAnVP(c);
        CheckIfTheTestedCardCanBePutOnATopHP(c);
        if (theVPCardIsOnTopOfAnVP && cardCanBePutOnATopHP) continue;
        if (klondike::is_king(CardAt(c)->cardValue)) continue;
        addFoundationCardsFor(c);
    }
    // With the pile empty or used up, a loss must not be declared while a foundation card could
    // still come down for a card that then moves on and changes the game: a pile card that draws
    // can bring up, or a face-up column card lying on a face-up card that could then go home.
    if (!currentPileDetails.empty() && !pileIsOut) return;
    for (int p : PileCardsWithinReach(*this))
        if (const CardManagerScript* c = CardAt(p); c && !klondike::is_king(c->cardValue)) addFoundationCardsFor(p);
    for (const CurrentVPDetails& d : currentVPDetails) {
        const int x = d.CurrentVPDetailsRef;
        const int under = ReturnTheCardAboveCardTestedInAnVP(x);
        const CardManagerScript* u = CardAt(under);
        if (!u || !u->cardVisible || klondike::is_king(CardAt(x)->cardValue)) continue;
        CheckIfTheTestedCardCanBePutOnATopHP(under);
        if (cardCanBePutOnATopHP) addFoundationCardsFor(x);
    }
}


void GameManagerScript::UpdateCardsThatAreBelowTheGivenCardIncludingTheGivenCard(int givenCardRef) {
    cardsThatAreBelowTheGivenCardIncludingTheGivenCard.clear();
    const CardManagerScript* given = CardAt(givenCardRef);
    if (!given || given->cardVPGridX == -1) return;
    for (int r = given->cardVPGridY; r < cardsVPGrid.rows(); ++r) {
        const int ref = cardsVPGrid.ref(given->cardVPGridX, r);
        if (ref == -1) break;
        cardsThatAreBelowTheGivenCardIncludingTheGivenCard.push_back(ref);
    }
}

void GameManagerScript::UpdateCurrentPileDetailsWithThreeCardsToWithdraw() {
    currentPileDetailsWithThreeCardsToWithdraw.clear();
    std::vector<int> pile;
    for (const CurrentPileDetails& d : currentPileDetails) pile.push_back(d.CurrentPileDetailsRef);
    const int first = pile.empty() ? 0 : pile[0];
    // The cards that further draws of three from the present stock bring up.
    for (std::size_t i = 0; i < pile.size(); ++i) {
        if (i % 3 == 0) {
            if (pile[i] >= first) currentPileDetailsWithThreeCardsToWithdraw.push_back(pile[i]);
        } else if (pile[i] < first) {
            if (pile[i - 1] >= first) currentPileDetailsWithThreeCardsToWithdraw.push_back(pile[i - 1]);
            break;
        }
    }
    // Those of a pass through the whole recycled pile.
    sortedCurrentPileDetails = pile;
    std::sort(sortedCurrentPileDetails.begin(), sortedCurrentPileDetails.end());
    for (std::size_t i = 2; i < sortedCurrentPileDetails.size(); i += 3)
        currentPileDetailsWithThreeCardsToWithdraw.push_back(sortedCurrentPileDetails[i]);
    if (!sortedCurrentPileDetails.empty())
        currentPileDetailsWithThreeCardsToWithdraw.push_back(sortedCurrentPileDetails.back());
}

// ---- Predicates ----

void GameManagerScript::CheckIfTwoCardsHaveTheSameRank(int refOfFirstCard, int refOfSecondCard) {
    const CardManagerScript* a = CardAt(refOfFirstCard);
    const CardManagerScript* b = CardAt(refOfSecondCard);
    theTwoCardsHaveTheSameRank = a && b && a->cardRank == b->cardRank;
}

void GameManagerScript::CheckIfTwoCardsHaveTheSameColor(int refOfFirstCard, int refOfSecondCard) {
    const CardManagerScript* a = CardAt(refOfFirstCard);
    const CardManagerScript* b = CardAt(refOfSecondCard);
    theTwoCardsHaveTheSameColor = a && b && a->cardColor == b->cardColor;
}

void GameManagerScript::CheckIfTwoCardsHaveTheSameSuit(int refOfFirstCard, int refOfSecondCard) {
    const CardManagerScript* a = CardAt(refOfFirstCard);
    const CardManagerScript* b = CardAt(refOfSecondCard);
    theTwoCardsHaveTheSameSuit = a && b && a->cardSuit == b->cardSuit;
}

void GameManagerScript::CheckIfTheFirstCardIsOneRankHigherThanSecondCard(int refOfFirstCard, int refOfSecondCard) {
    const CardManagerScript* a = CardAt(refOfFirstCard);
    const CardManagerScript* b = CardAt(refOfSecondCard);
    theFirstCardIsOneRankHigherThanSecondCard = a && b && a->cardRank == b->cardRank + 1;
}

void GameManagerScript::CheckIfTheCardIsOnTopOfAnHP(int cardRefToCheck) {
    const CardManagerScript* c = CardAt(cardRefToCheck);
    theHPCardIsOnTopOfAnHP =
        c && (c->cardHPGridZ == cardsHPGrid.rows() - 1 || cardsHPGrid.ref(c->cardHPGridX, c->cardHPGridZ + 1) == -1);
}

void GameManagerScript::CheckIfTheCardIsOnTopOfAnVP(int cardRefToCheck) {
    const CardManagerScript* c = CardAt(cardRefToCheck);
    theVPCardIsOnTopOfAnVP =
        c && (c->cardVPGridY == cardsVPGrid.rows() - 1 || cardsVPGrid.ref(c->cardVPGridX, c->cardVPGridY + 1) == -1);
}

int GameManagerScript::ReturnTheCardAboveCardTestedInAnHP(int cardRefToCheck) const {
    const CardManagerScript* c = CardAt(cardRefToCheck);
    if (!c || c->cardHPGridX == -1) return kNoCard;
    const int above = cardsHPGrid.ref(c->cardHPGridX, c->cardHPGridZ + 1);
    return above == -1 ? kNoCard : above;
}

int GameManagerScript::CheckIfTheTestedCardCanBePutOnATopHP(int cardRefToCheck) {
    cardCanBePutOnATopHP = false;
    const CardManagerScript* card = CardAt(cardRefToCheck);
    if (!card) return kNoCard;
    for (const CurrentHPTopDetails& top : currentHPTopDetails) {
        const CardManagerScript* t = CardAt(top.CurrentHPTopDetailsRef);
        const bool fits = t ? klondike::builds_on(card->cardValue, t->cardValue) : klondike::is_ace(card->cardValue);
        if (fits) {
            cardCanBePutOnATopHP = true;
            return t ? t->cardRef : -1;
        }
    }
    return kNoCard;
}

int GameManagerScript::CheckIfTheTestedCardCanBePutOnATopVP(int cardRefToCheck) {
    cardCanBePutOnATopVP = false;
    const CardManagerScript* card = CardAt(cardRefToCheck);
    if (!card) return kNoCard;
    for (const CurrentVPTopDetails& end : currentVPTopDetails) {
        const CardManagerScript* e = CardAt(end.CurrentVPTopDetailsRef);
        const bool fits = e ? klondike::fits_on(card->cardValue, e->cardValue) : klondike::is_king(card->cardValue);
        if (fits) {
            cardCanBePutOnATopVP = true;
            return e ? e->cardRef : -1;
        }
    }
    return kNoCard;
}

bool GameManagerScript::CardFitsATopHPOrVP(int cardRefToCheck) {
    CheckIfTheTestedCardCanBePutOnATopHP(cardRefToCheck);
    CheckIfTheTestedCardCanBePutOnATopVP(cardRefToCheck);
    return cardCanBePutOnATopHP || cardCanBePutOnATopVP;
}

int GameManagerScript::CheckIfTheTestedCardCanBePutOnAnHPCardThatWouldBeConsideredAsAVPCard(int cardRefToCheck) {
    cardCanBePutOnAnHPCardIfTheSecondHPCardIsConsideredAsAVPCard = false;
    const CardManagerScript* card = CardAt(cardRefToCheck);
    if (!card || klondike::is_king(card->cardValue)) return kNoCard;
    for (int f : currentHPCardsRef) {
        const CardManagerScript* h = CardAt(f);
        if (h && klondike::fits_on(card->cardValue, h->cardValue)) {
            cardCanBePutOnAnHPCardIfTheSecondHPCardIsConsideredAsAVPCard = true;
            return f;
        }
    }
    return kNoCard;
}

// ---- The six searches ----

// A foundation card that could come back down so that a column's face-up run can go onto it.
void GameManagerScript::CheckIfAVPCardCanBePutOnAnHPCardThatWouldBePutBackOnAVP() {
    for (int candidate : HPCardRefWhereVPCardCanBePutIfHPCardAreConsideredAsVPCard) {
        int tested = candidate;
        // Each step goes one rank up, so a walk is at most a suit long.
        for (int step = 0; step < klondike::kRanks && tested != kNoCard; ++step) {
            cardRefToTest = tested;
            CheckIfTheCardIsOnTopOfAnHP(tested);
            const bool top = theHPCardIsOnTopOfAnHP;
            CheckIfTheTestedCardCanBePutOnATopVP(tested);
            const bool fits = cardCanBePutOnATopVP;
            newCardRefToTest = CheckIfTheTestedCardCanBePutOnAnHPCardThatWouldBeConsideredAsAVPCard(tested);
            const bool next = cardCanBePutOnAnHPCardIfTheSecondHPCardIsConsideredAsAVPCard;
            if (!CardAt(tested)->cardClickable) break;
            if (top && fits) {
                ShowMatchOnCard(tested, false);
                return;
            }
            if (fits) tested = ReturnTheCardAboveCardTestedInAnHP(tested);  // that card must come down first
            else if (next) tested = newCardRefToTest;
            else break;
        }
    }
}

// A useful move of a face-up column card, with the cards on it, to another column.
void GameManagerScript::CheckForAMatchBetweenVisibleVPCardsAndVPTopCards() {
    for (const CurrentVPDetails& d : currentVPDetails) {
        const int x = d.CurrentVPDetailsRef;
        const int target = CheckIfTheTestedCardCanBePutOnATopVP(x);
        if (!cardCanBePutOnATopVP) continue;
        const int under = ReturnTheCardAboveCardTestedInAnVP(x);
        bool match = false;
        if (under == kNoCard) {
            // A card that starts its column is worth moving unless it is a king.
            match = !klondike::is_king(CardAt(x)->cardValue);
        } else if (!CardAt(under)->cardVisible || target == -1) {
            match = true;
        } else {
            CheckIfTwoCardsHaveTheSameRank(target, under);
            CheckIfTwoCardsHaveTheSameColor(target, under);
            if (!theTwoCardsHaveTheSameRank && !theTwoCardsHaveTheSameColor) {
                match = true;
            } else {
                CheckIfTheTestedCardCanBePutOnATopHP(under);
                const bool underGoesHome = cardCanBePutOnATopHP;
                CheckIfTheTestedCardCanBePutOnATopHP(target);
                match = underGoesHome && !cardCanBePutOnATopHP;
            }
        }
        if (match) {
            ShowMatchOnCard(x, true);
            return;
        }
    }
}

// A column end to a foundation.
void GameManagerScript::CheckForAMatchBetweenTopVPcardsAndHPcards() {
    for (const CurrentVPTopDetails& end : currentVPTopDetails) {
        if (end.CurrentVPTopDetailsRef == -1) continue;
        CheckIfTheTestedCardCanBePutOnATopHP(end.CurrentVPTopDetailsRef);
        if (cardCanBePutOnATopHP) {
            ShowMatchOnCard(end.CurrentVPTopDetailsRef, false);
            return;
        }
    }
}

// The visible drawn card to a foundation or a column.
void GameManagerScript::CheckForAMatchBetweenTopCardOfPileAndOtherTopHPandVPCards() {
    if (!thereIsAVisibleCardNextToThePile || currentPileDetails.empty()) return;
    const int p = currentPileDetails.front().CurrentPileDetailsRef;
    if (CardFitsATopHPOrVP(p)) ShowMatchOnCard(p, false);
}

// Draw one: the pile is recycled without limit, so every pile card counts.
void GameManagerScript::CheckForAMatchBetweenPileCardsAndVPandHPCards() {
    for (const CurrentPileDetails& d : currentPileDetails) {
        if (CardFitsATopHPOrVP(d.CurrentPileDetailsRef)) {
            ShowMatchOnPile();
            return;
        }
    }
}

// Draw three: only the cards that draws can bring to the visible place count.
void GameManagerScript::CheckForAMatchBetweenPileCardsAndVPandHPCardsWithThreeCardsWithdrawn() {
    UpdateCurrentPileDetailsWithThreeCardsToWithdraw();
    for (int ref : currentPileDetailsWithThreeCardsToWithdraw) {
        if (CardFitsATopHPOrVP(ref)) {
            ShowMatchOnPile();
            return;
        }
    }
}

// Nothing found: draw while the stock holds cards, else the game is lost.
void GameManagerScript::CheckIfPileIsOutOrNotAndShowLostPopUpOrShakeAccordingly() {
    matchIsFound = true;
    if (currentPileDetails.empty() || pileIsOut) {
        tutorialIsShown = false;
        playerHasClosedTheTutorialBoxAndClickedSinceHeDid = true;
        anImportantMessageIsBeingShown = true;
        OpenTutorialBox();
        if (lgScript) start_routine(AnimateTutorialText(lgScript->NoMoves(), false, ""));
        start_routine(DelayPlayerHasLost());
        return;
    }
    ShowMatchOnPile();
}

// ---- Showing a match ----

void GameManagerScript::CountHint() {
    matchIsFound = true;
    if (!playerHasWon && !playerHasLost) ++numberOfHelpGiven;
}

void GameManagerScript::ShowMatchOnCard(int ref, bool withTheCardsOnIt) {
    CountHint();
    if (checkForLostThroughToDoOnHelpButtonIsBeingRun) return;  // the silent test shows nothing
    ShowTutorialCardText(ref);
    if (withTheCardsOnIt) {
        UpdateCardsThatAreBelowTheGivenCardIncludingTheGivenCard(ref);
        for (int r : cardsThatAreBelowTheGivenCardIncludingTheGivenCard)
            start_routine(ShakeInput(&cardRef[r]->transform));
    } else {
        start_routine(ShakeInput(&cardRef[ref]->transform));
    }
}

void GameManagerScript::ShowMatchOnPile() {
    CountHint();
    if (checkForLostThroughToDoOnHelpButtonIsBeingRun) return;
    for (const CurrentPileDetails& d : currentPileDetails) {
        const CardManagerScript* c = CardAt(d.CurrentPileDetailsRef);
        if (c && c->cardPileGridX == 0) start_routine(ShakeInput(&cardRef[c->cardRef]->transform));
    }
    if (pileRef) start_routine(ShakeInput(&pileRef->transform));
    OpenTutorialBox();
    if (lgScript) start_routine(AnimateTutorialText(lgScript->ClickOnThePile(), false, ""));
}

void GameManagerScript::ShowTutorialCardText(int cardRefForTutorial) {
    if (!lgScript || !CardAt(cardRefForTutorial)) return;
    const std::string text = lgScript->ClickOnThe(TransformCardValueIntIntoAString(cardRef[cardRefForTutorial]));
    OpenTutorialBox();
    start_routine(AnimateTutorialText(text, false, ""));
}

// ---- The automatic hint ----

engine::Routine GameManagerScript::ShowAnHintAutomatically() {
    if (playerHasWon || playerHasLost) co_return;
    thereIsANewShowAHintAutomaticallyRoutineRunning = true;
    co_await engine::next_frame();
    thereIsANewShowAHintAutomaticallyRoutineRunning = false;
    for (;;) {
        if (makeCardsGoDirectlyHasBeenActivated) co_return;
        timerShoWHintAutomatically = 0;
        if (thereIsANewShowAHintAutomaticallyRoutineRunning) co_return;
        while (timerShoWHintAutomatically < kSecondsBeforeAnAutomaticHint) {
            if (thereIsANewShowAHintAutomaticallyRoutineRunning) co_return;
            if (!BoardIsPaused()) timerShoWHintAutomatically += static_cast<float>(engine::Time::delta());
            co_await engine::next_frame();
        }
        if (!anAnimationIsRunning && CoreStaticData::hasHint) ToDoOnHelpButton(true);
    }
}
