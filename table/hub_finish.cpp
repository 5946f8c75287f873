// The win test, the automatic finish (the remaining cards fly home one after another) and
// the win display.
#include <algorithm>

#include "core/core_board.h"
#include "core/inbox/core_message_quillmere.h"
#include "core/store_keys.h"
#include "engine/storage/pref_store.h"
#include "table/card_manager_script.h"
#include "table/core_static_data.h"
#include "table/game_manager_script.h"
#include "table/pile_manager_script.h"

namespace {
constexpr int kTimeBonusSeconds = 700000;

int CardsOnTheFoundations(const CardGrid& hp) {
    int n = 0;
    for (int f = 0; f < hp.columns(); ++f)
        for (int z = 0; z < hp.rows(); ++z)
            if (hp.ref(f, z) != -1) ++n;
    return n;
}
}  // namespace

bool GameManagerScript::AllFoundationsAreComplete() const {
    if (cardsHPGrid.columns() == 0) return false;
    for (int f = 0; f < cardsHPGrid.columns(); ++f)
        if (cardsHPGrid.value(f, cardsHPGrid.rows() - 1) == -1) return false;
    return true;
}

void GameManagerScript::CheckIfAllCardsAreDiscoverd() {
    thereAreStillHiddenCards = std::any_of(cardRefScripts.begin(), cardRefScripts.end(),
                                           [](const CardManagerScript* c) { return c && !c->cardVisible; });
}

void GameManagerScript::CheckIfCardsCanGoDirectlyToHP() {
    if (thereAreStillHiddenCards || makeCardsGoDirectlyHasBeenActivated) return;
    // Three cards drawn: the pile must be used up too.
    if (tNW == 3 && !currentPileDetails.empty()) return;
    scoreBeforeCardsAreGoingDirectlyToHP = score;
    makeCardsGoDirectlyHasBeenActivated = true;
    MakeCardsGoDirectlyToHP();
}

int GameManagerScript::TimeBonus() const {
    // A clock still at zero counts as one second rather than dividing by zero.
    return kTimeBonusSeconds / std::max(secondCount, 1);
}

void GameManagerScript::MakeCardsGoDirectlyToHP() {
    if (CoreStaticData::hasAnimation && skipFinalAnimationBtn) skipFinalAnimationBtn->set_active(true);
    scoreMultiplier = 5;
    UpdateScoreTextUI();
    for (const CurrentPileDetails& d : currentPileDetails)
        if (CardManagerScript* c = CardAt(d.CurrentPileDetailsRef)) c->cardClickable = true;
    UpdateCurrentVPDetails();
    numberOfCardsToGoDirectlyToHP = static_cast<int>(currentVPDetails.size() + currentPileDetails.size());

    const auto tap = [](CardManagerScript* c) {
        if (!c) return;
        c->ToDoOnMouseDown();
        c->ToDoOnMouseUpOne();
    };
    while (!currentVPDetails.empty() || !currentPileDetails.empty()) {
        const int homeBefore = CardsOnTheFoundations(cardsHPGrid);
        doubleClickDetected = true;
        for (int c = 0; c < tNVP && c < static_cast<int>(currentVPTopDetails.size()); ++c) {
            const int end = currentVPTopDetails[c].CurrentVPTopDetailsRef;
            if (end != -1) tap(CardAt(end));
        }
        for (std::size_t i = 0; i < currentPileDetails.size(); ++i) tap(CardAt(currentPileDetails[i].CurrentPileDetailsRef));
        UpdateCurrentVPDetails();
        // A table the taps cannot finish (a card no foundation will ever take) must not loop forever.
        if (CardsOnTheFoundations(cardsHPGrid) == homeBefore) break;
    }
    // The won sequence records the win and shows it once the flights are home.
    if (playerHasWon) start_routine(DelayPlayerHasWon());
}

void GameManagerScript::PlayerHasWon() {
    if (coreMessageQuillmereScript && engine::prefs().has(keys::kNumberOfGamesWonSinceTheInstal))
        coreMessageQuillmereScript->CongratulateUserThroughInbox(
            engine::prefs().get_int(keys::kNumberOfGamesWonSinceTheInstal));
    if (winScreenBis) {
        winScreenBis->set_active(true);
        winScreenBis->rect.anchored_position = {800, 0};
    }
    start_routine(ShowPopUp(winScreenBis, winScreenBlackBg, true, true, true, false));
    PlaySound(victorySound, 0.7f);
    CalculateNumberOfStarsToShowAndEditWinScreenText();
    if (coreBoardScript) coreBoardScript->start_routine(coreBoardScript->DisplayStars(numberOfStarToShow));
    start_routine(DisplayWinScore());
}
