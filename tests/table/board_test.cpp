// The dealt board: grids and card fields after the deal flight, the record lists, the game
// clock and countdown, touch dispatch and the back key.
#include "board_fixture.h"
#include "core/store_keys.h"

namespace {

class BoardStateTest : public BoardTest {
protected:
    // A returning player at the fifth launch: the deal flies out of the pile.
    void LoadDealtBoard() {
        engine::prefs().set_int(keys::kPlayerHasPlayedOnceVersion150, 166);
        engine::prefs().set_int(keys::kNumberOfTimeTheAppWasLaunched, 5);
        LoadBoard();
    }
    // The clock starts with the first touch on a card or the pile.
    void StartClock() {
        SettleFlights();
        TapCard(27);
        ASSERT_TRUE(hub().playerHasStartedPlaying);
    }
    // Whole-second frames: each counts exactly one second.
    void CountSeconds(int n) {
        for (int i = 0; i < n; ++i) engine::Runtime::instance().step(1.0);
    }
};

TEST_F(BoardStateTest, AfterTheDealFlightTheGridsMatchTheCards) {
    LoadDealtBoard();
    EXPECT_TRUE(hub().anAnimationIsRunning);  // the deal is flying
    SettleFlights();
    const GameManagerScript& h = hub();
    int columnCards = 0, faceUp = 0, stock = 0;
    for (int r = 0; r < 52; ++r) {
        const CardManagerScript& c = card(r);
        if (c.cardVPGridX != -1) {
            ++columnCards;
            EXPECT_EQ(h.cardsVPGrid.value(c.cardVPGridX, c.cardVPGridY), c.cardValue);
            EXPECT_EQ(h.cardsVPGrid.ref(c.cardVPGridX, c.cardVPGridY), r);
            const bool last = h.cardsVPGrid.ref(c.cardVPGridX, c.cardVPGridY + 1) == -1;
            EXPECT_EQ(c.cardVisible, last) << r;
            EXPECT_EQ(c.cardClickable, last) << r;
            EXPECT_EQ(c.spriteRenderer->sprite, last ? c.visibleCard : c.hiddenCard) << r;
            faceUp += c.cardVisible;
            // Resting on its place: column x, a hidden step per row, z = -row.
            const engine::Vec3 p = hub().cardRef[r]->transform.position();
            EXPECT_NEAR(p.x, h.spaceBetweenHPandScreenBorderLeft + h.cardInterspaceX * c.cardVPGridX, 1e-4);
            EXPECT_NEAR(p.y, -h.spaceBetweenVPandHP - h.hiddenCardInterspace * c.cardVPGridY, 1e-4);
            EXPECT_EQ(p.z, -c.cardVPGridY);
            EXPECT_EQ(c.cardPileGridX, -1);
        } else {
            ++stock;
            EXPECT_GE(r, 28);
            EXPECT_EQ(c.cardPileGridX, 0);
            EXPECT_EQ(c.cardPileGridZ, r - 28);
            EXPECT_EQ(h.cardsPileGrid.ref(0, r - 28), r);
            EXPECT_EQ(h.cardsPileGrid.value(0, r - 28), c.cardValue);
            EXPECT_EQ(hub().cardRef[r]->transform.position().z, 0);
        }
        EXPECT_EQ(c.cardHPGridX, -1);
    }
    EXPECT_EQ(columnCards, 28);
    EXPECT_EQ(faceUp, 7);
    EXPECT_EQ(stock, 24);

    // Record lists.
    const int ends[] = {0, 2, 5, 9, 14, 20, 27};
    ASSERT_EQ(h.currentVPTopDetails.size(), 7u);
    ASSERT_EQ(h.currentVPDetails.size(), 7u);
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(h.currentVPTopDetails[c].CurrentVPTopDetailsRef, ends[c]);
        EXPECT_EQ(h.currentVPDetails[c].CurrentVPDetailsRef, ends[c]);
        EXPECT_EQ(h.currentVPDetails[c].CurrentVPDetailsValue, h.cardRefValueSign[ends[c]]);
    }
    EXPECT_EQ(h.notVisibleCurrentVPDetails.size(), 21u);
    ASSERT_EQ(h.currentHPTopDetails.size(), 4u);
    for (const auto& top : h.currentHPTopDetails) EXPECT_EQ(top.CurrentHPTopDetailsRef, -1);
    ASSERT_EQ(h.currentPileDetails.size(), 24u);
    EXPECT_EQ(h.currentPileDetails[0].CurrentPileDetailsRef, 51);
    for (int i = 1; i < 24; ++i) EXPECT_EQ(h.currentPileDetails[i].CurrentPileDetailsRef, 27 + i);

    // Grid queries.
    EXPECT_EQ(h.ReturnTheCardAboveCardTestedInAnVP(0), -20);
    EXPECT_EQ(h.ReturnTheCardAboveCardTestedInAnVP(2), 1);
    EXPECT_EQ(h.ReturnTheCardAboveCardTestedInAnVP(40), -20);
    hub().DetermineVPCurrentLength();
    EXPECT_EQ(h.currentLenghtOfVP, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    hub().DetermineHPCurrentLength();
    EXPECT_EQ(h.currentLenghtOfHP, (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(BoardStateTest, TheFirstLaunchDealsWithoutAFlight) {
    LoadBoard();
    EXPECT_FALSE(hub().anAnimationIsRunning);
    EXPECT_NEAR(hub().cardRef[27]->transform.position().y, -hub().spaceBetweenVPandHP - 6 * hub().hiddenCardInterspace,
                1e-4);
}

TEST_F(BoardStateTest, ThreeCardsDrawnLeaveTheFirstTwoStockCardsUntouchable) {
    engine::prefs().set_int(keys::kPlayerHasPlayedOnceVersion150, 166);
    LoadBoard();
    ASSERT_EQ(hub().tNW, 3);
    EXPECT_FALSE(card(28).cardClickable);
    EXPECT_FALSE(card(29).cardClickable);
    EXPECT_TRUE(card(30).cardClickable);
}

TEST_F(BoardStateTest, TheClockCountsUpFromTheFirstTouch) {
    LoadDealtBoard();
    SettleFlights();
    EXPECT_EQ(TimeText(), "0 : 00");
    CountSeconds(3);
    EXPECT_EQ(hub().secondCount, 0);  // nothing touched yet
    StartClock();
    CountSeconds(59 - hub().secondCount);
    EXPECT_EQ(TimeText(), "0 : 59");
    CountSeconds(1);
    EXPECT_EQ(TimeText(), "1 : 00");
    CountSeconds(9);
    EXPECT_EQ(TimeText(), "1 : 09");
    CountSeconds(1);
    EXPECT_EQ(TimeText(), "1 : 10");
    CountSeconds(599 - hub().secondCount);
    EXPECT_EQ(TimeText(), "9 : 59");
    CountSeconds(61);
    EXPECT_EQ(TimeText(), "9 : 59");  // the text holds; the clock goes on
    EXPECT_EQ(hub().numberOfMinutes, 11);
    EXPECT_EQ(hub().numberOfSeconds, 0);
}

TEST_F(BoardStateTest, ALongFrameCountsOneSecondAndPauseStopsTheClock) {
    LoadDealtBoard();
    StartClock();
    const int before = hub().secondCount;
    engine::Runtime::instance().step(2.5);
    EXPECT_EQ(hub().secondCount, before + 1);
    hub().coreBoardScript->gamePaused = true;
    CountSeconds(5);
    EXPECT_EQ(hub().secondCount, before + 1);
    hub().coreBoardScript->gamePaused = false;
    CountSeconds(1);
    EXPECT_EQ(hub().secondCount, before + 2);
}

TEST_F(BoardStateTest, TheDailyChallengeCountsDownToZero) {
    engine::prefs().set_int(keys::kDailyChallengeGame, 1);
    LoadDealtBoard();
    EXPECT_EQ(TimeText(), "5 : 00");
    EXPECT_EQ(hub().timeTextDC->text, "5 : 00");
    StartClock();
    CountSeconds(1 - hub().secondCount);
    EXPECT_EQ(TimeText(), "4 : 59");
    CountSeconds(59);
    EXPECT_EQ(TimeText(), "4 : 00");
    CountSeconds(1);
    EXPECT_EQ(TimeText(), "3 : 59");
    CountSeconds(299 - hub().secondCount);
    EXPECT_EQ(TimeText(), "0 : 01");
    EXPECT_EQ(hub().timeTextDC->text, "0 : 01");
    CountSeconds(1);
    // Time is up: no minute and 60 seconds left, which the loss by time answers.
    EXPECT_EQ(hub().numberOfMinutes, 0);
    EXPECT_EQ(hub().numberOfSeconds, 60);
}

TEST_F(BoardStateTest, TouchesAreDispatchedByWhatTheyHit) {
    LoadDealtBoard();
    SettleFlights();
    // The empty table below the columns: nothing.
    Tap(ScreenOf({3, -12, 0}));
    EXPECT_FALSE(hub().playerHasStartedPlaying);
    EXPECT_FALSE(hub().hit.has_value());
    // The pile starts the clock.
    TapPile();
    EXPECT_EQ(hub().hit->tag, "pile");
    EXPECT_TRUE(hub().playerHasStartedPlaying);
    // A card: touched on press, held while dragged, let go on release.
    engine::input().press(CardPixel(20));
    Frames(1);
    EXPECT_EQ(hub().hit->tag, "card");
    EXPECT_EQ(hub().cardTouched, &card(20));
    EXPECT_TRUE(hub().fingerIsDown);
    engine::input().move(CardPixel(20) + engine::Vec2{40, 40});
    Frames(1);
    EXPECT_EQ(hub().cardTouched, &card(20));
    engine::input().release();
    Frames(1);
    EXPECT_TRUE(hub().fingerUp);
    EXPECT_EQ(hub().cardTouched, nullptr);
    // An empty foundation place: the tutorial box explains it.
    Tap(ScreenOf(hub().horizontalPlacementRef[0]->transform.position()));
    EXPECT_EQ(hub().hit->tag, "hp");
    EXPECT_EQ(hub().tutorialTextUI->text, hub().lgScript->PutAnAce());
}

TEST_F(BoardStateTest, ACancelledDragReleasesTheCard) {
    LoadDealtBoard();
    SettleFlights();
    DragCard(27, {100, 100}, 4, /*cancel=*/true);
    EXPECT_FALSE(hub().fingerIsDown);
    EXPECT_EQ(hub().cardTouched, nullptr);
}

TEST_F(BoardStateTest, TouchesWaitWhileCardsFly) {
    LoadDealtBoard();
    ASSERT_TRUE(hub().anAnimationIsRunning);
    engine::input().press(CardPixel(0));
    Frames(1);
    EXPECT_EQ(hub().cardTouched, nullptr);
    EXPECT_TRUE(hub().playerHasStartedPlaying);  // the clock starts all the same
}

TEST_F(BoardStateTest, TheBackKeyClosesPopUpsAndOpensTheOptions) {
    LoadDealtBoard();
    SettleFlights();
    PressBack();
    EXPECT_TRUE(Paused());
    // With a pop-up open, one press slides it out and opens the options again.
    hub().start_routine(hub().ShowPopUp(hub().DialoguePopUp, hub().DialoguePopUpBg, true, false, false, false));
    AdvanceSeconds(1);
    ASSERT_TRUE(hub().DialoguePopUp->active_self());
    PressBack();
    AdvanceSeconds(1);
    EXPECT_FALSE(hub().DialoguePopUp->active_self());
    EXPECT_TRUE(Paused());
}

}  // namespace
