// The automatic finish: when it starts, that it sends every card home one flight after
// another (also a card no foundation takes in the first pass), the win display once, and
// that a table it cannot finish does not hang it.
#include "tests/table/rules_fixture.h"

using namespace rules_test;

class FinishTest : public RulesTest {};

TEST_F(FinishTest, DrawOneStartsWhenTheLastFaceDownCardTurnsUp) {
    DealNearlyDone(false, V(11, kClubs), V(12, kClubs));
    engine::recording_audio().clear();
    TapCard(2);  // Q♥ home, 10♣ turns up
    EXPECT_TRUE(hub().makeCardsGoDirectlyHasBeenActivated);
    // Decided within the tap: K♣ waits for Q♣, which the first pass skips, so it needs a third pass.
    EXPECT_EQ(CardsHome(), 52);
    EXPECT_TRUE(hub().playerHasWon);
    EXPECT_EQ(hub().numberOfCardsToGoDirectlyToHP, 5);
    EXPECT_EQ(hub().scoreMultiplier, 10);
    EXPECT_EQ(SoundsNamed("victorySound"), 0);  // the display waits for the flights

    // One flight after another, then the win display once.
    int frames = 0;
    while (hub().anAnimationIsRunning && frames < 600) {
        Frames(1);
        ++frames;
    }
    EXPECT_GE(frames, static_cast<int>(6 * 0.2 / engine::kFixedDelta));
    AdvanceSeconds(3);
    EXPECT_EQ(SoundsNamed("victorySound"), 1);
    EXPECT_EQ(SoundsNamed("moveCardToHPSound"), 5);
    EXPECT_TRUE(Paused());
    for (int f = 0; f < 4; ++f) EXPECT_EQ(hub().cardsHPGrid.value(f, 12), V(13, static_cast<Suit>(f)));

    // A won game refuses undo and hints.
    const int steps = hub().cardMoveNumber;
    hub().ClickOnCancelBtn();
    hub().ClickOnHelpButton();
    EXPECT_EQ(hub().cardMoveNumber, steps);
    EXPECT_EQ(SoundsNamed("victorySound"), 1);
}

TEST_F(FinishTest, DrawThreeWaitsForThePileToBeUsedUp) {
    // Drawn together: K♥ (ref 30) on top, then J♣ (ref 29), then Q♣ (ref 28).
    DealNearlyDone(true, V(12, kClubs), V(11, kClubs));
    TapCard(2);  // Q♥ home, 10♣ turns up
    EXPECT_FALSE(hub().thereAreStillHiddenCards);
    EXPECT_FALSE(hub().makeCardsGoDirectlyHasBeenActivated);
    SettleFlights();
    TapCard(1);  // 10♣ home
    SettleFlights();
    TapPile();
    ASSERT_EQ(hub().currentPileDetails.size(), 3u);
    TapCard(30);  // K♥ home
    SettleFlights();
    TapCard(29);  // J♣ home
    SettleFlights();
    EXPECT_FALSE(hub().makeCardsGoDirectlyHasBeenActivated);
    TapCard(28);  // the last pile card: the finish starts and sends K♣ home
    EXPECT_TRUE(hub().makeCardsGoDirectlyHasBeenActivated);
    EXPECT_EQ(CardsHome(), 52);
    SettleFlights();
    AdvanceSeconds(3);
    EXPECT_EQ(SoundsNamed("victorySound"), 1);
}

TEST_F(FinishTest, ATableItCannotFinishStopsTheFinish) {
    DealNearlyDone(false, V(11, kClubs), V(12, kClubs));
    // No foundation will ever take K♣: a card of the clubs foundation is missing from the table.
    const int queen = RefOfValue(V(12, kClubs));
    Lift(queen);
    Refresh();
    TapCard(2);
    EXPECT_TRUE(hub().makeCardsGoDirectlyHasBeenActivated);
    EXPECT_EQ(CardsHome(), 50);  // all but K♣ and the missing Q♣
    EXPECT_FALSE(hub().playerHasWon);
    SettleFlights();
    AdvanceSeconds(2);
    EXPECT_EQ(SoundsNamed("victorySound"), 0);
}

TEST_F(FinishTest, TimeBonusWithTheClockAtZero) {
    Deal(NoMoveDeck());
    const struct {
        int seconds;
        int bonus;
    } cases[] = {{0, 700000}, {1, 700000}, {3, 233333}, {700001, 0}};
    for (const auto& c : cases) {
        hub().secondCount = c.seconds;
        EXPECT_EQ(hub().TimeBonus(), c.bonus) << c.seconds;
    }
}
