// The coin balance and its one road of change, the board's counter, the win screen's coin panel
// with its count-up and video offer, and the tripled-coins message of the next start.
#include <climits>
#include <string>

#include "tests/progression/coins_fixture.h"

namespace {

TEST_F(CoinsTest, TheStartUpCreatesTheBalanceAndShowsTheStoredOne) {
    LoadPrepared();
    EXPECT_TRUE(Prefs().has(keys::kCoinsCount));
    EXPECT_EQ(Prefs().get_int(keys::kCoinsCount, -1), 0);
    EXPECT_EQ(TextOf(hub().coinsTopText), "0");

    Prefs().set_int(keys::kCoinsCount, 12345);
    ReloadBoard();
    EXPECT_EQ(hub().coinsCount, 12345);
    EXPECT_EQ(TextOf(hub().coinsTopText), "12345") << "decimal, without grouping";
    EXPECT_EQ(TextOf(hub().storeScene.balanceText), "12345");
}

TEST_F(CoinsTest, EveryChangeReadsTheStoredBalanceFirstAndWritesItAtOnce) {
    LoadPrepared();
    struct Step {
        int stored, amount, after;
    };
    const Step steps[] = {
        {0, 0, 0},  {0, 40, 40}, {40, -40, 0}, {300, -200, 100}, {5, 100, 105},
        // A stored balance at the end of int stops there instead of wrapping round.
        {INT_MAX, 1, INT_MAX}, {INT_MIN, -1, INT_MIN},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.stored) + " + " + std::to_string(s.amount));
        Prefs().set_int(keys::kCoinsCount, s.stored);  // the key, not the field, is the truth
        hub().coinsCount = -7;
        hub().GetAddSaveCoinsAndUpdateTextCoinTop(s.amount);
        EXPECT_EQ(hub().coinsCount, s.after);
        EXPECT_EQ(Prefs().get_int(keys::kCoinsCount), s.after);
        EXPECT_EQ(TextOf(hub().coinsTopText), std::to_string(s.after));
    }
    hub().AddCoinsWonToCoinsNumber(5);
    EXPECT_EQ(hub().coinsCount, INT_MIN + 5) << "the field alone";
    EXPECT_EQ(Prefs().get_int(keys::kCoinsCount), INT_MIN);
}

struct OfferCase {
    const char* name;
    int wonSinceInstall;  // -1: no counter stored
    bool videoReady;
    bool offered;
};
void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.name; }

class WinScreenOffer : public CoinsTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(WinScreenOffer, TheCoinPanelShowsTheOfferOnWinsSevenTenThirteenWithAVideoReady) {
    const OfferCase& c = GetParam();
    LoadPrepared([&](engine::PrefStore& p) {
        if (c.wonSinceInstall >= 0) p.set_int(keys::kNumberOfGamesWonSinceTheInstal, c.wonSinceInstall);
    });
    VideoReady(c.videoReady);
    engine::recording_audio().clear();
    hub().ClickOnContinue();
    EXPECT_TRUE(Shown(hub().coinsContainerWinScreen));
    EXPECT_FALSE(Shown(hub().scoreContainerWinScreen));
    EXPECT_EQ(Played("cashSound"), 1);
    EXPECT_EQ(Shown(hub().coinsContainerWinScreenVungleAvailable), c.offered);
    EXPECT_EQ(Shown(hub().coinsContainerWinScreenVungleNotAvailable), !c.offered);
    const int n = hub().wonCoinsWithThisGame;
    EXPECT_EQ(TextOf(hub().coinsTextWinScreen2), c.offered ? Lg().GainMoreCoins(2 * n) : Lg().WatchVideoForCoins(2 * n));
}

INSTANTIATE_TEST_SUITE_P(Wins, WinScreenOffer,
                         ::testing::Values(OfferCase{"NoCounter", -1, true, false},
                                           OfferCase{"Fourth", 4, true, false}, OfferCase{"Sixth", 6, true, false},
                                           OfferCase{"Seventh", 7, true, true}, OfferCase{"Eighth", 8, true, false},
                                           OfferCase{"Tenth", 10, true, true}, OfferCase{"Thirteenth", 13, true, true},
                                           OfferCase{"SeventhWithoutVideo", 7, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoinsTest, TheCountUpTakesASecondAndEndsOnTheCoinsWon) {
    LoadPrepared();
    EXPECT_EQ(hub().wonCoinsWithThisGame, 0) << "nothing is won before Continue";
    hub().ClickOnContinue();
    const int n = hub().wonCoinsWithThisGame;
    EXPECT_GE(n, 35);
    EXPECT_LE(n, 44);
    EXPECT_EQ(TextOf(hub().winTextNumberOfCoins[0]), "+ " + std::to_string(n));
    EXPECT_EQ(TextOf(hub().winTextNumberOfCoins[1]), "+ " + std::to_string(3 * n));
    AdvanceSeconds(0.5);
    const std::string half = TextOf(hub().coinsTextWinScreen);
    EXPECT_NE(half, "+ " + std::to_string(n) + Lg().Coin()) << "still counting: " << half;
    AdvanceSeconds(0.6);
    EXPECT_EQ(TextOf(hub().coinsTextWinScreen), "+ " + std::to_string(n) + Lg().Coin());
    EXPECT_EQ(Prefs().get_int(keys::kCoinsCount), 0) << "credited only when the game is left";
}

TEST_F(CoinsTest, ALongFrameShowsMoreThanTheCoinsWonForThatFrameOnly) {
    LoadPrepared();
    hub().ClickOnContinue();
    const int n = hub().wonCoinsWithThisGame;
    engine::Runtime::instance().run(1, 0.6);
    engine::Runtime::instance().run(1, 0.6);
    const std::string over = TextOf(hub().coinsTextWinScreen);
    EXPECT_GT(std::stoi(over.substr(2)), n) << over;
    engine::Runtime::instance().run(1, 0.6);
    EXPECT_EQ(TextOf(hub().coinsTextWinScreen), "+ " + std::to_string(n) + Lg().Coin());
}

TEST_F(CoinsTest, TheNextStartTellsTheVideoTotalOnceAndDeletesTheRequest) {
    LoadPrepared([](engine::PrefStore& p) { p.set_int(keys::kPlayerJustWatchedAVungleToWinAdditionalCoins, 120); });
    EXPECT_FALSE(Prefs().has(keys::kPlayerJustWatchedAVungleToWinAdditionalCoins));
    EXPECT_TRUE(Shown(hub().DialoguePopUp));
    EXPECT_EQ(DialogueText(), Lg().YouWon(120));
    EXPECT_EQ(DialogueTitle(), Lg().Congrats());
    EXPECT_EQ(Prefs().get_int(keys::kCoinsCount), 0) << "the coins were credited when they were won";
    ReloadBoard();
    SettleFlights();
    EXPECT_FALSE(Shown(hub().DialoguePopUp));
}

}  // namespace
