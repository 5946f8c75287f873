// The deal: which element of the winnable lists is played, the replay document, the
// shuffled deal and the identity of every card.
#include <algorithm>
#include <set>

#include "board_fixture.h"
#include "core/store_keys.h"
#include "deal_lists.h"
#include "engine/platform/json.h"

namespace {

class DealTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        lists_[0] = FixtureDealList(0);
        lists_[1] = FixtureDealList(1);
    }
    // Loads the board with the fixture lists in place of the shipped ones.
    void LoadWithLists() {
        LoadBoard([this](GameManagerScript& h) { h.winableAllGameType = {lists_[0], lists_[1]}; });
    }
    std::array<int, 52> Dealt() { return hub().cardRefValueSign; }
    static bool IsDeck(const std::array<int, 52>& d) {
        std::set<int> s(d.begin(), d.end());
        return s.size() == 52 && *s.begin() == 0 && *s.rbegin() == 51;
    }
    // A player who has played before, with winnable deals and one card drawn.
    static void ReturningPlayer() {
        engine::prefs().set_int(keys::kPlayerHasPlayedOnceVersion150, 166);
        engine::prefs().set_int(keys::kOneCardWithdrawn, 1);
    }
    std::array<std::string, 2> lists_;
};

TEST_F(DealTest, FreshInstallDealsElement777WithTheFirstLaunchOptions) {
    LoadWithLists();
    EXPECT_EQ(hub().idWinableGame, 777);
    EXPECT_EQ(Dealt(), FixtureDeck(0, 777));
    EXPECT_EQ(engine::prefs().get_int(keys::kPlayerHasPlayedOnceVersion150), 166);
    EXPECT_TRUE(CoreStaticData::hasSound);
    EXPECT_FALSE(CoreStaticData::hasMusic);
    EXPECT_FALSE(CoreStaticData::thoughtFulMode);
    EXPECT_FALSE(CoreStaticData::ThreeCardsWithdrawn);
    EXPECT_FALSE(CoreStaticData::gameDifficulty);
    EXPECT_FALSE(CoreStaticData::hasNotifications);
    EXPECT_TRUE(CoreStaticData::gameWinable);
    EXPECT_EQ(hub().tNW, 1);
    EXPECT_TRUE(hub().startStateOfGameWinable);
    EXPECT_FALSE(hub().startStateOfThreeCardsWithdrawn);

    // The next game is no longer the first one.
    ReloadBoard([this](GameManagerScript& h) { h.winableAllGameType = {lists_[0], lists_[1]}; });
    EXPECT_NE(hub().idWinableGame, 777);
    EXPECT_EQ(engine::prefs().get_int(keys::kPlayerHasPlayedOnceVersion150), 166);
}

TEST_F(DealTest, AnOldInstallGetsItsMarkersAndNoFirstLaunchOptions) {
    engine::prefs().set_int(keys::kPlayerHasPlayedOnce, 1);
    LoadWithLists();
    EXPECT_EQ(engine::prefs().get_int(keys::kPlayerHasPlayedOnceVersion140), 1);
    EXPECT_EQ(engine::prefs().get_int(keys::kPlayerHasPlayedOnceVersion150), 1);
    // No option key was written: every option but thoughtful mode stays on.
    EXPECT_TRUE(CoreStaticData::hasMusic);
    EXPECT_TRUE(CoreStaticData::ThreeCardsWithdrawn);
    EXPECT_TRUE(CoreStaticData::hasNotifications);
    EXPECT_FALSE(CoreStaticData::thoughtFulMode);
    EXPECT_EQ(hub().tNW, 3);
    EXPECT_GE(hub().idWinableGame, 1000);  // a random element of the three-card list
    EXPECT_NE(hub().idWinableGame, 1777);
    EXPECT_EQ(Dealt(), FixtureDeck(1, hub().idWinableGame - 1000));
}

TEST_F(DealTest, TheInboxComesOnAtTheThirdLaunchOnly) {
    for (int launches : {2, 3, 4}) {
        SCOPED_TRACE(launches);
        engine::set_prefs(engine::PrefStore::open(":memory:"));
        ReturningPlayer();
        engine::prefs().set_int(keys::kNoNotifications, 1);
        engine::prefs().set_int(keys::kNumberOfTimeTheAppWasLaunched, launches);
        ReloadBoard();
        EXPECT_EQ(CoreStaticData::hasNotifications, launches == 3);
    }
}

TEST_F(DealTest, DailyChallengeElementFollowsTheDate) {
    struct Case {
        int month, day, element;
    };
    for (const Case& c : {Case{1, 1, 1}, Case{3, 1, 63}, Case{12, 31, 372}}) {
        SCOPED_TRACE(c.element);
        engine::set_prefs(engine::PrefStore::open(":memory:"));
        ReturningPlayer();
        engine::prefs().set_int(keys::kDailyChallengeGame, 1);
        SetDate(2023, c.month, c.day);
        Reset();
        LoadWithLists();
        EXPECT_EQ(hub().idWinableGame, c.element);
        EXPECT_EQ(Dealt(), FixtureDeck(0, c.element));
        EXPECT_EQ(hub().dayDC, c.day);
        EXPECT_EQ(hub().monthDC, c.month);
        EXPECT_EQ(hub().numberOfMinutes, 5);
        EXPECT_TRUE(hub().thereIsATimerForThatLevel);
        EXPECT_EQ(TimeText(), "5 : 00");
    }
}

TEST_F(DealTest, TheReplayDocumentIsAppliedOnceAndDeleted) {
    ReturningPlayer();
    std::array<int, 52> replay{};
    for (int k = 0; k < 52; ++k) replay[k] = 51 - k;
    engine::Json doc;
    doc["cardRefValueSign"] = replay;
    engine::prefs().set_string(keys::kSavedCardRefValueSignJson, engine::dump_json(doc));
    LoadWithLists();
    EXPECT_EQ(Dealt(), replay);
    EXPECT_EQ(hub().idWinableGame, -1);
    EXPECT_FALSE(engine::prefs().has(keys::kSavedCardRefValueSignJson));

    ReloadBoard([this](GameManagerScript& h) { h.winableAllGameType = {lists_[0], lists_[1]}; });
    EXPECT_NE(Dealt(), replay);
    EXPECT_NE(hub().idWinableGame, -1);
}

// A stored deck that is not each card once would deal a broken table: the deal stays as it was.
TEST_F(DealTest, ABrokenReplayIsDeletedAndIgnored) {
    std::string full = "[";
    for (int k = 0; k < 52; ++k) full += (k ? "," : "") + std::to_string(51 - k);
    const std::string repeat = "[0,0" + full.substr(full.find(',', full.find(',') + 1));  // 52 entries, 0 twice
    const std::string cases[] = {
        "{\"cardRefValueSign\":[1,2,3]}",           // too short
        "{\"cardRefValueSign\":" + full + ",7]}",   // too long
        "{\"cardRefValueSign\":" + repeat + "]}",   // a card twice
        "{\"cardRefValueSign\":[52" + full.substr(full.find(',')) + "]}",  // a value out of range
        "{\"cardRefValueSign\":\"cards\"}",         // not a list
        "{\"cardRefValueSign\":[",                  // truncated
    };
    engine::set_prefs(engine::PrefStore::open(":memory:"));
    ReturningPlayer();
    engine::random().seed(kSeed);
    LoadWithLists();
    const std::array<int, 52> expected = Dealt();
    const int expectedId = hub().idWinableGame;
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        engine::set_prefs(engine::PrefStore::open(":memory:"));
        ReturningPlayer();
        engine::prefs().set_string(keys::kSavedCardRefValueSignJson, text);
        engine::random().seed(kSeed);
        ReloadBoard([this](GameManagerScript& h) { h.winableAllGameType = {lists_[0], lists_[1]}; });
        EXPECT_EQ(Dealt(), expected);
        EXPECT_EQ(hub().idWinableGame, expectedId);
        EXPECT_FALSE(engine::prefs().has(keys::kSavedCardRefValueSignJson));
    }
}

TEST_F(DealTest, ABrokenListElementGivesTheShuffledDeal) {
    // Element 777 of a fresh install: a repeated card, a short deck, a value past 51, no deck at all.
    auto listWith = [](const std::string& element) {
        std::string s = "[";
        for (int i = 0; i < 777; ++i) s += "{\"id\":" + std::to_string(i) + ",\"cr\":[]},";
        return s + element + "]";
    };
    std::string deck = "";
    for (int k = 0; k < 51; ++k) deck += std::to_string(k) + ",";
    const std::string cases[] = {
        "{\"id\":5,\"cr\":[" + deck + "0]}",
        "{\"id\":5,\"cr\":[" + deck.substr(0, deck.size() - 1) + "]}",
        "{\"id\":5,\"cr\":[" + deck + "99]}",
        "{\"id\":5}",
        "",  // the list ends before element 777
    };
    for (const std::string& element : cases) {
        SCOPED_TRACE(element);
        engine::set_prefs(engine::PrefStore::open(":memory:"));
        std::string list = element.empty() ? "[]" : listWith(element);
        engine::random().seed(kSeed);
        ReloadBoard([&](GameManagerScript& h) { h.winableAllGameType = {list, list}; });
        EXPECT_EQ(hub().idWinableGame, -1);
        EXPECT_TRUE(IsDeck(Dealt()));
        // The seven column ends are the first seven values of the first shuffle.
        for (int c = 0; c < 7; ++c) EXPECT_EQ(Dealt()[c * (c + 1) / 2 + c], hub().VPDetails[c]);
    }
}

TEST_F(DealTest, TheShuffledDealIsPinnedByTheSeed) {
    ReturningPlayer();
    engine::prefs().set_int(keys::kGameWinable, 1);  // random deals
    LoadBoard();
    ASSERT_FALSE(CoreStaticData::gameWinable);
    EXPECT_EQ(hub().idWinableGame, -1);
    const std::array<int, 52> first = Dealt();
    EXPECT_TRUE(IsDeck(first));
    engine::random().seed(kSeed);
    ReloadBoard();
    EXPECT_EQ(Dealt(), first);
    // Golden: the column ends and the first stock cards for the fixture's seed.
    const std::array<int, 7> ends = hub().VPDetails;
    EXPECT_EQ(ends, (std::array<int, 7>{1, 50, 24, 32, 43, 40, 3}));
    EXPECT_EQ((std::array<int, 4>{first[28], first[29], first[30], first[31]}), (std::array<int, 4>{0, 30, 35, 19}));
}

TEST_F(DealTest, CardIdentityFollowsTheValue) {
    ReturningPlayer();
    LoadWithLists();
    struct Case {
        int value, rank, suit, color;
    };
    for (const Case& c : {Case{48, 10, 3, 1}, Case{12, 13, 0, 2}, Case{0, 1, 0, 2}, Case{13, 1, 1, 1},
                          Case{38, 13, 2, 2}, Case{51, 13, 3, 1}}) {
        SCOPED_TRACE(c.value);
        const auto& d = hub().cardRefValueSign;
        const int ref = static_cast<int>(std::find(d.begin(), d.end(), c.value) - d.begin());
        ASSERT_LT(ref, 52);
        const CardManagerScript& s = card(ref);
        EXPECT_EQ(s.cardRef, ref);
        EXPECT_EQ(s.cardValue, c.value);
        EXPECT_EQ(s.cardRank, c.rank);
        EXPECT_EQ(s.cardSuit, c.suit);
        EXPECT_EQ(s.cardColor, c.color);
        EXPECT_FALSE(s.cardIsAMagicCard);
        EXPECT_EQ(s.visibleCard, hub().cardStore[c.value]);
    }
}

}  // namespace
