// The three grids of the table, the first placement of the cards and the board's record lists.
#include "core/store_keys.h"
#include "engine/storage/pref_store.h"
#include "table/card_manager_script.h"
#include "table/core_static_data.h"
#include "table/game_manager_script.h"

void GameManagerScript::CreateCardsVPGrid() { cardsVPGrid = CardGrid(tNVP, tNC); }

void GameManagerScript::UpdateCardsVPGridAndPositionCardsInVerticalPlacementsAtTheBegining() {
    const int launches = engine::prefs().get_int(keys::kNumberOfTimeTheAppWasLaunched, 0);
    const float L = spaceBetweenHPandScreenBorderLeft;
    const float X = cardInterspaceX;
    const engine::Vec3 pilePosition{L + leftHandedDeltaPile * X, 0, 0};
    int ref = 0;
    for (int c = 0; c < tNVP; ++c) {
        for (int r = 0; r < ValuesForLenghtOfVP[c]; ++r, ++ref) {
            engine::Object* o = cardRef[ref];
            o->transform.set_position(pilePosition);
            const engine::Vec3 place{L + X * c, -spaceBetweenVPandHP - hiddenCardInterspace * r, static_cast<float>(-r)};
            // Left-handed, the mirror step flies them out instead.
            if (launches > 1 && CoreStaticData::isRightHanded)
                start_routine(MoveInput(o, place.x, place.y, place.z, moveCurve, true, 1, true));
            else
                o->transform.set_position(place);
            cardsVPGrid.set(c, r, cardRefValueSign[ref], ref);
        }
    }
}

void GameManagerScript::CreateCardsPileGrid() { cardsPileGrid = CardGrid(2, tNC - tNCCI); }

void GameManagerScript::UpdateCardsPileGridAtTheBeginingIncludingVPCards() {
    const engine::Vec3 pilePosition{spaceBetweenHPandScreenBorderLeft + leftHandedDeltaPile * cardInterspaceX, 0, 0};
    for (int ref = tNCCI; ref < tNC; ++ref) {
        cardRef[ref]->transform.set_position(pilePosition);
        cardsPileGrid.set(0, ref - tNCCI, cardRefValueSign[ref], ref);
    }
}

void GameManagerScript::CreateCardsHPGrid() { cardsHPGrid = CardGrid(tNHP, tNC / tNHP); }

// No card starts on a foundation.
void GameManagerScript::UpdateCardsHPGridAndPositionCardsInHorizontalPlacementsAtTheBegining() {}

void GameManagerScript::HideAndShowCardsAtTheBeginingAndMakeThemClickableIfNecessary() {
    for (int ref = 0; ref < tNCCI; ++ref) cardRefScripts[ref]->ShowBack();
    for (int c = 0; c < tNVP; ++c) {
        int last = -1;
        for (int r = 0; r < cardsVPGrid.rows() && cardsVPGrid.ref(c, r) != -1; ++r) last = cardsVPGrid.ref(c, r);
        if (last < 0) continue;
        CardManagerScript* s = cardRefScripts[last];
        s->cardVisible = true;
        s->cardClickable = true;
        s->ShowFace();
        if (s->spriteRenderer) {
            const float alpha = s->spriteRenderer->color.a;
            s->spriteRenderer->color = {1, 1, 1, alpha};
        }
    }
    for (int ref = tNCCI; ref < tNC; ++ref) {
        cardRefScripts[ref]->cardVisible = true;
        cardRefScripts[ref]->cardClickable = true;
    }
    if (tNW == 3) {
        cardRefScripts[28]->cardClickable = false;
        cardRefScripts[29]->cardClickable = false;
    }
}

void GameManagerScript::GiveCardThereGridXAndYForAllGrids() {
    for (CardManagerScript* c : cardRefScripts) {
        c->IdentifyCardPosXAndCardPosYForVPGridAtTheBegining();
        c->IdentifyCardPosXAndCardPosYForHPGridAtTheBegining();
        c->IdentifyCardPosXAndCardPosYForPileGridAtTheBegining();
    }
}

void GameManagerScript::UpdatePileDetailsAtTheBegining() {
    currentPileDetails.clear();
    for (int ref = tNCCI; ref < tNC - 1; ++ref) currentPileDetails.emplace_back(cardRefValueSign[ref], ref);
    currentPileDetails.insert(currentPileDetails.begin(), CurrentPileDetails(cardRefValueSign[tNC - 1], tNC - 1));
}

void GameManagerScript::UpdateCurrentHPTopDetails() {
    currentHPTopDetails.clear();
    for (int f = 0; f < cardsHPGrid.columns(); ++f) {
        int s = 0;
        while (s < cardsHPGrid.rows() - 1 && cardsHPGrid.ref(f, s + 1) != -1) ++s;
        currentHPTopDetails.emplace_back(cardsHPGrid.value(f, s), cardsHPGrid.ref(f, s));
    }
}

void GameManagerScript::UpdateCurrentVPTopDetails() {
    currentVPTopDetails.clear();
    for (int c = 0; c < cardsVPGrid.columns(); ++c) {
        int r = 0;
        while (r < cardsVPGrid.rows() - 1 && cardsVPGrid.ref(c, r + 1) != -1) ++r;
        currentVPTopDetails.emplace_back(cardsVPGrid.value(c, r), cardsVPGrid.ref(c, r));
    }
}

void GameManagerScript::UpdateCurrentVPDetails() {
    currentVPDetails.clear();
    for (CardManagerScript* c : cardRefScripts)
        if (c->cardVPGridX != -1 && c->cardVisible) currentVPDetails.emplace_back(c->cardValue, c->cardRef);
}

void GameManagerScript::UpdateNotVisibleCurrentVPDetails() {
    notVisibleCurrentVPDetails.clear();
    for (CardManagerScript* c : cardRefScripts)
        if (c->cardVPGridX != -1 && !c->cardVisible) notVisibleCurrentVPDetails.emplace_back(c->cardValue, c->cardRef);
}

void GameManagerScript::DetermineVPCurrentLength() {
    std::vector<int> lengths(7, 0);
    for (int c = 0; c < 7; ++c) lengths[c] = cardsVPGrid.filled_rows(c);
    currentLenghtOfVP = std::move(lengths);
}

void GameManagerScript::DetermineHPCurrentLength() {
    std::vector<int> lengths(4, 0);
    for (int f = 0; f < 4; ++f) lengths[f] = cardsHPGrid.filled_rows(f);
    currentLenghtOfHP = std::move(lengths);
}

int GameManagerScript::ReturnTheCardAboveCardTestedInAnVP(int cardRefToCheck) const {
    if (cardRefToCheck < 0 || cardRefToCheck >= 52 || !cardRefScripts[cardRefToCheck]) return -20;
    const CardManagerScript* tested = cardRefScripts[cardRefToCheck];
    for (int k = 0; k < 52; ++k) {
        const CardManagerScript* c = cardRefScripts[k];
        if (c && c->cardVPGridX != -1 && c->cardVPGridX == tested->cardVPGridX && c->cardVPGridY == tested->cardVPGridY - 1)
            return k;
    }
    return -20;
}
