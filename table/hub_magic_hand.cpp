// The magic hand: for 200 coins the face-down column cards and every card still in the draw
// pile exchange their values at random, fly to the middle of the table and back, and the pile
// is tapped once. Faces, foundations and every card's place stay as they were.
#include <vector>

#include "engine/platform/random.h"
#include "engine/platform/time.h"
#include "localization/language_script.h"
#include "table/card_manager_script.h"
#include "table/game_manager_script.h"
#include "table/pile_manager_script.h"

namespace {
constexpr int kMagicHandPrice = 200;  // the balance must be above it
constexpr float kFlightSeconds = 0.3f;  // each way
}  // namespace

void GameManagerScript::ClickOnMagicHandButton() {
    if (magicHandState.running) return;  // paid already: a second press while the screen slides out buys nothing
    GetCoinsCount();
    if (coinsCount <= kMagicHandPrice) {
        OpenCoinsPopUp();
        ShowNotEnoughCoinsInCoinsPopUp();
        return;
    }
    // Nothing is charged for a reshuffle that could not exchange anything.
    UpdateNotVisibleCurrentVPDetails();
    if (notVisibleCurrentVPDetails.empty() || currentPileDetails.empty()) {
        OpenCoinsPopUp();
        UpdateCoinsPopUp(false, false, "", "", magicHandState.picture, lgScript ? lgScript->NothingToReshuffle() : "", 1,
                         -155);
        return;
    }
    magicHandState.running = true;
    timerShoWHintAutomatically = 0;
    ClickCloseButtonLoseScreen(false);
    GetAddSaveCoinsAndUpdateTextCoinTop(-kMagicHandPrice);
    start_routine(ToDoOnMagicHandButton());
    playerHasLost = false;
}

engine::Routine GameManagerScript::ToDoOnMagicHandButton() {
    UpdateNotVisibleCurrentVPDetails();
    while (anAnimationIsRunning) co_await engine::next_frame();
    if (notVisibleCurrentVPDetails.empty() || currentPileDetails.empty()) {
        magicHandState.running = false;
        co_return;
    }
    ExchangeTheHiddenValues();
    std::vector<engine::Object*> flying;
    for (const CurrentPileDetails& d : currentPileDetails) flying.push_back(cardRef[d.CurrentPileDetailsRef]);
    for (const NotVisibleCurrentVPDetails& d : notVisibleCurrentVPDetails)
        flying.push_back(cardRef[d.NotVisibleCurrentVPDetailsRef]);
    for (engine::Object* card : flying) start_routine(ShuffleInput(card, {0, 0, 0}, shuffleCurve));
    IncreaseNumberOfMagicHandGiven();
    while (anAnimationIsRunning) co_await engine::next_frame();
    if (pileManagerScript) pileManagerScript->ToDoOnMouseDown(false);
    magicHandState.running = false;
}

void GameManagerScript::ExchangeTheHiddenValues() {
    for (const CurrentPileDetails& d : currentPileDetails) cardRefScripts[d.CurrentPileDetailsRef]->ShowBack();
    for (const NotVisibleCurrentVPDetails& d : notVisibleCurrentVPDetails)
        cardRefScripts[d.NotVisibleCurrentVPDetailsRef]->ShowBack();

    std::vector<int> pool;
    for (const CurrentPileDetails& d : currentPileDetails) pool.push_back(d.CurrentPileDetailsValue);
    for (const NotVisibleCurrentVPDetails& d : notVisibleCurrentVPDetails) pool.push_back(d.NotVisibleCurrentVPDetailsValue);
    engine::random().shuffle(pool);

    std::size_t next = 0;
    for (CurrentPileDetails& d : currentPileDetails) {
        CardManagerScript* c = cardRefScripts[d.CurrentPileDetailsRef];
        const int v = pool[next++];
        c->cardValue = d.CurrentPileDetailsValue = v;
        if (c->cardPileGridX != -1) cardsPileGrid.set(c->cardPileGridX, c->cardPileGridZ, v, c->cardRef);
    }
    for (NotVisibleCurrentVPDetails& d : notVisibleCurrentVPDetails) {
        CardManagerScript* c = cardRefScripts[d.NotVisibleCurrentVPDetailsRef];
        const int v = pool[next++];
        c->cardValue = d.NotVisibleCurrentVPDetailsValue = v;
        if (c->cardVPGridX != -1) cardsVPGrid.set(c->cardVPGridX, c->cardVPGridY, v, c->cardRef);
    }
    SetCardRankToEachCard();
    SetCardSuitToEachCard();
    SetCardColorToEachCard();
    // The faces of the set in use: the store keeps cardSignPlayed on the chosen set.
    for (CardManagerScript* c : cardRefScripts)
        if (c->cardValue >= 0 && c->cardValue < 52) c->visibleCard = cardSignPlayed[c->cardValue];
}

engine::Routine GameManagerScript::ShuffleInput(engine::Object* card, engine::Vec3 targetPos, engine::AnimationCurveFn ac) {
    anAnimationIsRunning = true;
    shuffleInputAnimationIsRunninng = true;
    const engine::Vec3 start = card->transform.position();
    const engine::Vec3 out = targetPos - start;
    const engine::Vec3 back = start - targetPos;
    // In front of the table's cards on the way, as every flight is.
    const engine::Vec3 lift{0, 0, -50};
    if (pileManagerScript) pileManagerScript->SetPileSprite(pileManagerScript->pileIsNotOutSprite);
    PlaySound(magicHandSound, basicSoundVolume);
    float t = 0;
    while (t < kFlightSeconds) {
        card->transform.set_position(start + out * engine::evaluate(ac, t / kFlightSeconds) + lift);
        t += static_cast<float>(engine::Time::delta());
        co_await engine::next_frame();
    }
    t = 0;
    while (t < kFlightSeconds) {
        card->transform.set_position(targetPos + back * engine::evaluate(ac, t / kFlightSeconds) + lift);
        t += static_cast<float>(engine::Time::delta());
        co_await engine::next_frame();
    }
    for (CardManagerScript* c : cardRefScripts)
        if (c->cardPileGridX != -1) c->ShowFace();
    if (pileManagerScript) {
        bool stockHoldsACard = false;
        for (int slot = 0; slot < cardsPileGrid.rows(); ++slot) stockHoldsACard |= cardsPileGrid.ref(0, slot) != -1;
        if (currentPileDetails.empty()) pileManagerScript->SetPileSprite(pileManagerScript->pileIsReallyOutSprite);
        else if (stockHoldsACard) pileManagerScript->SetPileSprite(pileManagerScript->pileIsNotOutSprite);
        else pileManagerScript->SetPileSprite(pileManagerScript->pileIsOutSprite);
    }
    shuffleInputAnimationIsRunninng = false;
    anAnimationIsRunning = false;
    card->transform.set_position(start);
}
