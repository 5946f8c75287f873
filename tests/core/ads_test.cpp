// The advertisement flow across whole processes, with the scripted plugin: the launch counter,
// the start gift, interstitials, rewarded videos and the controls it places.
#include <gtest/gtest.h>

#include "core/store_keys.h"
#include "engine/storage/pref_store.h"
#include "tests/core/services_fixture.h"

namespace {

class AdsTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        engine::Application::instance().set_language_override("English");
    }
};

TEST_F(AdsTest, TheLaunchCounterCountsProcessesOnOneStore) {
    StartProcess();
    EXPECT_EQ(engine::prefs().get_int(keys::kNumberOfTimeTheAppWasLaunched), 1);
    EXPECT_FALSE(hub().anAnimationIsRunning) << "the first launch places the deal at once";
    for (int i = 0; i < 3; ++i) ReloadBoardKeepingServices();
    EXPECT_EQ(engine::prefs().get_int(keys::kNumberOfTimeTheAppWasLaunched), 1) << "new games are not launches";

    // The splash loaded again in the same process: its copies remove themselves, counting nothing.
    AdManager* first = AdManager::instance;
    engine::world().load_scene_now("splash");
    RunUntilBoard();
    EXPECT_EQ(AdManager::instance, first);
    EXPECT_EQ(engine::prefs().get_int(keys::kNumberOfTimeTheAppWasLaunched), 1);
    int managers = 0;
    engine::world().visit([&](engine::Object& o) { managers += o.get_component<AdManager>() != nullptr; });
    EXPECT_EQ(managers, 1);

    StartProcess();
    EXPECT_EQ(engine::prefs().get_int(keys::kNumberOfTimeTheAppWasLaunched), 2);
    EXPECT_TRUE(hub().anAnimationIsRunning) << "from the second launch on the deal flies out of the pile";
    EXPECT_EQ(hub().adManagerScript, AdManager::instance);
}

TEST_F(AdsTest, TheStartGiftComesOnceInEveryProcessButTheFirst) {
    StartProcess();
    SendAds("OnInterstitialLoaded");
    Frames(5);
    EXPECT_FALSE(ads().startInterstitialShown) << "first run after installation";
    EXPECT_FALSE(ads().StartGiftHandedOver());

    StartProcess(false);  // the next process; the plugin reports during the splash
    SendAds("OnInterstitialLoaded");
    EXPECT_TRUE(ads().startInterstitialShown);
    EXPECT_FALSE(ads().StartGiftHandedOver()) << "no board yet: the gift waits";
    RunUntilBoard();
    EXPECT_TRUE(ads().StartGiftHandedOver());

    // Collecting it asks for an interstitial; a second load report in the process does nothing.
    ads().ShowStartInterstitial();
    EXPECT_EQ(bridge_->count("ShowInterstitial"), 1);
    SendAds("OnInterstitialLoaded");
    EXPECT_EQ(bridge_->count("ShowInterstitial"), 1);
}

TEST_F(AdsTest, InterstitialsOfTheFirstRunAndOfTheEndOfAGame) {
    StartProcess();
    ads().ShowStartInterstitial();
    EXPECT_EQ(bridge_->count("ShowInterstitial"), 0) << "never in the first run after installation";
    ads().ShowEndGameInterstitial();
    ads().ShowEndGameInterstitial();
    EXPECT_EQ(bridge_->count("ShowInterstitial"), 2) << "asked every time; showing it is the plugin's affair";
    EXPECT_EQ(bridge_->created, (std::vector<std::string>{"games.mivra.android.MivraManager"}));
}

TEST_F(AdsTest, ARewardedVideoIsOfferedOnlyWhileOneIsLoaded) {
    StartProcess();
    EXPECT_FALSE(ads().RewardedAvailable());
    SendAds("OnRewardedLoaded");
    EXPECT_TRUE(ads().RewardedAvailable());
    ads().PlayRewarded(&hub(), true);
    EXPECT_EQ(bridge_->methods(), (std::vector<std::string>{"ShowRewarded"}));
    EXPECT_FALSE(ads().RewardedAvailable());
    EXPECT_TRUE(ads().RewardedIsPlaying());
    SendAds("OnRewardedCompleted");
    EXPECT_FALSE(ads().RewardedIsPlaying());
    EXPECT_FALSE(ads().RewardedAvailable()) << "until the plugin loads the next one";
    SendAds("OnRewardedLoaded");
    EXPECT_TRUE(ads().RewardedAvailable());
}

// The plugin's reports after PlayRewarded, and how many grants they make.
struct RewardCase {
    const char* name;
    std::vector<const char*> reports;
    int grants;
};
void PrintTo(const RewardCase& c, std::ostream* os) { *os << c.name; }

class RewardOnCompletion : public AdsTest, public testing::WithParamInterface<RewardCase> {};

TEST_P(RewardOnCompletion, OnlyACompletedVideoEarnsItsReward) {
    StartProcess();
    SendAds("OnRewardedLoaded");
    hub().coinsFound = 20;
    ads().PlayRewarded(&hub(), true);
    EXPECT_EQ(ads().RewardsGranted(), 0) << "nothing is granted before the plugin reports";
    for (const char* report : GetParam().reports) SendAds(report);
    EXPECT_EQ(ads().RewardsGranted(), GetParam().grants);
    EXPECT_EQ(ads().RewardedIsPlaying(), GetParam().reports.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Reports, RewardOnCompletion,
    testing::Values(RewardCase{"Completed", {"OnRewardedCompleted"}, 1},
                    RewardCase{"CompletedThenClosed", {"OnRewardedCompleted", "OnRewardedClosed"}, 1},
                    RewardCase{"ClosedEarly", {"OnRewardedClosed"}, 0},
                    RewardCase{"ClosedThenALateCompletion", {"OnRewardedClosed", "OnRewardedCompleted"}, 0},
                    RewardCase{"CompletedTwice", {"OnRewardedCompleted", "OnRewardedCompleted"}, 1},
                    RewardCase{"NoReport", {}, 0}),
    [](const testing::TestParamInfo<RewardCase>& info) { return std::string(info.param.name); });

TEST_F(AdsTest, TheWinScreenVideoTriplesTheCoinsAndLeavesTheGameOnlyWhenItCompletes) {
    StartProcess();
    hub().playerHasWon = true;  // the win screen's offer
    hub().wonCoinsWithThisGame = 40;
    const int coins = engine::prefs().get_int(keys::kCoinsCount, 0);
    const std::uint64_t loads = engine::world().scene_loads();

    // Closed early: nothing earned, still on the win screen with the offer.
    SendAds("OnRewardedLoaded");
    hub().ClickOnTryAgainButtonToWatchAd();
    SendAds("OnRewardedClosed");
    EXPECT_EQ(engine::prefs().get_int(keys::kCoinsCount, 0), coins);
    EXPECT_FALSE(engine::prefs().has(keys::kPlayerJustWatchedAVungleToWinAdditionalCoins));
    EXPECT_FALSE(hub().playerHasWatchedRewarded);
    EXPECT_EQ(engine::world().scene_loads(), loads);

    SendAds("OnRewardedLoaded");
    hub().ClickOnTryAgainButtonToWatchAd();
    EXPECT_EQ(engine::prefs().get_int(keys::kCoinsCount, 0), coins) << "nothing before the plugin reports";
    SendAds("OnRewardedCompleted");
    EXPECT_EQ(engine::world().scene_loads(), loads + 1) << "the grant leaves the game for the next one";
    EXPECT_EQ(engine::prefs().get_int(keys::kCoinsCount), coins + 120) << "three times the coins won";
    EXPECT_EQ(engine::prefs().get_int(keys::kPlayerJustWatchedAVungleToWinAdditionalCoins), 120);
    RunUntilBoard();
    EXPECT_EQ(bridge_->count("ShowInterstitial"), 0) << "a watched video shows no interstitial";
    EXPECT_FALSE(engine::prefs().has(keys::kPlayerJustWon)) << "read by the next start";

    // A completion that arrives while no board is loaded grants nothing and breaks nothing.
    ads().PlayRewarded(&hub(), true);
    engine::world().load_scene_now("splash");
    SendAds("OnRewardedCompleted");
    EXPECT_EQ(ads().RewardsGranted(), 1);
}

TEST_F(AdsTest, EveryBoardStartPlacesTheBottomControls) {
    StartProcess();
    for (engine::Object* b : {hub().helpBtn, hub().cancelBtn, hub().newGameBtn, hub().storeBtn, hub().raceBtn})
        EXPECT_EQ(b->rect.anchored_position.y, 190) << b->name;
    EXPECT_EQ(hub().tutorialBox->rect.anchored_position.y, 290);
    if (hub().skipFinalAnimationBtn) {  // built with the automatic finish's screen
        EXPECT_EQ(hub().skipFinalAnimationBtn->rect.anchored_position.y, 340);
    }
}

TEST_F(AdsTest, ABoardWithoutTheServicesPlaysWithoutAdvertisements) {
    // What the board fixture does: no splash, so no advertisement flow and no bridge.
    LoadSettledBoardForReturningPlayer();
    EXPECT_EQ(AdManager::instance, nullptr);
    EXPECT_EQ(hub().adManagerScript, nullptr);
    TapPile();
    EXPECT_EQ(hub().numberOfMoves, 1);
}

TEST_F(AdsTest, APluginThatCannotBeMadeLeavesTheGameWithoutAdvertisements) {
    Reset();
    NewBridge();
    bridge_->creation_fails = true;
    engine::world().load_scene_now("splash");
    RunUntilBoard();
    ASSERT_NE(hub_, nullptr);
    // The first start of the install: the rules come first.
    Frames(2);
    ASSERT_TRUE(hub().tutorialBigBox->active_self());
    hub().CloseTutorialBigBox(true);
    AdvanceSeconds(1.5);  // its slides in and out
    EXPECT_EQ(mivra().mivraManager, nullptr);
    ads().ShowEndGameInterstitial();
    ads().PlayRewarded(&hub(), true);
    EXPECT_TRUE(bridge_->calls.empty());
    TapPile();
    EXPECT_EQ(hub().numberOfMoves, 1) << "the game goes on";
}

}  // namespace
