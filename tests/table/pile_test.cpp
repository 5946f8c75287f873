// The draw pile through the board: one and three cards drawn, the fan's places, skipping
// played cards, the recycle, the pile pictures and the move counter.
#include "play_fixture.h"

namespace {

using namespace play;

class PileTest : public PlayTest {
protected:
    engine::Vec3 Position(int ref) { return hub().cardRef[ref]->transform.position(); }
    float DrawnX() const { return hub_->pileInterspaceX + hub_->leftHandedDeltaCards * hub_->cardInterspaceX; }
    engine::Vec3 StockPosition() const {
        return {hub_->spaceBetweenHPandScreenBorderLeft + hub_->leftHandedDeltaPile * hub_->cardInterspaceX, 0, 0};
    }
    std::string PilePicture() const {
        const auto* r = hub_->pileManagerScript->pileRenderer;
        return r && r->sprite ? r->sprite->name : std::string();
    }
    // The fan place, clickability and x of a drawn card.
    void ExpectFan(int ref, int place, bool clickable) {
        SCOPED_TRACE("ref " + std::to_string(ref));
        EXPECT_EQ(card(ref).cardPileGridX, 1);
        EXPECT_EQ(card(ref).cardPileGridPosition, place);
        EXPECT_EQ(card(ref).cardClickable, clickable);
        EXPECT_NEAR(Position(ref).x, DrawnX() - (place - 1) * hub().miniCardInterspaceX, 1e-4);
        EXPECT_EQ(Position(ref).z, -(ref - 28));
    }
    int PileSoundsPlayed() const {
        int n = 0;
        for (const auto& e : engine::recording_audio().log)
            if (e.clip == "pileSound") ++n;
        return n;
    }
};

TEST_F(PileTest, OneCardDrawnOnAFreshDeal) {
    Deal(DeckWith({}));
    TapPileAndSettle();
    ExpectFan(28, 1, true);
    EXPECT_EQ(Position(28).y, 0);
    std::vector<int> expected;
    for (int r = 28; r <= 51; ++r) expected.push_back(r);
    EXPECT_EQ(PileListRefs(), expected);
    EXPECT_EQ(hub().numberOfMoves, 1);
    EXPECT_EQ(MovesText(), "1");
    EXPECT_EQ(hub().cardMoveNumber, 1);
    EXPECT_TRUE(hub().thereIsAVisibleCardNextToThePile);
    // The next draw pushes it back one place.
    TapPileAndSettle();
    ExpectFan(29, 1, true);
    ExpectFan(28, 2, false);
    TapPileAndSettle();
    TapPileAndSettle();
    ExpectFan(31, 1, true);
    ExpectFan(30, 2, false);
    ExpectFan(29, 3, false);
    ExpectFan(28, 3, false);  // older cards stay at the third place
    EXPECT_EQ(PileListRefs().front(), 31);
}

TEST_F(PileTest, ThreeCardsDrawnOnAFreshDeal) {
    Deal(DeckWith({}), {.threeCards = true});
    engine::recording_audio().clear();
    TapPileAndSettle();
    ExpectFan(30, 1, true);
    ExpectFan(29, 2, false);
    ExpectFan(28, 3, false);
    EXPECT_EQ(card(31).cardPileGridX, 0);
    EXPECT_EQ(PileSoundsPlayed(), 3);
    EXPECT_EQ(hub().numberOfMoves, 1);
    EXPECT_EQ(PileListRefs().front(), 30);
}

TEST_F(PileTest, PlayingTheFrontCardClosesTheFan) {
    // Ref 30, drawn on top, is the ace of diamonds.
    Deal(DeckWith({{30, V(1, D)}}), {.threeCards = true});
    TapPileAndSettle();
    TapAndSettle(30);
    ASSERT_EQ(Foundation(0), (std::vector<int>{30}));
    ExpectFan(29, 1, true);
    ExpectFan(28, 2, false);
    EXPECT_EQ(PileListRefs().front(), 29);
    EXPECT_EQ(card(30).cardPileGridX, -1);
    // The next draw skips nothing in the stock and shifts only cards still in play.
    TapPileAndSettle();
    ExpectFan(33, 1, true);
    ExpectFan(32, 2, false);
    ExpectFan(31, 3, false);
    ExpectFan(29, 3, false);
    ExpectFan(28, 3, false);
}

TEST_F(PileTest, RecycleTurnsTheFanBackAndSkipsPlayedCards) {
    // Ref 30 is the ace of diamonds: played from the first fan, so 23 cards stay in the pile.
    Deal(DeckWith({{30, V(1, D)}}), {.threeCards = true});
    TapPileAndSettle();
    TapAndSettle(30);
    for (int tap = 2; tap <= 8; ++tap) TapPileAndSettle();
    EXPECT_EQ(PilePicture(), "pile_empty");
    EXPECT_TRUE(hub().pileIsOut);
    ExpectFan(51, 1, true);
    EXPECT_EQ(hub().numberOfTimeDeckWasDrawnFully, 1);
    const int moves = hub().numberOfMoves;

    TapPileAndSettle();  // the recycle: nothing drawn
    EXPECT_EQ(PilePicture(), "pile_with_cards");
    EXPECT_EQ(hub().numberOfMoves, moves + 1);
    EXPECT_FALSE(hub().thereIsAVisibleCardNextToThePile);
    for (int r = 28; r <= 51; ++r) {
        if (r == 30) continue;
        SCOPED_TRACE(r);
        EXPECT_EQ(card(r).cardPileGridX, 0);
        EXPECT_EQ(card(r).cardPileGridPosition, 0);
        EXPECT_EQ(Position(r).x, StockPosition().x);
        EXPECT_EQ(Position(r).z, 0);
        EXPECT_EQ(hub().cardsPileGrid.ref(0, r - 28), r);
        EXPECT_EQ(hub().cardsPileGrid.ref(1, r - 28), -1);
    }
    EXPECT_EQ(hub().pileManagerScript->cardRefWithdrawn, 27);

    TapPileAndSettle();  // draws 28, 29 and 31: 30 is no longer in play
    ExpectFan(31, 1, true);
    ExpectFan(29, 2, false);
    ExpectFan(28, 3, false);
    for (int tap = 0; tap < 6; ++tap) TapPileAndSettle();
    // 23 cards: seven taps of three leave two, which the next tap draws and ends.
    ExpectFan(49, 1, true);
    EXPECT_EQ(PilePicture(), "pile_with_cards");
    engine::recording_audio().clear();
    TapPileAndSettle();
    ExpectFan(51, 1, true);
    ExpectFan(50, 2, false);
    ExpectFan(49, 3, false);
    EXPECT_EQ(PileSoundsPlayed(), 2);
    EXPECT_EQ(PilePicture(), "pile_empty");
}

TEST_F(PileTest, PlayingTheLastPileCardShowsTheReallyEmptyPile) {
    // The whole stock is the clubs and diamonds, ace to king, so it can all go up.
    std::map<int, int> placed;
    for (int k = 0; k < 24; ++k) placed[28 + k] = k < 12 ? V(k + 1, C) : V(k - 11, D);
    Deal(DeckWith(placed));
    for (int r = 28; r <= 51; ++r) {
        TapPileAndSettle();
        TapAndSettle(r);
        ASSERT_EQ(card(r).cardHPGridX, r < 40 ? 0 : 1) << r;
    }
    EXPECT_TRUE(hub().currentPileDetails.empty());
    EXPECT_EQ(PilePicture(), "pile_really_empty");
    // A touch on it now only explains.
    const int moves = hub().numberOfMoves;
    ForgetTutorialText();
    TapPileAndSettle();
    EXPECT_EQ(hub().numberOfMoves, moves);
    EXPECT_EQ(TutorialText(), "There is no more cards\nin the pile.");
}

}  // namespace
