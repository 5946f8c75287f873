// The store on the board: what a player owns, the gates of the race points, using an owned item,
// buying one (and each refusal), and the chosen looks on the table from the start of a game.
#include <string>
#include <vector>

#include "assets/art/art.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "progression/store_items.h"
#include "progression/store_owned.h"
#include "tests/progression/coins_fixture.h"

namespace {

class StoreTest : public CoinsTest {
protected:
    void OpenStore() {
        hub().ClickOnHeroStoreBtn();
        AdvanceSeconds(1);
    }
    // The buy-item button as a player presses it, once its listener is bound.
    void PressBuy() {
        Frames(1);
        hub().coinsPopUpButtonBuyStuff->get_component<engine::Button>()->click();
    }
    std::vector<int> StoredOwned() {
        return store::ReadOwnedItems(Prefs().get_string(keys::kDeckAndBackgroundsAlreadyBoughtJson));
    }
    engine::Button* BuyButton() { return hub().coinsPopUpButtonBuyStuff->get_component<engine::Button>(); }
    std::string PopUpText() { return TextOf(hub().coinsPopUpText); }
    bool Owned(int item) {
        const auto& owned = hub().decksAndBackgroundsAlreadyBought;
        return std::find(owned.begin(), owned.end(), item) != owned.end();
    }
    // A card face down and one face up, for the looks.
    CardManagerScript& FaceDown() {
        for (CardManagerScript* c : hub().cardRefScripts)
            if (!c->cardVisible) return *c;
        return card(0);
    }
    CardManagerScript& FaceUp() { return card(0); }
    engine::SpriteRef Face(int set, int value) { return hub().faceSprite[static_cast<std::size_t>(set * 52 + value)]; }
};

// Every look is drawn only once it is shown: a board makes the ones in use, the store's first
// opening its previews, using an item the rest of it.
TEST_F(StoreTest, LooksAreMadeWhenFirstShown) {
    engine::sprites().clear();
    LoadPrepared([](engine::PrefStore& p) {
        p.set_int(keys::kTotalEarnPoints, 5000);  // every tier open
        p.set_int(keys::kCurrentFaceSelectedNumber, 2);
        p.set_string(keys::kDeckAndBackgroundsAlreadyBoughtJson, store::WriteOwnedItems({0, 1, 24, 30, 32, 33}));
    });
    const auto made = [](const std::string& name) { return engine::sprites().made(name); };
    EXPECT_TRUE(made(assets::face_name(2, 0)));
    EXPECT_FALSE(made(assets::face_name(3, 39))) << "a face set not in use";
    EXPECT_FALSE(made(assets::back_name(5)));
    OpenStore();
    EXPECT_TRUE(made(assets::face_name(3, 39))) << "a preview in the store";
    EXPECT_TRUE(made(assets::back_name(5)));
    EXPECT_EQ(hub().useFaceBtn[3]->object().find_child("Ace")->get_component<engine::Image>()->sprite,
              Face(3, 39));
    hub().ClickOnUseFaceBtn(3);  // owned: used at once
    EXPECT_EQ(FaceUp().visibleCard, Face(3, FaceUp().cardValue));
}

TEST_F(StoreTest, ANewInstallOwnsTheFourFreeItemsAndStoresNothingUntilItsFirstPurchase) {
    LoadPrepared([](engine::PrefStore& p) { p.set_int(keys::kCoinsCount, 25); });
    EXPECT_EQ(hub().decksAndBackgroundsAlreadyBought, (std::vector<int>{0, 1, 24, 30}));
    OpenStore();
    EXPECT_FALSE(Prefs().has(keys::kDeckAndBackgroundsAlreadyBoughtJson));
    hub().ClickOnUseDeckBtn(2);
    PressBuy();
    EXPECT_EQ(StoredOwned(), (std::vector<int>{0, 1, 24, 30, 2}));
    EXPECT_EQ(Prefs().get_int(keys::kCoinsCount), 0) << "exactly the price can be paid";
    EXPECT_TRUE(Prefs().has(keys::kMsgPurchaseSent)) << "the first purchase posts the inbox's note";
}

TEST_F(StoreTest, FirstRunListsFollowTheInstallMarkers) {
    struct Case {
        const char* name;
        std::function<void(engine::PrefStore&)> markers;
        std::vector<int> owned;
    };
    std::vector<int> oldest;
    for (int i = 0; i < 30; ++i)
        if (i != 18 && i != 19 && i != 22 && i != 23) oldest.push_back(i);
    oldest.push_back(30);  // the version-140 marker, which the oldest installs get, adds face set 0
    const Case cases[] = {
        {"New", {}, {0, 1, 24, 30}},
        {"Migrated", [](engine::PrefStore& p) { p.set_int(keys::kPlayerHasPlayedOnceVersion150, 1); },
         {0, 1, 4, 5, 8, 9, 12, 13, 16, 17, 20, 21, 24, 30}},
        {"Oldest", [](engine::PrefStore& p) { p.set_int(keys::kPlayerHasPlayedOnce, 1); }, oldest},
        {"DocumentWithoutFace0AndVersion140",
         [](engine::PrefStore& p) {
             p.set_int(keys::kPlayerHasPlayedOnceVersion140, 1);
             p.set_string(keys::kDeckAndBackgroundsAlreadyBoughtJson, store::WriteOwnedItems({0, 1, 24, 9}));
         },
         {0, 1, 24, 9, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        engine::set_prefs(engine::PrefStore::open(":memory:"));
        LoadPrepared(c.markers);
        EXPECT_EQ(hub().decksAndBackgroundsAlreadyBought, c.owned);
    }
}

TEST_F(StoreTest, LocksAndGateTextsFollowTheRacePoints) {
    struct Case {
        int points;
        std::vector<bool> locked;  // tiers 1 to 5
    };
    const Case cases[] = {{0, {true, true, true, true, true}},       {99, {true, true, true, true, true}},
                          {100, {false, true, true, true, true}},    {499, {false, false, true, true, true}},
                          {800, {false, false, false, false, true}}, {1200, {false, false, false, false, false}}};
    LoadPrepared();
    const char* gates[] = {"100", "250", "500", "800", "1200"};
    for (int j = 0; j < 5; ++j) EXPECT_EQ(TextOf(hub().storeLockText[j]), gates[j]);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        Prefs().set_int(keys::kTotalEarnPoints, c.points);
        hub().BuildStore();
        for (int j = 0; j < 5; ++j) EXPECT_EQ(Shown(hub().storelock[j]), c.locked[j]) << "tier " << j + 1;
    }
}

TEST_F(StoreTest, ALockedItemTellsItsGateAndAnOpenOneIsOffered) {
    struct Case {
        const char* name;
        void (GameManagerScript::*tap)(int);
        int index;
        std::string message;
    };
    LoadPrepared([](engine::PrefStore& p) { p.set_int(keys::kCoinsCount, 1000); });
    const Case cases[] = {
        {"Deck4", &GameManagerScript::ClickOnUseDeckBtn, 4, Lg().ToUnlockDeck("100")},
        {"Deck23", &GameManagerScript::ClickOnUseDeckBtn, 23, Lg().ToUnlockDeck("1200")},
        {"Background2", &GameManagerScript::ClickOnUseBackgroundBtn, 2, Lg().ToUnlockBG("250")},
        {"Face5", &GameManagerScript::ClickOnUseFaceBtn, 5, Lg().ToUnlockFace("1200")},
    };
    OpenStore();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs().set_int(keys::kTotalEarnPoints, 99);
        (hub().*c.tap)(c.index);
        AdvanceSeconds(1);
        EXPECT_TRUE(Shown(hub().DialoguePopUp));
        EXPECT_EQ(DialogueText(), c.message);
        EXPECT_EQ(DialogueTitle(), Lg().Store());
        EXPECT_FALSE(Shown(hub().coinsPopUp));
        hub().HideDialoguePopUp();
        AdvanceSeconds(1);
    }
    hub().ClickOnRacePointsGate(9);
    EXPECT_EQ(DialogueText(), Lg().ToUnlockDeck("250")) << "the gate button of deck 9's tier";
    hub().HideDialoguePopUp();
    AdvanceSeconds(1);
    Prefs().set_int(keys::kTotalEarnPoints, 100);
    hub().ClickOnUseDeckBtn(4);
    AdvanceSeconds(1);
    EXPECT_TRUE(Shown(hub().coinsPopUp));
    EXPECT_EQ(PopUpText(), Lg().GreatChoice());
    EXPECT_EQ(TextOf(hub().coinsPopUpButtonBuyStuffText), Lg().BuyFor(200));
    EXPECT_TRUE(Shown(hub().coinsPopUpButtonBuyStuff));
}

TEST_F(StoreTest, TappingAnOwnedItemUsesItAtOnceWithoutAPopUpOrASound) {
    LoadPrepared([](engine::PrefStore& p) {
        p.set_string(keys::kDeckAndBackgroundsAlreadyBoughtJson, store::WriteOwnedItems({0, 1, 24, 30, 26, 33}));
        p.set_int(keys::kTotalEarnPoints, 600);
    });
    OpenStore();
    ASSERT_NE(hub().deckSelectedRef, nullptr);
    EXPECT_EQ(hub().deckSelectedRef->parent(), &hub().useDeckBtn[0]->object());
    engine::recording_audio().clear();
    hub().ClickOnUseDeckBtn(1);
    hub().ClickOnUseBackgroundBtn(2);
    hub().ClickOnUseFaceBtn(3);
    Frames(2);
    EXPECT_TRUE(engine::recording_audio().log.empty());
    EXPECT_FALSE(Shown(hub().coinsPopUp));
    EXPECT_FALSE(Shown(hub().DialoguePopUp));
    EXPECT_EQ(hub().deckSelectedRef->parent(), &hub().useDeckBtn[1]->object());
    EXPECT_EQ(hub().backgroundSelectedRef->parent(), &hub().useBackgroundBtn[2]->object());
    EXPECT_EQ(hub().faceSelectedRef->parent(), &hub().useFaceBtn[3]->object());
    EXPECT_EQ(Prefs().get_int(keys::kCurrentDeckSelectedNumber), 1);
    EXPECT_EQ(Prefs().get_int(keys::kCurrentBackgroundSelectedNumber), 2);
    EXPECT_EQ(Prefs().get_int(keys::kCurrentFaceSelectedNumber), 3);
    EXPECT_EQ(FaceDown().spriteRenderer->sprite, hub().decksSprite[1]);
    EXPECT_EQ(hub().mapBackground->get_component<engine::SpriteRenderer>()->sprite, hub().backgroundsSprite[2]);
    EXPECT_EQ(FaceUp().spriteRenderer->sprite, Face(3, FaceUp().cardValue));
    int marks = 0;
    engine::world().visit([&](engine::Object& o) { marks += o.name == "Selected" && !o.destroyed(); });
    EXPECT_EQ(marks, 3) << "one mark a kind";
}

TEST_F(StoreTest, BuyingTakesThePriceOwnsUsesAndStoresTheItem) {
    LoadPrepared([](engine::PrefStore& p) {
        p.set_int(keys::kCoinsCount, 700);
        p.set_int(keys::kTotalEarnPoints, 250);
    });
    OpenStore();
    ASSERT_NE(hub().storeScene.priceTags[8], nullptr);
    EXPECT_TRUE(Shown(hub().storeScene.priceTags[8]));
    EXPECT_EQ(hub().storeScene.priceTags[0], nullptr) << "an owned item has no tag";
    hub().ClickOnUseDeckBtn(8);
    AdvanceSeconds(1);
    PressBuy();
    EXPECT_EQ(Prefs().get_int(keys::kCoinsCount), 0);
    EXPECT_EQ(TextOf(hub().coinsTopText), "0");
    EXPECT_TRUE(Owned(8));
    EXPECT_EQ(StoredOwned(), (std::vector<int>{0, 1, 24, 30, 8}));
    EXPECT_EQ(Prefs().get_int(keys::kCurrentDeckSelectedNumber), 8);
    EXPECT_EQ(FaceDown().spriteRenderer->sprite, hub().decksSprite[8]);
    EXPECT_FALSE(Shown(hub().storeScene.priceTags[8]));
    AdvanceSeconds(1);
    EXPECT_FALSE(Shown(hub().coinsPopUp)) << "the pop-up closes after the purchase";
}

TEST_F(StoreTest, TooFewCoinsShowTheNotEnoughTextWithoutABuyButton) {
    LoadPrepared([](engine::PrefStore& p) { p.set_int(keys::kCoinsCount, 49); });
    OpenStore();
    hub().ClickOnUseDeckBtn(2);  // 25: buyable, a listener bound
    AdvanceSeconds(1);
    hub().ClickOnCloseCoinsPopUp();
    AdvanceSeconds(1);
    hub().ClickOnUseDeckBtn(3);  // 50
    AdvanceSeconds(1);
    EXPECT_EQ(PopUpText(), Lg().NotEnough());
    EXPECT_FALSE(Shown(hub().coinsPopUpButtonBuyStuff));
    EXPECT_FALSE(Shown(hub().coinsPopUpButtonBuyCoins));
    EXPECT_EQ(BuyButton()->listener_count(), 0u) << "the old offer's listener is gone";
    EXPECT_EQ(Prefs().get_int(keys::kCoinsCount), 49);
}

TEST_F(StoreTest, AnOfferCancelledThenAnotherBoughtBuysTheOtherAtItsPrice) {
    LoadPrepared([](engine::PrefStore& p) { p.set_int(keys::kCoinsCount, 100); });
    OpenStore();
    hub().ClickOnUseDeckBtn(3);  // 50
    AdvanceSeconds(1);
    hub().ClickOnCloseCoinsPopUp();
    PressBuy();  // during the slide-out: the cancelled offer is gone
    EXPECT_EQ(Prefs().get_int(keys::kCoinsCount), 100);
    AdvanceSeconds(1);
    hub().ClickOnUseDeckBtn(2);  // 25
    AdvanceSeconds(1);
    PressBuy();
    EXPECT_EQ(Prefs().get_int(keys::kCoinsCount), 75);
    EXPECT_TRUE(Owned(2));
    EXPECT_FALSE(Owned(3));
}

// Mended: a second press during the 0.7 s slide-out spent the price again.
TEST_F(StoreTest, ASecondPressWhileThePopUpSlidesOutBuysNothing) {
    LoadPrepared([](engine::PrefStore& p) { p.set_int(keys::kCoinsCount, 60); });
    OpenStore();
    hub().ClickOnUseDeckBtn(3);  // 50
    AdvanceSeconds(1);
    PressBuy();
    BuyButton()->click();
    Frames(10);
    BuyButton()->click();
    EXPECT_EQ(Prefs().get_int(keys::kCoinsCount), 10);
    EXPECT_EQ(StoredOwned(), (std::vector<int>{0, 1, 24, 30, 3}));
}

// Mended: buying checked neither ownership nor the balance.
TEST_F(StoreTest, APurchaseOfAnOwnedItemOrOneTheBalanceCannotPayIsRefused) {
    LoadPrepared([](engine::PrefStore& p) { p.set_int(keys::kCoinsCount, 30); });
    OpenStore();
    hub().referenceOfTheStuffThePlayerIsTryingToBuy = 1;  // owned from the start
    hub().ClickOnBuyStuff(0);
    EXPECT_EQ(hub().decksAndBackgroundsAlreadyBought, (std::vector<int>{0, 1, 24, 30}));
    hub().referenceOfTheStuffThePlayerIsTryingToBuy = 3;
    hub().ClickOnBuyStuff(50);
    EXPECT_EQ(Prefs().get_int(keys::kCoinsCount), 30) << "never below zero";
    EXPECT_FALSE(Owned(3));
    EXPECT_FALSE(Prefs().has(keys::kDeckAndBackgroundsAlreadyBoughtJson));
}

// Mended: the buy button read the shared "item being bought" field, which another tap can change.
TEST_F(StoreTest, TheBuyButtonBuysTheItemItOfferedAtThatItemsPrice) {
    LoadPrepared([](engine::PrefStore& p) {
        p.set_int(keys::kCoinsCount, 5000);
        p.set_int(keys::kTotalEarnPoints, 1200);
    });
    OpenStore();
    hub().ClickOnUseDeckBtn(2);  // 25
    AdvanceSeconds(1);
    hub().referenceOfTheStuffThePlayerIsTryingToBuy = 23;  // 14000, changed behind the offer's back
    PressBuy();
    EXPECT_TRUE(Owned(2));
    EXPECT_FALSE(Owned(23));
    EXPECT_EQ(Prefs().get_int(keys::kCoinsCount), 4975);
}

TEST_F(StoreTest, BuyingAFaceSetGivesEveryCardTheSameCardOfTheNewSet) {
    LoadPrepared([](engine::PrefStore& p) {
        p.set_int(keys::kCoinsCount, 5000);
        p.set_int(keys::kTotalEarnPoints, 500);
        p.set_string(keys::kDeckAndBackgroundsAlreadyBoughtJson, store::WriteOwnedItems({0, 1, 24, 30, 31}));
        p.set_int(keys::kCurrentFaceSelectedNumber, 1);
    });
    for (CardManagerScript* c : hub().cardRefScripts) ASSERT_EQ(c->visibleCard, Face(1, c->cardValue));
    OpenStore();
    hub().ClickOnUseFaceBtn(3);
    AdvanceSeconds(1);
    PressBuy();
    for (CardManagerScript* c : hub().cardRefScripts) {
        EXPECT_EQ(c->visibleCard, Face(3, c->cardValue)) << c->cardRef;
        if (c->cardVisible) {
            EXPECT_EQ(c->spriteRenderer->sprite, c->visibleCard) << c->cardRef;
        }
    }
    for (int v = 0; v < 52; ++v) EXPECT_EQ(hub().cardSignPlayed[v], Face(3, v)) << v;
}

TEST_F(StoreTest, TheInboxNoteComesOnlyWithAFirstPurchaseBelowSixteenItems) {
    std::vector<int> many;
    for (int i = 0; i < 16; ++i) many.push_back(i == 2 ? 30 : i);  // 16 items, deck 2 not among them
    LoadPrepared([&](engine::PrefStore& p) {
        p.set_int(keys::kCoinsCount, 100);
        p.set_string(keys::kDeckAndBackgroundsAlreadyBoughtJson, store::WriteOwnedItems(many));
    });
    OpenStore();
    hub().ClickOnUseDeckBtn(2);
    AdvanceSeconds(1);
    PressBuy();
    EXPECT_TRUE(Owned(2));
    EXPECT_FALSE(Prefs().has(keys::kMsgPurchaseSent));
}

TEST_F(StoreTest, TextsReadingBuyTakeTheStoresWordOnceAndNoneReadsOpen) {
    LoadPrepared();
    OpenStore();
    int buy = 0;
    for (engine::Text* t : hub().allTextBuy) {
        EXPECT_NE(t->text, "Open");
        buy += t->object().name == "Buy";
    }
    EXPECT_EQ(buy, 32) << "one on each tag of an item not owned";
    engine::Text* word = hub().storeScene.priceTags[2]->find_child("Buy")->get_component<engine::Text>();
    word->text = "Achat";  // a word that is not "Buy" is never touched
    hub().ClickOnCloseHeroStoreScreen();
    AdvanceSeconds(1);
    OpenStore();
    EXPECT_EQ(word->text, "Achat");
}

struct LooksCase {
    const char* name;
    int deck, background, face;        // stored
    int shownDeck, shownBackground, shownFace;
};
void PrintTo(const LooksCase& c, std::ostream* os) { *os << c.name; }

class StoredLooks : public StoreTest, public ::testing::WithParamInterface<LooksCase> {};

TEST_P(StoredLooks, TheBoardStartsWithTheChosenLooksAndAValueThatNamesNoneReadsAsTheFirst) {
    const LooksCase& c = GetParam();
    LoadPrepared([&](engine::PrefStore& p) {
        p.set_int(keys::kCurrentDeckSelectedNumber, c.deck);
        p.set_int(keys::kCurrentBackgroundSelectedNumber, c.background);
        p.set_int(keys::kCurrentFaceSelectedNumber, c.face);
    });
    EXPECT_EQ(hub().currentDeckSelectedNumber, c.shownDeck);
    EXPECT_EQ(hub().currentBackgroundSelectedNumber, c.shownBackground);
    EXPECT_EQ(hub().currentFaceSelectedNumber, c.shownFace);
    EXPECT_EQ(FaceDown().spriteRenderer->sprite, hub().decksSprite[c.shownDeck]);
    EXPECT_EQ(hub().pileManagerScript->pileIsNotOutSprite, hub().decksSprite[c.shownDeck]);
    EXPECT_EQ(hub().pileManagerScript->pileRenderer->sprite, hub().decksSprite[c.shownDeck]);
    EXPECT_EQ(hub().mapBackground->get_component<engine::SpriteRenderer>()->sprite,
              hub().backgroundsSprite[c.shownBackground]);
    EXPECT_EQ(FaceUp().spriteRenderer->sprite, Face(c.shownFace, FaceUp().cardValue));
    OpenStore();
    EXPECT_EQ(hub().deckSelectedRef->parent(), &hub().useDeckBtn[c.shownDeck]->object());
}

INSTANTIATE_TEST_SUITE_P(Keys, StoredLooks,
                         ::testing::Values(LooksCase{"Chosen", 13, 4, 5, 13, 4, 5},
                                           LooksCase{"Last", 23, 5, 5, 23, 5, 5},
                                           LooksCase{"Negative", -1, -3, -2, 0, 0, 0},
                                           LooksCase{"PastTheEnd", 24, 6, 6, 0, 0, 0},
                                           LooksCase{"Huge", 999999, 77, 12345, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreTest, TheStoreOpensPausedAndItsCloseAndTheBackKeyLiftThePause) {
    LoadPrepared();
    hub().storeBtn->get_component<engine::Button>()->click();
    AdvanceSeconds(1);
    EXPECT_TRUE(Shown(hub().HeroStoreScreen));
    EXPECT_TRUE(Paused());
    EXPECT_EQ(TextOf(hub().giftText), "19 : 59");
    hub().ClickOnCloseHeroStoreScreen();
    AdvanceSeconds(1);
    EXPECT_FALSE(Shown(hub().HeroStoreScreen));
    EXPECT_FALSE(Paused());
    OpenStore();
    PressBack();
    AdvanceSeconds(1);
    EXPECT_FALSE(Shown(hub().HeroStoreScreen)) << "the back key runs the store's close";
}

}  // namespace
