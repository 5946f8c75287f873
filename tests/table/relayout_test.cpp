// Switching the hand while cards move: every flight and wobble under way, the automatic
// finish's chain included, ends with its card on its place in the new layout.
#include "core/core_pause_menu.h"
#include "tests/table/rules_fixture.h"

using namespace rules_test;

namespace {

class RelayoutTest : public RulesTest {
protected:
    void SwitchHand() { hub().corePauseMenuScript->ToggleRightHanded(); }
    void ExpectEveryCardAtItsPlace() { EXPECT_EQ(CardsAwayFromTheirPlaces(), std::vector<int>{}); }
};

TEST_F(RelayoutTest, AFlightLandsOnItsPlaceInTheNewLayout) {
    // Column 0 ends with an ace, sent home by a tap; column 1 with a king, sent to no place.
    for (const int framesIntoTheFlight : {0, 3, 8}) {
        SCOPED_TRACE(framesIntoTheFlight);
        Deck d = NoMoveDeck();
        Put(d, 0, V(1, kHearts));
        Deal(d);
        TapCard(0);
        ASSERT_EQ(card(0).cardHPGridX, 0);
        Frames(framesIntoTheFlight);
        SwitchHand();
        SettleFlights();
        ExpectEveryCardAtItsPlace();
        EXPECT_NEAR(hub().cardRef[0]->transform.position().x, hub().horizontalPlacementRef[0]->transform.position().x,
                    1e-4);
        ReloadBoard();
    }
}

TEST_F(RelayoutTest, AWobbleReturnsToItsPlaceInTheNewLayout) {
    Deal(NoMoveDeck());
    const int end = kColumnEnds[1];
    TapCard(end);  // fits nowhere: it wobbles
    ASSERT_TRUE(hub().tiltInputAnimationIsRunninng);
    Frames(4);
    SwitchHand();
    SettleFlights();
    ExpectEveryCardAtItsPlace();
    EXPECT_EQ(card(end).cardVPGridX, 5);
}

// Every card but the kings on its foundation, the kings at the column ends: the automatic
// finish flies the kings home one after another, and the hand switches under the chain.
TEST_F(RelayoutTest, TheAutomaticFinishLandsOnTheNewFoundations) {
    for (const int framesIntoTheChain : {0, 5, 20}) {
        SCOPED_TRACE(framesIntoTheChain);
        Deal(NoMoveDeck());
        for (int suit = 0; suit < 4; ++suit)
            for (int rank = 1; rank <= 12; ++rank) ToFoundation(RefOfValue(V(rank, suit)), suit);
        for (int suit = 0; suit < 4; ++suit) ToColumn(RefOfValue(V(13, suit)), suit);
        for (int ref = 0; ref < 52; ++ref) hub().cardRef[ref]->transform.set_position(hub().PlaceOfCard(ref));
        hub().CheckIfAllCardsAreDiscoverd();
        hub().CheckIfCardsCanGoDirectlyToHP();
        ASSERT_TRUE(hub().makeCardsGoDirectlyHasBeenActivated);
        Frames(framesIntoTheChain);
        SwitchHand();
        SettleFlights();
        ExpectEveryCardAtItsPlace();
        for (int f = 0; f < 4; ++f) EXPECT_EQ(hub().cardsHPGrid.filled_rows(f), 13);
        ReloadBoard();
    }
}

}  // namespace
