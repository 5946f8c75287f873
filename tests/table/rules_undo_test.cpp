// Undo: a scripted game of moves and draws, a recycle and a foundation card brought back,
// undone step by step back to the exact dealt table.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "tests/table/rules_fixture.h"

using namespace rules_test;

namespace {

// Checks undo by comparing whole-table snapshots. Capture copies the state of the hub, its cards
// and its pile into a TableState, and ExpectSame compares two of these field by field. The first
// test takes a snapshot before each step, then undoes the steps from last to first and expects the
// matching snapshot each time. The other tests cover a new step made after undos, an undo during a
// flight or after a loss, and card values swapped before the undo. Flights have to settle before
// an undo, because the hub ignores the button while an animation runs.
struct CardState {
    int value, vpX, vpY, hpX, hpZ, pileX, pileZ, pilePosition;
    bool visible, clickable;
    engine::Vec3 position;
};

// The move counter is left out because undo does not turn it back; the first test checks it
// separately.
struct TableState {
    std::vector<CardState> cards;
    std::vector<int> vpGrid, hpGrid, pileGrid, pileList;
    bool pileIsOut, visibleDrawnCard;
    int cardRefWithdrawn, pileSprite, fullPasses, score, withdrawn;
    std::vector<int> counters;
};

// Flattens the grid column by column, value then ref for each cell, so cell (x, y) starts at index
// 2 * (x * rows + y). With 4 rows, cell (1, 2) is at 12 and 13.
std::vector<int> Cells(const CardGrid& g) {
    std::vector<int> cells;
    for (int x = 0; x < g.columns(); ++x)
        for (int y = 0; y < g.rows(); ++y) cells.insert(cells.end(), {g.value(x, y), g.ref(x, y)});
    return cells;
}

TableState Capture(const GameManagerScript& h) {
    TableState s{};
    for (const CardManagerScript* c : h.cardRefScripts)
        s.cards.push_back({c->cardValue, c->cardVPGridX, c->cardVPGridY, c->cardHPGridX, c->cardHPGridZ,
                           c->cardPileGridX, c->cardPileGridZ, c->cardPileGridPosition, c->cardVisible,
                           c->cardClickable, c->object().transform.position()});
    s.vpGrid = Cells(h.cardsVPGrid);
    s.hpGrid = Cells(h.cardsHPGrid);
    s.pileGrid = Cells(h.cardsPileGrid);
    // Only the refs are kept here; the values stored beside them are checked in
    // PileGridTakesTheValuesTheCardsHold.
    for (const CurrentPileDetails& d : h.currentPileDetails) s.pileList.push_back(d.CurrentPileDetailsRef);
    s.pileIsOut = h.pileIsOut;
    s.visibleDrawnCard = h.thereIsAVisibleCardNextToThePile;
    s.cardRefWithdrawn = h.pileManagerScript->cardRefWithdrawn;
    s.pileSprite = h.pileManagerScript->PileSpriteIndex();
    s.fullPasses = h.numberOfTimeDeckWasDrawnFully;
    s.score = h.score;
    s.withdrawn = h.scoreToWithdrawnAsCardsHaveBeenDraggedFromHP;
    s.counters = {h.numberOfOrdinaryCardsDiscovered,        h.numberOfMagicCardsDiscovered,
                  h.numberOfOrdinaryCardsPutFromPiletoHP,   h.numberOfMagicCardsPutFromPiletoHP,
                  h.numberOfOrdinaryCardsPutFromVPtoHP,     h.numberOfMagicCardsPutFromVPtoHP,
                  h.numberOfOrdinaryCardsPutFromPileToVP,   h.numberOfMagicCardsPutFromPileToVP,
                  h.numberOfOrdinaryCardsPutFromHPToVP,     h.numberOfMagicCardsPutFromHPToVP};
    return s;
}

void ExpectSame(const TableState& a, const TableState& b) {
    // A size mismatch leaves this function at once, so the loop cannot index past the end of
    // b.cards.
    ASSERT_EQ(a.cards.size(), b.cards.size());
    for (std::size_t r = 0; r < a.cards.size(); ++r) {
        SCOPED_TRACE("card ref " + std::to_string(r));
        const CardState& x = a.cards[r];
        const CardState& y = b.cards[r];
        EXPECT_EQ(x.value, y.value);
        EXPECT_EQ(x.visible, y.visible);
        EXPECT_EQ(x.clickable, y.clickable);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((std::vector<int>{x.vpX, x.vpY, x.hpX, x.hpZ, x.pileX, x.pileZ, x.pilePosition}),
                  (std::vector<int>{y.vpX, y.vpY, y.hpX, y.hpZ, y.pileX, y.pileZ, y.pilePosition}));
        // Positions may differ by up to 0.001 after the flights; everything else must match
        // exactly.
        EXPECT_NEAR(x.position.x, y.position.x, 1e-3);
        EXPECT_NEAR(x.position.y, y.position.y, 1e-3);
        EXPECT_NEAR(x.position.z, y.position.z, 1e-3);
    }
    EXPECT_EQ(a.vpGrid, b.vpGrid);
    EXPECT_EQ(a.hpGrid, b.hpGrid);
    EXPECT_EQ(a.pileGrid, b.pileGrid);
    EXPECT_EQ(a.pileList, b.pileList);
    EXPECT_EQ(a.pileIsOut, b.pileIsOut);
    EXPECT_EQ(a.visibleDrawnCard, b.visibleDrawnCard);
    EXPECT_EQ(a.cardRefWithdrawn, b.cardRefWithdrawn);
    EXPECT_EQ(a.pileSprite, b.pileSprite);
    EXPECT_EQ(a.fullPasses, b.fullPasses);
    EXPECT_EQ(a.score, b.score);
    EXPECT_EQ(a.withdrawn, b.withdrawn);
    EXPECT_EQ(a.counters, b.counters);
}

}  // namespace

class UndoTest : public RulesTest {
protected:
    // A♣ ends column 6 over a face-down card, 2♣ is the first card drawn, 3♥ ends column 5.
    void DealScript() {
        Deck d = NoMoveDeck();
        Put(d, 27, V(1, kClubs));
        Put(d, 28, V(2, kClubs));
        // A red three, so that the black 2♣ can later be laid on it.
        Put(d, 20, V(3, kHearts));
        Deal(d);
    }
    void Undo() {
        hub().ClickOnCancelBtn();
        SettleFlights();
    }
};

TEST_F(UndoTest, EveryStepUndoneRestoresTheDeal) {
    DealScript();
    const TableState dealt = Capture(hub());
    std::vector<TableState> before;
    // The snapshot comes before the act, so before[k] is the table with k steps done. Settling
    // afterwards lets the next snapshot see cards at rest.
    const auto step = [&](const std::function<void()>& act) {
        before.push_back(Capture(hub()));
        act();
        SettleFlights();
    };
    step([&] { TapCard(27); });  // A♣ home, turning up ref 26
    ASSERT_EQ(card(27).cardHPGridX, 0);
    ASSERT_TRUE(card(26).cardVisible);
    step([&] { TapPile(); });  // 2♣ drawn
    step([&] { TapCard(28); });  // 2♣ home from the drawn fan
    ASSERT_EQ(card(28).cardHPGridZ, 1);
    step([&] { DragCard(28, CardPixel(20)); });  // 2♣ brought back onto 3♥
    ASSERT_EQ(card(28).cardVPGridX, 5);
    while (!hub().pileIsOut) step([&] { TapPile(); });
    // The loop has emptied the pile, so this tap turns it over instead of drawing. The withdrawn
    // ref then reads 27, one below the first stock ref, 28.
    step([&] { TapPile(); });  // the recycle
    ASSERT_EQ(hub().pileManagerScript->cardRefWithdrawn, 27);
    // One draw past the recycle, so the undos start in the second pass and have to cross back into
    // the first.
    step([&] { TapPile(); });
    const int steps = hub().cardMoveNumber;
    // Each act must have recorded exactly one step, or before[k] would not line up with the undo
    // count below.
    ASSERT_EQ(steps, static_cast<int>(before.size()));
    const int moves = hub().numberOfMoves;

    // Each undo gives back the table as it was before that step.
    for (int k = steps - 1; k >= 0; --k) {
        SCOPED_TRACE("undo of step " + std::to_string(k));
        Undo();
        EXPECT_EQ(hub().cardMoveNumber, k);
        ExpectSame(Capture(hub()), before[static_cast<std::size_t>(k)]);
    }
    ExpectSame(Capture(hub()), dealt);
    EXPECT_EQ(hub().numberOfCancel, steps);
    EXPECT_EQ(hub().numberOfMoves, moves);  // undo never changes the move counter

    // Nothing left: the message only.
    Undo();
    // With no step left, the click is not counted as a cancel and the table stays as dealt.
    EXPECT_EQ(BoxText(), "There is no move\nto cancel.");
    EXPECT_EQ(hub().numberOfCancel, steps);
    ExpectSame(Capture(hub()), dealt);
}

TEST_F(UndoTest, NewStepAfterUndosIsTheOneUndone) {
    DealScript();
    TapCard(27);
    SettleFlights();
    TapPile();
    TapCard(28);
    SettleFlights();
    Undo();
    Undo();
    TapPile();  // inserted in front of the stale entries
    SettleFlights();
    Undo();
    // Three steps less two undos leave 1, the new draw makes 2, and its undo gives 1 again.
    EXPECT_EQ(hub().cardMoveNumber, 1);
    // 2♣ is back in the stock column while A♣ stays on its foundation, so only the new draw was
    // undone.
    EXPECT_EQ(card(28).cardPileGridX, 0);
    EXPECT_EQ(card(27).cardHPGridX, 0);
}

TEST_F(UndoTest, RefusedWhileCardsFlyAndRevivesALostGame) {
    DealScript();
    TapCard(27);
    // No settling after the tap: the ace must still be in flight for the click to be refused and
    // the step count to stay at 1.
    ASSERT_TRUE(hub().anAnimationIsRunning);
    hub().ClickOnCancelBtn();
    EXPECT_EQ(hub().cardMoveNumber, 1);
    SettleFlights();

    hub().playerHasLost = true;
    // Clicks the button component itself, so its link to the undo handler is covered too.
    hub().cancelBtn->get_component<engine::Button>()->click();
    SettleFlights();
    EXPECT_FALSE(hub().playerHasLost);
    EXPECT_EQ(hub().cardMoveNumber, 0);
    EXPECT_FALSE(card(26).cardVisible);
    EXPECT_FALSE(card(26).cardClickable);
    // The snapshots hold no sprite, so the card back is checked here.
    EXPECT_EQ(card(26).spriteRenderer->sprite, card(26).hiddenCard);
}

// The magic hand may exchange card values between a step and its undo: the grid must come
// back with the values the cards hold, not the ones the snapshot saw.
TEST_F(UndoTest, PileGridTakesTheValuesTheCardsHold) {
    DealScript();
    TapPile();
    // Both cards are still undrawn, in rows 12 and 13 of the stock column, when their values
    // change places.
    std::swap(card(40).cardValue, card(41).cardValue);
    Undo();
    for (int ref : {40, 41}) EXPECT_EQ(hub().cardsPileGrid.value(0, ref - 28), card(ref).cardValue);
    for (const CurrentPileDetails& d : hub().currentPileDetails)
        EXPECT_EQ(d.CurrentPileDetailsValue, card(d.CurrentPileDetailsRef).cardValue);
}
