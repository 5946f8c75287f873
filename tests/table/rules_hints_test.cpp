// The hint engine: which move each search finds, in order; the pile hint; the loss verdict;
// the silent run; the automatic hint.
#include <functional>
#include <set>

#include "core/store_keys.h"
#include "engine/ui/button.h"
#include "tests/table/rules_fixture.h"

using namespace rules_test;

class HintTest;

namespace {

struct HintCase {
    const char* name;
    std::function<void(Deck&)> deck;            // changes to the no-move deal
    std::function<void(HintTest&)> position;   // placements after the deal
    std::set<int> shaking;                      // values of the cards that shake; empty: the pile is hinted
};

}  // namespace

class HintTest : public RulesTest {
public:
    using BoardTest::hub;
    void Run(const HintCase& c) {
        SCOPED_TRACE(c.name);
        Deck d = NoMoveDeck();
        if (c.deck) c.deck(d);
        Deal(d);
        if (c.position) c.position(*this);
        hub().ClickOnHelpButton();
        std::set<int> shaking;
        for (int ref : ShakingCards())
            if (card(ref).cardPileGridX != 0) shaking.insert(card(ref).cardValue);  // stock cards shake with the pile
        EXPECT_EQ(shaking, c.shaking);
        EXPECT_EQ(PileShakes(), c.shaking.empty());
        EXPECT_EQ(hub().numberOfHelpGiven, 1);
        if (c.shaking.empty()) {
            EXPECT_EQ(BoxText(), "Click on the pile to draw a card.");
        }
    }
    void Foundation(int value, int f) { ToFoundation(RefOfValue(value), f); }
    void Column(int value, int col) { ToColumn(RefOfValue(value), col); }
};

TEST_F(HintTest, EachSearchFindsItsMoveInOrder) {
    const HintCase cases[] = {
        {"nothing to play: draw", nullptr, nullptr, {}},
        {"search 3: a column end to a foundation", [](Deck& d) { Put(d, 27, V(1, kClubs)); }, nullptr,
         {V(1, kClubs)}},
        {"search 2 before search 3: a column move that uncovers a face-down card",
         [](Deck& d) {
             Put(d, 2, V(1, kClubs));
             Put(d, 27, V(12, kDiamonds));
         },
         nullptr, {V(11, kClubs)}},
        {"search 1: a foundation card comes down for a column's first face-up card",
         [](Deck& d) {
             Put(d, 20, V(2, kClubs));
             Put(d, 27, V(4, kSpades));
             Put(d, 28, V(1, kDiamonds));
             Put(d, 29, V(2, kDiamonds));
             Put(d, 30, V(3, kDiamonds));
         },
         [](HintTest& h) {
             for (int rank = 1; rank <= 3; ++rank) h.Foundation(V(rank, kDiamonds), 0);
         },
         {V(3, kDiamonds)}},
        {"search 1 walks up: the card on it must come down first",
         [](Deck& d) {
             Put(d, 14, V(5, kClubs));
             Put(d, 20, V(2, kClubs));
             Put(d, 27, V(4, kSpades));
             for (int rank = 1; rank <= 4; ++rank) Put(d, 27 + rank, V(rank, kDiamonds));
         },
         [](HintTest& h) {
             for (int rank = 1; rank <= 4; ++rank) h.Foundation(V(rank, kDiamonds), 0);
         },
         {V(4, kDiamonds)}},
        {"a king that starts its column is not hinted, though a column is empty",
         [](Deck& d) {
             Put(d, 1, V(1, kDiamonds));
             Put(d, 2, V(2, kDiamonds));
         },
         [](HintTest& h) {
             h.Foundation(V(1, kDiamonds), 0);
             h.Foundation(V(2, kDiamonds), 0);
         },
         {}},
        {"a king lying on a face-up card, a column empty: hinted",
         [](Deck& d) {
             Put(d, 0, V(1, kClubs));
             Put(d, 28, V(13, kSpades));
         },
         [](HintTest& h) {
             h.Foundation(V(1, kClubs), 0);
             h.Column(V(13, kSpades), 2);
         },
         {V(13, kSpades)}},
        {"search 2 shakes the run with its first card",
         [](Deck& d) {
             Put(d, 0, V(1, kClubs));
             Put(d, 28, V(13, kSpades));
             Put(d, 29, V(2, kHearts));
         },
         [](HintTest& h) {
             h.Foundation(V(1, kClubs), 0);
             h.Column(V(13, kSpades), 2);
             h.Column(V(2, kHearts), 2);  // no column end fits it, so only the king's run is hinted
         },
         {V(13, kSpades), V(2, kHearts)}},
        {"the drawn card at the start is not tested: the pile is hinted", [](Deck& d) { Put(d, 51, V(1, kHearts)); },
         nullptr, {}},
        {"search 4: the visible drawn card", [](Deck& d) { Put(d, 51, V(1, kHearts)); },
         [](HintTest& t) {
             // As a draw leaves it: in the drawn row, face up beside the pile.
             GameManagerScript& h = t.hub();
             h.cardsPileGrid.clear(0, 23);
             h.cardsPileGrid.set(1, 23, V(1, kHearts), 51);
             h.cardRefScripts[51]->cardPileGridX = 1;
             h.thereIsAVisibleCardNextToThePile = true;
         },
         {V(1, kHearts)}},
        {"search 5, one card drawn: a buried stock card fits", [](Deck& d) { Put(d, 40, V(1, kHearts)); }, nullptr,
         {}},
    };
    for (const HintCase& c : cases) {
        Run(c);
        ReloadBoard();
    }
}

TEST_F(HintTest, TheCardIsNamedInTheBox) {
    Deck d = NoMoveDeck();
    Put(d, 27, V(1, kHearts));
    Deal(d);
    hub().ClickOnHelpButton();
    EXPECT_EQ(BoxText(), "Click on the Ace of Hearts\nto move it on the available spot.");
    EXPECT_EQ(SoundsNamed("hintSound"), 1);
}

TEST_F(HintTest, NoMoveWithThePileUsedUpOrEmptyIsALoss) {
    for (const bool emptyPile : {false, true}) {
        SCOPED_TRACE(emptyPile ? "pile list empty" : "stock exhausted");
        Deal(NoMoveDeck());
        if (emptyPile) hub().currentPileDetails.clear();
        else hub().pileIsOut = true;
        hub().ClickOnHelpButton();
        EXPECT_EQ(BoxText(), "Sorry.\nThere is no other possible move.");
        EXPECT_TRUE(ShakingCards().empty());
        EXPECT_FALSE(PileShakes());
        EXPECT_EQ(hub().numberOfHelpGiven, 0);
        ReloadBoard();
    }
}

TEST_F(HintTest, DrawOneCountsEveryPileCardEvenWithTheStockUsedUp) {
    Deck d = NoMoveDeck();
    Put(d, 40, V(1, kHearts));
    Deal(d);
    hub().pileIsOut = true;
    hub().ClickOnHelpButton();
    EXPECT_TRUE(PileShakes());
    EXPECT_EQ(BoxText(), "Click on the pile to draw a card.");
}

// Draw three: only the cards that draws bring to the visible place count.
TEST_F(HintTest, DrawThreeReachableCards) {
    struct Case {
        const char* name;
        std::vector<int> pile;
        std::vector<int> reachable;
    };
    std::vector<int> fresh = {51};
    for (int r = 28; r <= 50; ++r) fresh.push_back(r);
    std::vector<int> afterOneDraw = {30};
    for (int r = 31; r <= 51; ++r) afterOneDraw.push_back(r);
    afterOneDraw.insert(afterOneDraw.end(), {28, 29});
    const std::vector<int> everyThird = {30, 33, 36, 39, 42, 45, 48, 51, 51};
    auto join = [](std::vector<int> a, const std::vector<int>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Case cases[] = {
        {"empty pile", {}, {}},
        {"the deal", fresh, join({51, 51}, everyThird)},
        {"after one draw", afterOneDraw, join({30, 33, 36, 39, 42, 45, 48, 51, 51}, everyThird)},
        {"stock ends in a shorter draw", {40, 41, 42, 43, 30, 35}, {40, 43, 43, 40, 43, 43}},
        {"one card", {33}, {33, 33}},
    };
    Deal(NoMoveDeck(), true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hub().currentPileDetails.clear();
        for (int ref : c.pile) hub().currentPileDetails.emplace_back(card(ref).cardValue, ref);
        hub().UpdateCurrentPileDetailsWithThreeCardsToWithdraw();
        EXPECT_EQ(hub().currentPileDetailsWithThreeCardsToWithdraw, c.reachable);
    }
}

TEST_F(HintTest, DrawThreeUnreachableCardDoesNotSaveTheGame) {
    for (const int aceRef : {29, 30}) {
        SCOPED_TRACE(aceRef);
        Deck d = NoMoveDeck();
        Put(d, aceRef, V(1, kHearts));
        Deal(d, true);
        ASSERT_EQ(hub().tNW, 3);
        hub().pileIsOut = true;
        hub().ClickOnHelpButton();
        if (aceRef == 30) EXPECT_TRUE(PileShakes());
        else EXPECT_EQ(BoxText(), "Sorry.\nThere is no other possible move.");
        ReloadBoard();
    }
}

TEST_F(HintTest, SilentRunShowsNothingButCounts) {
    Deck d = NoMoveDeck();
    Put(d, 27, V(1, kClubs));
    Deal(d);
    engine::recording_audio().clear();
    hub().RunSilentLossTest();
    EXPECT_TRUE(ShakingCards().empty());
    EXPECT_EQ(BoxText(), "");
    EXPECT_EQ(SoundsNamed("hintSound"), 0);
    EXPECT_EQ(hub().numberOfHelpGiven, 1);
    EXPECT_FALSE(hub().checkForLostThroughToDoOnHelpButtonIsBeingRun);
}

TEST_F(HintTest, SilentRunWithNoMoveDeclaresTheLoss) {
    Deal(NoMoveDeck());
    hub().pileIsOut = true;
    hub().RunSilentLossTest();
    EXPECT_EQ(BoxText(), "Sorry.\nThere is no other possible move.");
    EXPECT_TRUE(hub().tutorialBoxIsOpen);
}

TEST_F(HintTest, WonOrLostGameGetsNoHint) {
    Deck d = NoMoveDeck();
    Put(d, 27, V(1, kClubs));
    for (const bool won : {true, false}) {
        Deal(d);
        (won ? hub().playerHasWon : hub().playerHasLost) = true;
        hub().ClickOnHelpButton();
        EXPECT_TRUE(ShakingCards().empty());
        EXPECT_EQ(hub().numberOfHelpGiven, 0);
        ReloadBoard();
    }
}

TEST_F(HintTest, ButtonIgnoredWhileAHintShakes) {
    Deck d = NoMoveDeck();
    Put(d, 27, V(1, kClubs));
    Deal(d);
    hub().ClickOnHelpButton();
    ASSERT_TRUE(hub().shakeInputAnimationIsRunning);
    hub().ClickOnHelpButton();
    EXPECT_EQ(hub().numberOfHelpGiven, 1);
    AdvanceSeconds(1);
    hub().ClickOnHelpButton();
    EXPECT_EQ(hub().numberOfHelpGiven, 2);
}

TEST_F(HintTest, AutomaticHintAfterTwentyUnpausedSeconds) {
    Deal(NoMoveDeck());
    AdvanceSeconds(19.5);
    EXPECT_EQ(hub().numberOfHelpGiven, 0);
    AdvanceSeconds(0.6);
    EXPECT_EQ(hub().numberOfHelpGiven, 1);
    EXPECT_TRUE(PileShakes());
    EXPECT_EQ(SoundsNamed("hintSound"), 0);  // the automatic hint is silent

    // Paused time does not count.
    ReloadBoard();
    hub().coreBoardScript->gamePaused = true;
    AdvanceSeconds(30);
    EXPECT_EQ(hub().numberOfHelpGiven, 0);
    hub().coreBoardScript->gamePaused = false;
    AdvanceSeconds(19.5);
    EXPECT_EQ(hub().numberOfHelpGiven, 0);
    AdvanceSeconds(1);
    EXPECT_EQ(hub().numberOfHelpGiven, 1);
}

TEST_F(HintTest, HintOptionOffSilencesOnlyTheAutomaticHint) {
    engine::prefs().set_int(keys::kNoHint, 1);
    Deal(NoMoveDeck());
    ASSERT_FALSE(CoreStaticData::hasHint);
    AdvanceSeconds(45);
    EXPECT_EQ(hub().numberOfHelpGiven, 0);
    hub().ClickOnHelpButton();
    EXPECT_EQ(hub().numberOfHelpGiven, 1);
}

TEST_F(HintTest, HintButtonIsBound) {
    Deal(NoMoveDeck());
    hub().helpBtn->get_component<engine::Button>()->click();
    EXPECT_EQ(hub().numberOfHelpGiven, 1);
}
