// The free gift's countdown and badge, the gift-and-chest pop-up with and without the video
// offer, the chests' amounts and the start gift.
#include <string>

#include "engine/platform/json.h"
#include "progression/gift_amounts.h"
#include "tests/progression/coins_fixture.h"

namespace {

// Follows coins from the moment a gift or chest is opened until they reach the stored balance, and
// the countdown that makes the free gift ready again. Tests prepare the preferences, load a board,
// open the pop-up through hub(), and then leave it, take the video or press back. Without an offer
// the coins are credited on opening; with one they wait in coinsFound for the player's choice.
// Video results are reported by hand through ads_, so a test decides their order.
class GiftsTest : public CoinsTest {
protected:
    // A board whose free gift is ready, with `played` seconds of play since the install.
    void LoadWithGiftReady(int played = 0) {
        LoadPrepared([played](engine::PrefStore& p) {
            p.set_int(keys::kGiftSecondLeft, 0);
            // With no play time asked for, the key stays absent, as on a new install.
            if (played > 0) p.set_int(keys::kNumberOfSecondsSinceTheInstal, played);
        });
    }
    // Reads the store and not a field of the board, so a credit counts here once it has been
    // written.
    int Balance() { return Prefs().get_int(keys::kCoinsCount); }
};

TEST(GiftAmounts, CountdownTextAndTheCoinsOfEachSource) {
    EXPECT_EQ(gifts::CountdownText(1200), "20 : 00");
    EXPECT_EQ(gifts::CountdownText(545), "09 : 05");
    EXPECT_EQ(gifts::CountdownText(1), "00 : 01");
    struct Range {
        int chest, low, high;  // high excluded
    };
    // A fixed seed makes the draws, and so the extremes found below, the same on every run.
    engine::Random random(7);
    for (const Range r : {Range{0, 15, 20}, Range{1, 15, 20}, Range{2, 200, 220}, Range{3, 400, 420}}) {
        // Both start outside any possible amount, so the first draw replaces them.
        int lowest = 1 << 30, highest = -1;
        // The widest range has 20 values, so 2000 draws are ample to meet both of its ends.
        for (int i = 0; i < 2000; ++i) {
            const int n = gifts::DrawFoundCoins(r.chest, random);
            lowest = std::min(lowest, n);
            highest = std::max(highest, n);
        }
        // Equality checks two things: the end value is reached, and no draw goes beyond it.
        EXPECT_EQ(lowest, r.low) << "chest " << r.chest;
        EXPECT_EQ(highest, r.high - 1) << "chest " << r.chest;
    }
    int lowest = 100, highest = 0;
    for (int i = 0; i < 2000; ++i) {
        const int n = gifts::DrawStartGiftCoins(random);
        lowest = std::min(lowest, n);
        highest = std::max(highest, n);
    }
    EXPECT_EQ(lowest, 10);
    EXPECT_EQ(highest, 14);
}

TEST_F(GiftsTest, TheFirstStartCreatesTheFullCountdownAndStoredOnesAreBounded) {
    LoadPrepared();
    // The default of -1 tells a missing key apart from a stored countdown.
    EXPECT_EQ(Prefs().get_int(keys::kGiftSecondLeft, -1), 1200);
    hub().UpdateGiftTimeText();
    EXPECT_EQ(TextOf(hub().giftText), "20 : 00");
    EXPECT_FALSE(Shown(hub().containerGiftBtn));
    // Stored values are brought into 0 to 1200 on loading: -40 becomes 0, which means ready, 99999
    // becomes 1200, and 545 is kept.
    for (const auto& [stored, read] : {std::pair{-40, 0}, std::pair{99999, 1200}, std::pair{545, 545}}) {
        Prefs().set_int(keys::kGiftSecondLeft, stored);
        ReloadBoard();
        EXPECT_EQ(hub().giftSecondLeft, read) << stored;
    }
}

TEST_F(GiftsTest, TheCountdownTakesOneSecondPerWholeSecondOfFrameTimeAndWritesEveryTenth) {
    LoadPrepared([](engine::PrefStore& p) { p.set_int(keys::kGiftSecondLeft, 25); });
    hub().giftSecondLeft = 25;  // whatever the deal's frames took
    // Clears the fraction of a second gathered by earlier frames; with some left over, the first
    // 0.75 s step could already complete a second.
    hub().timeGift = 0;
    struct Step {
        double delta;
        int frames;
        int left;    // after the frames
        int stored;  // the key after them
    };
    // The steps build on each other, so their order matters. After 1.5 s the gathered time returns
    // to zero; had the half been kept, the third step would reach 1.25 s and show 23. The store
    // follows only when the count is a multiple of ten, so it still reads 20 while the board is at
    // 11.
    const Step steps[] = {
        {0.75, 1, 25, 25},  // not yet a second
        {0.75, 1, 24, 25},  // 1.5 s gathered: one second, the half dropped
        {0.75, 1, 24, 25},  // the dropped half does not come back
        {1.5, 4, 20, 20},   // a long frame still counts one second; 20 is written
        {1.0, 9, 11, 20},
        {1.0, 1, 10, 10},
    };
    for (const Step& s : steps) {
        engine::Runtime::instance().run(s.frames, s.delta);
        EXPECT_EQ(hub().giftSecondLeft, s.left);
        EXPECT_EQ(Prefs().get_int(keys::kGiftSecondLeft), s.stored);
    }
}

TEST_F(GiftsTest, AfterTwentyMinutesOnTheBoardTheBadgeAndTheGiftButtonShowEvenWhilePaused) {
    LoadPrepared();
    hub().ClickOnPauseButton();  // the options open: the countdown goes on
    EXPECT_FALSE(Shown(hub().notificationStore));
    // Stops one second short, 1200 - 1199 = 1, to show that the badge waits for zero itself.
    engine::Runtime::instance().run(1199, 1.0);
    EXPECT_EQ(hub().giftSecondLeft, 1);
    EXPECT_FALSE(Shown(hub().notificationStore));
    engine::Runtime::instance().run(1, 1.0);
    EXPECT_EQ(hub().giftSecondLeft, 0);
    // Zero is a multiple of ten too, so readiness is stored the moment it is reached.
    EXPECT_EQ(Prefs().get_int(keys::kGiftSecondLeft), 0);
    EXPECT_TRUE(Shown(hub().notificationStore));
    hub().UpdateGiftTimeText();
    EXPECT_TRUE(Shown(hub().containerGiftBtn));
    EXPECT_FALSE(Shown(hub().containerTimerBtn));
}

// Mended: collecting set the countdown in memory only, so quitting within ten seconds brought
// the gift back.
TEST_F(GiftsTest, CollectingWithoutAnOfferCreditsTheCoinsAtOnceAndStoresTheNewCountdown) {
    // Exactly 3600 s is the last play time without an offer, even though a video is ready.
    LoadWithGiftReady(3600);
    VideoReady(true);  // one hour of play or less: no offer
    hub().OpenGiftChestBox(0);
    const int n = hub().coinsFound;
    EXPECT_GE(n, 15);
    EXPECT_LE(n, 19);
    // Checked before any time passes: the credit does not wait for a pop-up or message.
    EXPECT_EQ(Balance(), n);
    EXPECT_EQ(hub().giftSecondLeft, 1200);
    EXPECT_EQ(Prefs().get_int(keys::kGiftSecondLeft), 1200);
    EXPECT_FALSE(Shown(hub().notificationStore));
    AdvanceSeconds(1);
    EXPECT_FALSE(Shown(hub().giftChestPopUp));
    EXPECT_EQ(DialogueText(), Lg().FoundATotal(n));
    EXPECT_EQ(DialogueTitle(), Lg().Congrats());
    // The countdown is back at 1200, so opening the gift again must add nothing.
    hub().OpenGiftChestBox(0);
    EXPECT_EQ(Balance(), n) << "the gift is not ready again";
}

// One kind of player. The last field matters only where an offer is expected.
struct OfferCase {
    const char* name;
    int played;
    bool videoReady;
    bool offered;
    bool watchText;  // ChestVideo, else ChestNoVideo
};
void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.name; }

class ChestOffer : public GiftsTest, public ::testing::WithParamInterface<OfferCase> {};

// Opens chest 2 for each kind of player. An offer shows the plain and the tripled amount and holds
// the coins back; without one they are credited immediately.
TEST_P(ChestOffer, PlayersPastTheirFirstHourWithAVideoReadyAreOfferedThreeTimesTheCoins) {
    const OfferCase& c = GetParam();
    LoadWithGiftReady(c.played);
    VideoReady(c.videoReady);
    hub().OpenGiftChestBox(2);
    const int n = hub().coinsFound;
    EXPECT_GE(n, 200);
    EXPECT_LE(n, 219);
    EXPECT_EQ(TextOf(hub().freeRewardCoinText[0]), std::to_string(n));
    // The button shows the full tripled amount, whereas the text below is given the extra part:
    // for 210 coins, 630 here and 420 there.
    EXPECT_EQ(TextOf(hub().freeRewardCoinText[1]), std::to_string(3 * n));
    AdvanceSeconds(1);
    EXPECT_EQ(Shown(hub().giftChestPopUp), c.offered);
    EXPECT_EQ(Balance(), c.offered ? 0 : n);
    if (c.offered) {
        EXPECT_EQ(TextOf(hub().FreeRewardPopUpText),
                  c.watchText ? Lg().ChestVideo(n, 2 * n) : Lg().ChestNoVideo(n, 2 * n));
    }
    // Chests count from 1 and this list from 0, so chest 2 is entry 1.
    EXPECT_TRUE(hub().chestOpenedDC[1]) << "a chest is marked opened whatever the player chooses";
    // Compared as parsed JSON, so spacing or key order in the stored text does not matter.
    const engine::Json doc = engine::parse_json(Prefs().get_string(keys::kDaysWonDCJson));
    EXPECT_EQ(engine::member(doc, "chestOpenedOrNot"), engine::Json::parse("[false,true,false]")) << "and stored at once";
}

// The offer begins between 3600 and 3601 s of play, and its text changes between 5999 and 6000 s.
// The last row has enough play time but no video, so no offer is made.
INSTANTIATE_TEST_SUITE_P(Players, ChestOffer,
                         ::testing::Values(OfferCase{"FirstHour", 3600, true, false, false},
                                           OfferCase{"JustPast", 3601, true, true, true},
                                           OfferCase{"LastWatchText", 5999, true, true, true},
                                           OfferCase{"GainText", 6000, true, true, false},
                                           OfferCase{"NoVideo", 7000, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GiftsTest, LeavingThePopUpWithoutTheVideoCreditsTheCoinsOnceWithoutAMessage) {
    LoadWithGiftReady(7000);
    VideoReady(true);
    hub().OpenGiftChestBox(0);
    const int n = hub().coinsFound;
    EXPECT_EQ(Prefs().get_int(keys::kGiftSecondLeft), 0) << "reset only when the pop-up is left";
    AdvanceSeconds(1);
    hub().CloseGiftChestBox(false);
    // The pop-up is still sliding away, so the button can be hit again; the coins must not be
    // credited twice.
    hub().CloseGiftChestBox(false);  // a second press during the slide-out
    AdvanceSeconds(1);
    EXPECT_EQ(Balance(), n);
    EXPECT_FALSE(Shown(hub().giftChestPopUp));
    EXPECT_FALSE(Shown(hub().DialoguePopUp));
    // Leaving restarts the countdown in the store as well, so a reload cannot bring the gift back.
    EXPECT_EQ(Prefs().get_int(keys::kGiftSecondLeft), 1200);
}

// Mended: the back key hid the chest's pop-up without crediting the coins of a chest already
// marked opened.
TEST_F(GiftsTest, TheBackKeyCreditsTheChestsCoinsLikeTheCollectButton) {
    LoadWithGiftReady(7000);
    VideoReady(true);
    hub().OpenGiftChestBox(3);
    const int n = hub().coinsFound;
    AdvanceSeconds(1);
    // Back has to settle the offer as a refusal of the video does: the chest was marked opened on
    // opening, so its coins could not be fetched later.
    PressBack();
    AdvanceSeconds(1);
    EXPECT_FALSE(Shown(hub().giftChestPopUp));
    EXPECT_EQ(Balance(), n);
    PressBack();
    AdvanceSeconds(1);
    EXPECT_EQ(Balance(), n) << "once";
}

TEST_F(GiftsTest, TakingTheVideoCreditsNothingUntilItCompletesThenThreeTimesTheCoins) {
    LoadWithGiftReady(7000);
    VideoReady(true);
    hub().OpenGiftChestBox(0);
    const int n = hub().coinsFound;
    AdvanceSeconds(1);
    hub().PlayRewardToOpenChest();
    hub().PlayRewardToOpenChest();  // a second press during the slide-out
    AdvanceSeconds(1);
    EXPECT_FALSE(Shown(hub().giftChestPopUp));
    EXPECT_EQ(Balance(), 0) << "nothing before the video completes";
    // The countdown restarts when the video is chosen, not when it pays, so the gift is spent even
    // if the video is abandoned.
    EXPECT_EQ(Prefs().get_int(keys::kGiftSecondLeft), 1200);
    EXPECT_TRUE(ads_->RewardedIsPlaying());
    // Completion is what pays: the tripled amount arrives in one credit, not as the plain amount
    // plus an extra.
    ads_->OnRewardedCompleted("");
    AdvanceSeconds(1);
    EXPECT_EQ(Balance(), 3 * n);
    EXPECT_EQ(DialogueText(), Lg().FoundATotal(3 * n));
    EXPECT_FALSE(Shown(hub().notificationStore));
}

TEST_F(GiftsTest, AVideoClosedBeforeItsEndCreditsNothing) {
    LoadWithGiftReady(7000);
    VideoReady(true);
    hub().OpenGiftChestBox(1);
    AdvanceSeconds(1);
    hub().PlayRewardToOpenChest();
    // The order is the point here: closing gives up the pending reward, so the completion reported
    // after it finds nothing to pay.
    ads_->OnRewardedClosed("");
    ads_->OnRewardedCompleted("");  // a late report of a video no longer ours
    AdvanceSeconds(2);
    EXPECT_EQ(Balance(), 0);
    // The chest stays opened although it paid nothing.
    EXPECT_TRUE(hub().chestOpenedDC[0]);
}

TEST_F(GiftsTest, TheStartGiftIsCreditedOnlyWhenCollected) {
    LoadPrepared();
    hub().ShowStartPopUp();
    // The amount is drawn when the pop-up is shown, and the text and the later credit must both
    // use this same number.
    const int n = hub().coinsWonAtTheStart;
    EXPECT_GE(n, 10);
    EXPECT_LE(n, 14);
    // The board counts as still dealing while the gift is shown; collecting clears this flag
    // together with the pause.
    EXPECT_TRUE(hub().cardAreBeingDealed);
    AdvanceSeconds(1);
    EXPECT_TRUE(Shown(hub().StartPopUp));
    EXPECT_TRUE(Paused());
    EXPECT_EQ(TextOf(hub().startPopUpText), std::to_string(n) + Lg().Coin());
    EXPECT_EQ(Balance(), 0);
    hub().HideStartPopUp();
    // No time is advanced after collecting: pop-up, backdrop, pause and credit are all settled
    // within the call.
    EXPECT_FALSE(Shown(hub().StartPopUp));
    EXPECT_FALSE(Shown(hub().StartPopUpBg));
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(hub().cardAreBeingDealed);
    EXPECT_EQ(Balance(), n);
    hub().HideStartPopUp();
    EXPECT_EQ(Balance(), n) << "collected once";
}

}  // namespace
