// The store of card backs, backgrounds and faces: tiers, gates and prices, what the player owns,
// the store screen, using and buying an item, and the chosen looks on the table.
#include <algorithm>
#include <string>

#include "core/core_board.h"
#include "core/inbox/core_message_quillmere.h"
#include "core/store_keys.h"
#include "engine/storage/pref_store.h"
#include "engine/ui/scroll_view.h"
#include "localization/language_script.h"
#include "progression/store_items.h"
#include "progression/store_owned.h"
#include "progression/store_reads.h"
#include "table/card_manager_script.h"
#include "table/game_manager_script.h"
#include "table/pile_manager_script.h"

namespace {

constexpr int kPurchaseNoteLimit = 16;  // the inbox's note comes with a first purchase below this many items

// A stored selection that names no item of its kind reads as the first one.
int StoredSelection(std::string_view key, int count) {
    // With a count of 4, a stored 3 is kept while 4 and -1 read as 0, so the result can index the
    // sprites of that kind directly.
    const int v = engine::prefs().get_int(key, 0);
    return v >= 0 && v < count ? v : 0;
}

std::string_view SelectionKey(store::Kind kind) {
    switch (kind) {
        case store::Kind::Deck: return keys::kCurrentDeckSelectedNumber;
        case store::Kind::Background: return keys::kCurrentBackgroundSelectedNumber;
        case store::Kind::Face: return keys::kCurrentFaceSelectedNumber;
    }
    // Reached only by a value outside the three kinds; the switch returns for each of them.
    return {};
}

}  // namespace

// ---- Board start ----

void GameManagerScript::GivePileAndCardsCorrectSpriteForHiddenCardAtTheStartAndBackgroundToo() {
    auto& p = engine::prefs();
    // Each kind is handled on its own: with no stored selection, both the current number and the
    // look from the scene stay as they are.
    if (p.has(keys::kCurrentDeckSelectedNumber)) {
        currentDeckSelectedNumber = StoredSelection(keys::kCurrentDeckSelectedNumber, store::kDecks);
        GivePileAndCardsCorrectSpriteForHiddenCard(currentDeckSelectedNumber);
    }
    if (p.has(keys::kCurrentBackgroundSelectedNumber)) {
        currentBackgroundSelectedNumber = StoredSelection(keys::kCurrentBackgroundSelectedNumber, store::kBackgrounds);
        GiveBackgroundCorrectSprite(currentBackgroundSelectedNumber);
    }
    if (p.has(keys::kCurrentFaceSelectedNumber)) {
        currentFaceSelectedNumber = StoredSelection(keys::kCurrentFaceSelectedNumber, store::kFaces);
        GiveFaceCorrectSprite(currentFaceSelectedNumber);
    }
}

void GameManagerScript::GetDecksAndBackgroundsAlreadyBought() {
    // A stored list wins over the first-run items. Those are not saved here, so they are worked
    // out again at each board start until a purchase writes the list.
    auto& p = engine::prefs();
    if (p.has(keys::kDeckAndBackgroundsAlreadyBoughtJson))
        decksAndBackgroundsAlreadyBought = store::ReadOwnedItems(p.get_string(keys::kDeckAndBackgroundsAlreadyBoughtJson));
    else
        decksAndBackgroundsAlreadyBought = store::FirstRunItems(
            p.has(keys::kPlayerHasPlayedOnce),
            p.has(keys::kPlayerHasPlayedOnceVersion150) && p.get_int(keys::kPlayerHasPlayedOnceVersion150) == 1);
    // The ownership check keeps the face from being listed twice. The addition lives in memory
    // only until BuyStuff saves the whole list.
    if (p.has(keys::kPlayerHasPlayedOnceVersion140) && !StoreItemIsOwned(store::kFirstFace))
        decksAndBackgroundsAlreadyBought.push_back(store::kFirstFace);
}

void GameManagerScript::CreateArrayForRaceCupNumbersRequired() {
    // Lock j belongs to gate j + 1, since the first tier has no lock: label 0 shows kTierGates[1]
    // and label 4 shows kTierGates[5].
    for (int j = 0; j < 5; ++j)
        if (storeLockText[j]) storeLockText[j]->text = std::to_string(store::kTierGates[j + 1]);
    // These arrays are indexed by position within the kind, not by the item number that runs
    // across all three kinds.
    raceCupNumbersRequiredForDecks = store::GatesOf<store::kDecks>(store::Kind::Deck);
    raceCupNumbersRequiredForBackgrounds = store::GatesOf<store::kBackgrounds>(store::Kind::Background);
    raceCupNumbersRequiredForFaces = store::GatesOf<store::kFaces>(store::Kind::Face);
}

// ---- The looks on the table ----

void GameManagerScript::GivePileAndCardsCorrectSpriteForHiddenCard(int deckSelected) {
    // An index outside the decks changes nothing, neither cards nor pile.
    if (deckSelected < 0 || deckSelected >= store::kDecks) return;
    const engine::SpriteRef& back = decksSprite[deckSelected];
    for (CardManagerScript* c : cardRefScripts) {
        if (!c) continue;
        // Every card gets the new back for its next turn, but only cards lying face down are
        // redrawn, so face-up cards do not flip.
        c->hiddenCard = back;
        if (!c->cardVisible) c->ShowBack();
    }
    if (!pileManagerScript) return;
    // The pile is repainted only while it shows sprite index 1. The stored sprite below is
    // replaced in either case, so the pile uses the new back when it next needs it.
    if (pileManagerScript->PileSpriteIndex() == 1) pileManagerScript->SetPileSprite(back);
    pileManagerScript->pileIsNotOutSprite = back;
}

void GameManagerScript::GiveBackgroundCorrectSprite(int backgroundSelected) {
    if (backgroundSelected < 0 || backgroundSelected >= store::kBackgrounds || !mapBackground) return;
    if (auto* r = mapBackground->get_component<engine::SpriteRenderer>()) r->sprite = backgroundsSprite[backgroundSelected];
}

void GameManagerScript::GiveFaceCorrectSprite(int faceSelected) {
    if (faceSelected < 0 || faceSelected >= store::kFaces) return;
    const auto face = [&](int value) -> engine::SpriteRef {
        // The pictures lie in one flat list, 52 to a set: set 2, card value 5 is element 2 * 52 +
        // 5 = 109. A value outside 0..51 or a set missing from the list gives null, and callers
        // then keep the old picture.
        const std::size_t i = static_cast<std::size_t>(faceSelected * 52 + value);
        return value >= 0 && value < 52 && i < faceSprite.size() ? faceSprite[i] : nullptr;
    };
    // Later deals of this scene's cards (the magic hand) take their faces from the same set.
    for (int v = 0; v < 52; ++v)
        if (engine::SpriteRef s = face(v)) cardSignPlayed[v] = s;
    for (CardManagerScript* c : cardRefScripts) {
        if (!c) continue;
        engine::SpriteRef s = face(c->cardValue);
        if (!s) continue;  // no such picture: the card keeps its face
        c->visibleCard = s;
        // A face-down card keeps the new face for later and is not redrawn, which would reveal it.
        if (c->cardVisible) c->ShowFace();
    }
}

// ---- The store screen ----

void GameManagerScript::ClickOnHeroStoreBtn() {
    // Built before the pop-up starts, so locks, price tags and marks are in place when it appears.
    BuildStore();
    UpdateGiftTimeText();
    PlaySound(openSound, basicSoundVolume);
    if (coreBoardScript) coreBoardScript->gamePaused = true;
    start_routine(ShowPopUp(HeroStoreScreen, HeroStoreScreenBg, true, true, false, false));
}

void GameManagerScript::ClickOnCloseHeroStoreScreen() {
    PlaySound(closeSound, basicSoundVolume);
    start_routine(HidePopUp(HeroStoreScreen, HeroStoreScreenBg, true));
    if (coreBoardScript) coreBoardScript->gamePaused = false;
}

engine::Button* GameManagerScript::StoreItemButton(int item) const {
    // Callers test for null, which covers both a number that is no item and a button absent from
    // the scene.
    if (!store::IsItem(item)) return nullptr;
    const int k = store::IndexInKind(item);
    switch (store::KindOf(item)) {
        case store::Kind::Deck: return useDeckBtn[k];
        case store::Kind::Background: return useBackgroundBtn[k];
        case store::Kind::Face: return useFaceBtn[k];
    }
    return nullptr;
}

void GameManagerScript::BuildStore() {
    const int racePoints = store::StoredTotalEarnPoints();
    // Refreshed on every opening, as the points can grow in between. Reaching a gate exactly
    // removes its lock, matching the < test in ClickOnStoreItem.
    for (int j = 0; j < 5; ++j)
        if (storelock[j]) storelock[j]->set_active(racePoints < store::kTierGates[j + 1]);

    // Price tags are created once per board. Running this again would put a second tag on each
    // button that still has one.
    if (!coinsValuesInstantied) {
        coinsValuesInstantied = true;
        coinsCorrectValues = store::kPrices;
        for (int i = 0; i < store::kItems; ++i) {
            engine::Button* button = StoreItemButton(i);
            // Items already owned get no tag; one bought later has its tag hidden by BuyStuff
            // through storeScene.priceTags.
            if (StoreItemIsOwned(i) || !button || !storeScene.priceTag) continue;
            engine::Object* tag = engine::world().instantiate(storeScene.priceTag, &button->object());
            tag->rect.local_scale = {1, 1};
            if (engine::Object* price = tag->find_child("Price"))
                if (auto* t = price->get_component<engine::Text>()) t->text = std::to_string(coinsCorrectValues[i]);
            storeScene.priceTags[i] = tag;
        }
        allTextBuy.clear();
        // Collected after the tags are created, so any text they carry is searched as well.
        if (HeroStoreScreen) HeroStoreScreen->get_components_in_children(allTextBuy, true);
    }

    // Once replaced, a text no longer reads "Buy", so later openings leave it alone. The word is
    // the store's own, never the chest buttons' "Open".
    const std::string buy = lgScript ? std::string(lgScript->StoreBuyWord()) : "Buy";
    for (engine::Text* t : allTextBuy)
        if (t && t->text == "Buy") t->text = buy;

    // Only the first opening needs this, as MarkSelectedStoreItem sets the flag and later
    // selections move the mark themselves. Deck numbers serve as item numbers unchanged, while
    // backgrounds and faces are shifted by the first item of their kind.
    if (!deckInstantied) MarkSelectedStoreItem(currentDeckSelectedNumber);
    if (!backgroundInstantied) MarkSelectedStoreItem(store::kFirstBackground + currentBackgroundSelectedNumber);
    if (!faceInstantied) MarkSelectedStoreItem(store::kFirstFace + currentFaceSelectedNumber);

    // The listeners must be added once only, or a single press would run the click handler several
    // times.
    if (!storeInstantied) {
        storeInstantied = true;
        for (auto& [image, sprite] : storeScene.previews)
            if (image) image->sprite = engine::sprites().get(sprite);
        for (int k = 0; k < store::kDecks; ++k) {
            if (!useDeckBtn[k]) continue;
            if (auto* img = useDeckBtn[k]->object().get_component<engine::Image>()) img->sprite = decksSprite[k];
            // k is captured by value, since the loop variable is gone by the time the button is
            // pressed.
            useDeckBtn[k]->add_listener([this, k] { ClickOnUseDeckBtn(k); });
        }
        for (int k = 0; k < store::kBackgrounds; ++k) {
            if (!useBackgroundBtn[k]) continue;
            if (auto* img = useBackgroundBtn[k]->object().get_component<engine::Image>())
                img->sprite = backgroundsSprite[k];
            useBackgroundBtn[k]->add_listener([this, k] { ClickOnUseBackgroundBtn(k); });
        }
        for (int k = 0; k < store::kFaces; ++k)
            if (useFaceBtn[k]) useFaceBtn[k]->add_listener([this, k] { ClickOnUseFaceBtn(k); });
    }
}

void GameManagerScript::MarkSelectedStoreItem(int item) {
    engine::Button* button = StoreItemButton(item);
    engine::Object** mark = nullptr;
    const engine::Template* made = nullptr;
    // Picks the mark, the template and the flag of the item's kind, so the code below is shared
    // and the other two kinds keep their marks.
    switch (store::KindOf(item)) {
        case store::Kind::Deck:
            mark = &deckSelectedRef, made = &deckSelected, deckInstantied = true;
            break;
        case store::Kind::Background:
            mark = &backgroundSelectedRef, made = &backgroundSelected, backgroundInstantied = true;
            break;
        case store::Kind::Face:
            mark = &faceSelectedRef, made = &faceSelected, faceInstantied = true;
            break;
    }
    // The previous mark goes first, which keeps one mark per kind. The pointer is then cleared, so
    // if no button or template exists the next call does not destroy the same object twice.
    if (*mark) engine::world().destroy(*mark);
    *mark = nullptr;
    if (!button || !*made) return;
    *mark = engine::world().instantiate(*made, &button->object());
    (*mark)->rect.anchored_position = {0, 0};
}

bool GameManagerScript::StoreItemIsOwned(int item) const {
    // Searches by item number, the one numbering shared by all three kinds.
    return std::find(decksAndBackgroundsAlreadyBought.begin(), decksAndBackgroundsAlreadyBought.end(), item) !=
           decksAndBackgroundsAlreadyBought.end();
}

// ---- Using and buying ----

void GameManagerScript::ClickOnUseDeckBtn(int btnClicked) {
    // The button's position within its kind is checked here and turned into an item number,
    // because ClickOnStoreItem indexes arrays without a check of its own.
    if (btnClicked >= 0 && btnClicked < store::kDecks) ClickOnStoreItem(store::ItemOf(store::Kind::Deck, btnClicked));
}

void GameManagerScript::ClickOnUseBackgroundBtn(int btnClicked) {
    if (btnClicked >= 0 && btnClicked < store::kBackgrounds)
        ClickOnStoreItem(store::ItemOf(store::Kind::Background, btnClicked));
}

void GameManagerScript::ClickOnUseFaceBtn(int btnClicked) {
    if (btnClicked >= 0 && btnClicked < store::kFaces) ClickOnStoreItem(store::ItemOf(store::Kind::Face, btnClicked));
}

void GameManagerScript::ShowRacePointsGate(int item) {
    const int k = store::IndexInKind(item);
    std::string text;
    // Without a language script the dialogue still opens, with empty text. The number shown is the
    // gate of this item, from the arrays filled by CreateArrayForRaceCupNumbersRequired.
    if (lgScript) switch (store::KindOf(item)) {
            case store::Kind::Deck: text = lgScript->ToUnlockDeck(std::to_string(raceCupNumbersRequiredForDecks[k])); break;
            case store::Kind::Background:
                text = lgScript->ToUnlockBG(std::to_string(raceCupNumbersRequiredForBackgrounds[k]));
                break;
            case store::Kind::Face: text = lgScript->ToUnlockFace(std::to_string(raceCupNumbersRequiredForFaces[k])); break;
        }
    ShowDialoguePopUp(cupSprite, true, text, lgScript ? lgScript->Store() : std::string(), false);
}

void GameManagerScript::ClickOnStoreItem(int item) {
    const store::Kind kind = store::KindOf(item);
    const int k = store::IndexInKind(item);
    const int gate = kind == store::Kind::Deck         ? raceCupNumbersRequiredForDecks[k]
                     : kind == store::Kind::Background ? raceCupNumbersRequiredForBackgrounds[k]
                                                       : raceCupNumbersRequiredForFaces[k];
    // The gate comes before ownership and coins, so an item whose gate is not reached is neither
    // selected nor offered for sale.
    if (store::StoredTotalEarnPoints() < gate) {
        ShowRacePointsGate(item);
        return;
    }
    if (StoreItemIsOwned(item)) {
        MarkSelectedStoreItem(item);
        // Saved as the position within the kind, the form StoredSelection expects at the next
        // board start.
        engine::prefs().set_int(SelectionKey(kind), k);
        switch (kind) {
            case store::Kind::Deck:
                currentDeckSelectedNumber = k;
                GivePileAndCardsCorrectSpriteForHiddenCard(k);
                break;
            case store::Kind::Background:
                currentBackgroundSelectedNumber = k;
                GiveBackgroundCorrectSprite(k);
                break;
            case store::Kind::Face:
                currentFaceSelectedNumber = k;
                GiveFaceCorrectSprite(k);
                break;
        }
        return;
    }
    // From here on the item is not owned. The coin count is fetched before it is compared with the
    // price, and the pop-up opened here serves both outcomes.
    GetCoinsCount();
    OpenCoinsPopUp();
    // Must be set before AddListenerClickOnBuyStuff starts, as that routine reads the item from
    // this field.
    referenceOfTheStuffThePlayerIsTryingToBuy = item;
    const int price = store::PriceOf(item);
    engine::Button* buy = coinsPopUpButtonBuyStuff ? coinsPopUpButtonBuyStuff->get_component<engine::Button>() : nullptr;
    // Having exactly the price is enough: 500 coins buy an item costing 500.
    if (coinsCount < price) {
        ShowNotEnoughCoinsInCoinsPopUp();
        ++storeScene.buyOffer;  // an offer still waiting for its frame binds nothing now
        // Drops the listener of an earlier offer, which would otherwise buy that item from this
        // pop-up.
        if (buy) buy->remove_all_listeners();
        return;
    }
    // Decks and backgrounds show the sprite used on the table; faces have separate pop-up
    // pictures.
    const engine::SpriteRef picture = kind == store::Kind::Deck         ? decksSprite[k]
                                      : kind == store::Kind::Background ? backgroundsSprite[k]
                                                                        : facePopUpSprite[k];
    UpdateCoinsPopUp(false, true, "", lgScript ? lgScript->BuyFor(price) : std::string(), picture,
                     lgScript ? lgScript->GreatChoice() : std::string(), 1.2f, -130);
    start_routine(AddListenerClickOnBuyStuff(buy, price));
}

engine::Routine GameManagerScript::AddListenerClickOnBuyStuff(engine::Button* btn, int coinsSpent) {
    // The item is taken now, with its price: the shared field may name another item by the
    // time the button is pressed.
    const int item = referenceOfTheStuffThePlayerIsTryingToBuy;
    // The number identifies this offer. If it is 7 and the pop-up is closed or another offer is
    // made during the wait, the counter reads 8 and this routine ends without binding anything.
    const int offer = ++storeScene.buyOffer;
    // Removed before the wait, so the button cannot buy the previous item during that frame.
    if (btn) btn->remove_all_listeners();
    co_await engine::next_frame();
    if (!btn || offer != storeScene.buyOffer) co_return;
    btn->add_listener([this, btn, item, coinsSpent] {
        // One press buys once, however often the button is pressed while the pop-up slides out.
        btn->remove_all_listeners();
        BuyStuff(item, coinsSpent);
    });
}

// Reads the item at the moment of the call, unlike the listener above, which keeps the one it was
// made for.
void GameManagerScript::ClickOnBuyStuff(int coinsSpent) { BuyStuff(referenceOfTheStuffThePlayerIsTryingToBuy, coinsSpent); }

// Checks item, ownership and coins again instead of relying on the offer, since these may have
// changed between showing the price and the press.
void GameManagerScript::BuyStuff(int item, int price) {
    if (!store::IsItem(item)) return;
    GetCoinsCount();
    // An item already owned closes the pop-up and costs nothing.
    if (StoreItemIsOwned(item)) {
        ClickOnCloseCoinsPopUp();
        return;
    }
    // A negative price is refused because the negated amount below would add coins.
    if (price < 0 || coinsCount < price) {
        ShowNotEnoughCoinsInCoinsPopUp();
        return;
    }
    // The price goes in as a negative change: 300 is passed as -300.
    GetAddSaveCoinsAndUpdateTextCoinTop(-price);
    decksAndBackgroundsAlreadyBought.push_back(item);
    // The whole list is written, including first-run items that until now were only in memory.
    engine::prefs().set_string(keys::kDeckAndBackgroundsAlreadyBoughtJson,
                               store::WriteOwnedItems(decksAndBackgroundsAlreadyBought));
    // The size already includes the new item: 15 owned gives 1, 16 gives 2.
    if (coreMessageQuillmereScript)
        coreMessageQuillmereScript->Purchase(
            static_cast<int>(decksAndBackgroundsAlreadyBought.size()) < kPurchaseNoteLimit ? 1 : 2);
    // Must follow the push_back above; otherwise this call would find the item not owned and open
    // another offer.
    ClickOnStoreItem(item);  // owned now: selects and applies it
    // Items that were owned when the tags were made have none, hence the test.
    if (storeScene.priceTags[item]) storeScene.priceTags[item]->set_active(false);
    ShowOrHideShareBtn();
    ClickOnCloseCoinsPopUp();
}

void GameManagerScript::ClickOnCloseCoinsPopUp() {
    // A cancelled offer cannot be bought while the pop-up slides out.
    ++storeScene.buyOffer;
    // Clears a listener already bound, while the counter above stops one still waiting for its
    // frame. Both are needed to cancel an offer at any moment.
    if (coinsPopUpButtonBuyStuff)
        if (auto* buy = coinsPopUpButtonBuyStuff->get_component<engine::Button>()) buy->remove_all_listeners();
    PlaySound(closeSound, basicSoundVolume);
    start_routine(HidePopUp(coinsPopUp, coinsPopUpBg, true));
}

void GameManagerScript::ClickOnRacePointsGate(int racePointsNeeded) {
    // The argument is used as a deck's item number, not as an amount of points; the points shown
    // come from that deck's gate.
    if (racePointsNeeded >= 0 && racePointsNeeded < store::kDecks) ShowRacePointsGate(racePointsNeeded);
}

void GameManagerScript::GoToCoinsStore() {
    // An open store is left as it is, so its opening sound and animation do not run again.
    if (!(HeroStoreScreen && HeroStoreScreen->active_self())) ClickOnHeroStoreBtn();
    if (storePanel) {
        // The position is set first and then passed through the scroll view's clamp(). The view is
        // looked for on the panel's parent; without one the position stays at 2000.
        storePanel->rect.anchored_position.y = 2000;
        if (engine::Object* view = storePanel->parent())
            if (auto* scroll = view->get_component<engine::ScrollView>()) scroll->clamp();
    }
    // Closing also cancels a pending offer, so it cannot be bought after the move to the store.
    ClickOnCloseCoinsPopUp();
}

// ---- Face set 1's share pop-up (this board has none to show) ----

void GameManagerScript::ClickOnShare() {
    // Returns before the shared item field is touched, so a scene without this pop-up keeps the
    // item of the current offer.
    if (!sharePopUp) return;
    referenceOfTheStuffThePlayerIsTryingToBuy = store::kFirstFace + 1;
    start_routine(ShowPopUp(sharePopUp, sharePopUpBlackBg, true, true, false, false));
}

void GameManagerScript::ClickOnCloseSharePopUp() {
    if (sharePopUp) start_routine(HidePopUp(sharePopUp, sharePopUpBlackBg, true));
}

void GameManagerScript::ShowOrHideShareBtn() {
    // The button remains visible until the face at position 1 is owned; BuyStuff calls this after
    // each purchase to keep it current.
    if (shareBtn) shareBtn->set_active(!StoreItemIsOwned(store::kFirstFace + 1));
}
