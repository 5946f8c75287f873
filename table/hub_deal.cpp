// The deck and the deal: the table's objects, which value lies where, and each card's identity.
#include <algorithm>
#include <string>

#include "core/store_keys.h"
#include "engine/platform/clock.h"
#include "engine/platform/json.h"
#include "engine/platform/random.h"
#include "engine/storage/pref_store.h"
#include "klondike/card.h"
#include "klondike/deal.h"
#include "klondike/deal_list.h"
#include "table/card_manager_script.h"
#include "table/core_static_data.h"
#include "table/deck_check.h"
#include "table/game_manager_script.h"
#include "table/pile_manager_script.h"

namespace {

engine::Object* Spawn(const engine::Template& t, const std::string& name) {
    engine::Object* o = t ? engine::world().instantiate(t) : engine::world().create(name);
    o->name = name;
    o->transform.local_position = {0, 0, 0};
    o->transform.local_rotation = 0;
    return o;
}

}  // namespace

void GameManagerScript::SetLevelValuesForLenghtOfVP() {
    ValuesForLenghtOfVP = {1, 2, 3, 4, 5, 6, 7};
    VPDetails = klondike::draw_column_ends(engine::random());
    HPDetails = {-1, -1, -1, -1};
}

void GameManagerScript::CreateHP() {
    for (int i = 0; i < 4; ++i)
        horizontalPlacementRef[i] = Spawn(horizontalPlacement, "HorizontalPlacementRef[" + std::to_string(i) + "]");
}

void GameManagerScript::CreateVP() {
    for (int i = 0; i < 7; ++i)
        verticalPlacementRef[i] = Spawn(verticalPlacement, "VerticalPlacementRef[" + std::to_string(i) + "]");
}

void GameManagerScript::CreatePile() {
    pileRef = Spawn(pile, "Pile");
    if (!pileRef->get_component<PileManagerScript>()) pileRef->add_component<PileManagerScript>();
    pileRef->get_component<PileManagerScript>()->gameManagerScript = this;
}

void GameManagerScript::SetCardSignPlayed() {
    for (int v = 0; v < 52; ++v) cardSignPlayed[v] = v < static_cast<int>(cardStore.size()) ? cardStore[v] : nullptr;
}

void GameManagerScript::CreateCardDeck() {
    for (int i = 0; i < 52; ++i) {
        engine::Object* o = Spawn(card, "Card");
        auto* script = o->get_component<CardManagerScript>();
        if (!script) script = o->add_component<CardManagerScript>();
        script->gameManagerScript = this;
        script->coreBoardScript = coreBoardScript;
        cardRef[i] = o;
        cardRefScripts[i] = script;
    }
}

void GameManagerScript::RearrangeDeckWithHPAndVPDetails() {
    hPDetailsWithAllCards.clear();
    std::vector<int> rest = klondike::values_besides(VPDetails);
    engine::random().shuffle(rest);
    cardRefValueSign = klondike::lay_out_deal(VPDetails, rest);

    if (CoreStaticData::gameWinable) GetWinableGameCardRefsAndId(CoreStaticData::ThreeCardsWithdrawn ? 1 : 0);
    if (engine::prefs().has(keys::kSavedCardRefValueSignJson)) GetCardRefValueSign();
}

void GameManagerScript::GetWinableGameCardRefsAndId(int gameType) {
    const engine::Json deals = engine::parse_json(gameType == 1 ? winableAllGameType[1] : winableAllGameType[0]);
    const int count = deals.is_array() ? static_cast<int>(deals.size()) : 0;
    const int randomIndex = engine::random().range(0, count);  // drawn in every case, so later draws stay the same

    int index = randomIndex;
    if (engine::prefs().has(keys::kDailyChallengeGame)) {
        const engine::DateTime today = engine::clock().now_local();
        dayDC = today.day;
        monthDC = today.month;
        index = (monthDC - 1) * 31 + dayDC;
    } else if (!engine::prefs().has(keys::kPlayerHasPlayedOnceVersion150)) {
        index = static_cast<int>(klondike::kFirstGameElement);
    }

    const engine::Json& element = engine::element(deals, static_cast<std::size_t>(std::max(index, 0)));
    idWinableGame = engine::to_int(engine::member(element, "id"), -1);
    const std::optional<std::array<int, 52>> deck = ReadDeck(engine::member(element, "cr"));
    if (!deck) {
        idWinableGame = -1;  // the shuffled deal stays
        return;
    }
    cardRefValueSign = *deck;
}

void GameManagerScript::GetCardRefValueSign() {
    const engine::Json doc = engine::parse_json(engine::prefs().get_string(keys::kSavedCardRefValueSignJson));
    engine::prefs().remove(keys::kSavedCardRefValueSignJson);  // a replay serves one deal only
    if (const std::optional<std::array<int, 52>> deck = ReadDeck(engine::member(doc, "cardRefValueSign"))) {
        cardRefValueSign = *deck;
        idWinableGame = -1;
    }
}

void GameManagerScript::GiveCardRefASignASpriteAValueACardRef() {
    for (int r = 0; r < 52; ++r) {
        CardManagerScript* c = cardRefScripts[r];
        const int v = cardRefValueSign[r];
        c->visibleCard = cardSignPlayed[v];
        c->ShowFace();
        c->cardRef = r;
        c->cardValue = v;
    }
}

void GameManagerScript::SetCardRankToEachCard() {
    for (CardManagerScript* c : cardRefScripts) c->cardRank = klondike::rank_of(c->cardValue) + 1;
}

void GameManagerScript::SetCardSuitToEachCard() {
    for (CardManagerScript* c : cardRefScripts) c->cardSuit = klondike::suit_of(c->cardValue);
}

void GameManagerScript::SetCardColorToEachCard() {
    for (CardManagerScript* c : cardRefScripts) c->cardColor = klondike::is_red(c->cardValue) ? 1 : 2;
}

void GameManagerScript::SetMagicCardBoolAsTrueIfItIsAMagicCard() {
    for (CardManagerScript* c : cardRefScripts)
        c->cardIsAMagicCard = c->cardValue >= tNOC && c->cardValue < tNOC + tNMC1 + tNMC2;
}
