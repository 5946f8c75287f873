// The card's side of the score: which counter a move raises, the points a card earned on a
// foundation, the multiplier with its sound, and the congratulations of a foundation run.
#include "core/store_keys.h"
#include "engine/storage/pref_store.h"
#include "localization/language_script.h"
#include "table/card_manager_script.h"
#include "table/core_static_data.h"
#include "table/game_manager_script.h"

namespace {
bool Frozen(const GameManagerScript& hub) { return hub.playerHasWon || hub.playerHasLost; }
}  // namespace

void CardManagerScript::AdjustScoreMultiplier() {
    GameManagerScript& hub = *gameManagerScript;
    if (!cardIsDroppedOnAnHP || !(cardIsDraggedFromPile || cardIsDraggedFromVP)) return;
    if (hub.scoreMultiplier <= 9) ++hub.scoreMultiplier;
    hub.DecreaseScoreMultiplier();
}

void CardManagerScript::PlaySoundAccordingToScoreMultiplier() {
    GameManagerScript& hub = *gameManagerScript;
    if (hub.makeCardsGoDirectlyHasBeenActivated || !cardIsDroppedOnAnHP) return;
    const int m = hub.scoreMultiplier;
    if (m >= 2 && m <= 10) hub.PlaySound(hub.multiplierSound[static_cast<std::size_t>(m - 2)], hub.basicSoundVolume);
}

void CardManagerScript::UpdateNumberAsACardWasDiscovered() {
    if (!numberOfCardDiscoveredShouldBeIncreased) return;
    if (!Frozen(*gameManagerScript)) ++gameManagerScript->numberOfOrdinaryCardsDiscovered;
    numberOfCardDiscoveredShouldBeIncreased = false;
}

void CardManagerScript::UpdateNumbersAsTheCardIsDroppedOnAnHPAndDraggedFromPile() {
    GameManagerScript& hub = *gameManagerScript;
    if (!cardIsDroppedOnAnHP || !cardIsDraggedFromPile || Frozen(hub)) return;
    ++(cardIsAMagicCard ? hub.numberOfMagicCardsPutFromPiletoHP : hub.numberOfOrdinaryCardsPutFromPiletoHP);
}

void CardManagerScript::UpdateNumbersAsTheCardIsDroppedOnAnHPAndDraggedFromVP() {
    GameManagerScript& hub = *gameManagerScript;
    if (!cardIsDroppedOnAnHP || !cardIsDraggedFromVP || Frozen(hub)) return;
    ++(cardIsAMagicCard ? hub.numberOfMagicCardsPutFromVPtoHP : hub.numberOfOrdinaryCardsPutFromVPtoHP);
}

void CardManagerScript::UpdateNumbersAsTheCardIsDroppedOnAVPAndDraggedFromHP() {
    GameManagerScript& hub = *gameManagerScript;
    if (!cardIsDroppedOnAVP || !cardIsDraggedFromHP || Frozen(hub)) return;
    ++(cardIsAMagicCard ? hub.numberOfMagicCardsPutFromHPToVP : hub.numberOfOrdinaryCardsPutFromHPToVP);
}

void CardManagerScript::UpdateNumbersAsTheCardIsDroppedOnAVPAndDraggedFromPile() {
    GameManagerScript& hub = *gameManagerScript;
    if (!cardIsDroppedOnAVP || !cardIsDraggedFromPile || Frozen(hub)) return;
    ++(cardIsAMagicCard ? hub.numberOfMagicCardsPutFromPileToVP : hub.numberOfOrdinaryCardsPutFromPileToVP);
}

void CardManagerScript::IncreaseScoreToWithdrawnAsCardsHaveBeenDraggedFromHP() {
    if (cardIsDroppedOnAVP && cardIsDraggedFromHP)
        gameManagerScript->scoreToWithdrawnAsCardsHaveBeenDraggedFromHP += pointsWonWithThatCard;
}

void CardManagerScript::CalculatePointsWonWithThatCardIfDroppedOnHP() {
    if (!cardIsDroppedOnAnHP) return;
    if (cardIsDraggedFromPile) pointsWonWithThatCard = gameManagerScript->valueForOrdinaryCardsPutFromPiletoHP;
    else if (cardIsDraggedFromVP) pointsWonWithThatCard = gameManagerScript->valueForOrdinaryCardsPutFromVPtoHP;
}

void CardManagerScript::CheckIfCongratulationTextMustBeDisplayed() {
    GameManagerScript& hub = *gameManagerScript;
    if (hub.makeCardsGoDirectlyHasBeenActivated || !cardIsDroppedOnAnHP || !CoreStaticData::hasCongratsText ||
        !hub.lgScript)
        return;
    const LanguageScript& lg = *hub.lgScript;
    switch (hub.scoreMultiplier) {
    case 6:
        hub.DisplayCongratulationText(lg.Nice());
        if (!engine::prefs().has(keys::kTutorialOnScoreHasBeenShown)) {
            engine::prefs().set_int(keys::kTutorialOnScoreHasBeenShown, 1);
            hub.ShowMessageInTutorialBox(lg.Put2cardsUp());
        }
        break;
    case 7: hub.DisplayCongratulationText(lg.Cool()); break;
    case 8: hub.DisplayCongratulationText(lg.WellDone()); break;
    case 9: hub.DisplayCongratulationText(lg.WinningStreak()); break;
    case 10:
        if (!hub.congratsTextHasBeenDisplayedNotSoLongAgo) {
            hub.congratsTextHasBeenDisplayedNotSoLongAgo = true;
            hub.DisplayCongratulationText(lg.MachineMode());
        }
        break;
    default: break;
    }
}
