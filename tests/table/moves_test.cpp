// Moves through the real board: what may go where (by drag), where a tap sends a card,
// what a refusal says, and what a carried-out move does to the grids.
#include <stdexcept>

#include "play_fixture.h"

namespace {

using namespace play;

// Column ends: 0 ace of clubs, 2 seven of spades, 5 six of hearts, 9 seven of diamonds,
// 14 six of clubs, 20 king of hearts, 27 queen of spades. Stock: 28 two of clubs,
// 29 eight of diamonds, 30 ace of diamonds.
std::array<int, 52> LegalityDeck() {
    return DeckWith({{0, V(1, C)},
                     {2, V(7, S)},
                     {5, V(6, H)},
                     {9, V(7, D)},
                     {14, V(6, C)},
                     {20, V(13, H)},
                     {27, V(12, S)},
                     {28, V(2, C)},
                     {29, V(8, D)},
                     {30, V(1, D)}});
}

// A token of a case table, read when the cases are made.
klondike::Move Token(const char* token) {
    const std::optional<klondike::Move> m = klondike::parse_move(token);
    if (!m) throw std::invalid_argument(std::string("no move token: ") + token);
    return *m;
}

struct DropCase {
    const char* name;
    std::vector<const char*> setup;  // moves played first
    klondike::Move move;             // the move tried, by a drag
    bool legal;
    const char* message;  // the tutorial text after a refusal ("" = nothing shown)
};
void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

class DropLegality : public PlayTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropLegality, ThroughTheBoard) {
    const DropCase& c = GetParam();
    Deal(LegalityDeck());
    for (const char* token : c.setup) ASSERT_TRUE(TryMove(token));
    ForgetTutorialText();
    const int ref = RefMovedBy(c.move);
    ASSERT_GE(ref, 0);
    const int point = DropPoint(c.move);
    const CardManagerScript& moved = card(ref);
    const int fromColumn = moved.cardVPGridX;
    const std::vector<int> before = fromColumn >= 0 ? Column(fromColumn) : std::vector<int>{};
    const engine::Vec3 startPosition = hub().cardRef[ref]->transform.position();

    ASSERT_TRUE(TryMove(c.move));

    if (c.legal) {
        if (point < 4) {
            EXPECT_EQ(Foundation(point).back(), ref);
            EXPECT_EQ(card(ref).cardHPGridX, point);
        } else {
            EXPECT_EQ(Column(point - 4).back(), ref);
            EXPECT_EQ(card(ref).cardVPGridX, point - 4);
        }
        EXPECT_EQ(TutorialText(), "");
    } else {
        // Put back where it was, the grids untouched.
        if (fromColumn >= 0) {
            EXPECT_EQ(Column(fromColumn), before);
        }
        const engine::Vec3 p = hub().cardRef[ref]->transform.position();
        EXPECT_NEAR(p.x, startPosition.x, 1e-4);
        EXPECT_NEAR(p.y, startPosition.y, 1e-4);
        EXPECT_EQ(p.z, startPosition.z);
        EXPECT_EQ(TutorialText(), c.message);
    }
}

// On the legality deck: T0 Ac, T1 7s, T2 6h, T3 7d, T4 6c, T5 Kh, T6 Qs.
INSTANTIATE_TEST_SUITE_P(
    Rules, DropLegality,
    ::testing::Values(
        DropCase{"RedSixOnBlackSeven", {}, Token("T2>T1"), true, ""},
        DropCase{"BlackSixOnRedSeven", {}, Token("T4>T3"), true, ""},
        DropCase{"RedSixOnRedSeven", {}, Token("T2>T3"), false, "You must put\na 6 of Spades or Clubs here."},
        DropCase{"BlackSixOnBlackSeven", {}, Token("T4>T1"), false, "You must put\na 6 of Hearts or Diamonds here."},
        DropCase{"KingOnAColumnIsExplainedByItsLastCard", {}, Token("T5>T1"), false,
                 "You must put\na 6 of Hearts or Diamonds here."},
        DropCase{"QueenOnAnAce", {}, Token("T6>T0"), false, "You can't put a card on an Ace\nin a column."},
        DropCase{"AceOnEmptyFoundation", {}, Token("T0>F0"), true, ""},
        DropCase{"SixOnEmptyFoundation", {}, Token("T4>F2"), false,
                 "Only aces can be placed here\nwhen those spots are empty."},
        DropCase{"KingOnEmptyColumn", {"T0>F0"}, Token("T5>T0"), true, ""},
        DropCase{"QueenOnEmptyColumn", {"T0>F0"}, Token("T6>T0"), false,
                 "Only kings can be placed\nin an empty column."},
        DropCase{"WrongCardOnAFoundationNamesTheNextOfItsSuit", {"T0>F0"}, Token("T4>F0"), false,
                 "You must put\na 2 of Clubs here."},
        // The run 7s 6h of column 1 onto foundation 1, which no token writes.
        DropCase{"RunOfTwoOnAFoundationIsRefused", {"T2>T1"}, {klondike::MoveKind::ColumnToFoundation, 1, 1, 2}, false,
                 "Only aces can be placed here\nwhen those spots are empty."}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

TEST_F(PlayTest, SixOnAnEightIsRefused) {
    Deal(DeckWith({{2, V(8, D)}, {14, V(6, C)}}));
    ForgetTutorialText();
    ASSERT_TRUE(TryMove("T4>T1"));
    EXPECT_EQ(Column(4).back(), 14);
    EXPECT_EQ(TutorialText(), "You must put\na 7 of Spades or Clubs here.");
}

TEST_F(PlayTest, ANextRankOfTheSuitGoesUpAndAKingTopsNothing) {
    // The stock holds the two to the king of clubs in order.
    std::map<int, int> placed{{0, V(1, C)}, {14, V(13, H)}};
    for (int rank = 2; rank <= 13; ++rank) placed[28 + rank - 2] = V(rank, C);
    Deal(DeckWith(placed));
    TapAndSettle(0);  // the ace of clubs to foundation 0
    for (int ref = 28; ref <= 39; ++ref) {
        TapPileAndSettle();
        ASSERT_TRUE(TryMove("W>F0"));
        ASSERT_EQ(Foundation(0).back(), ref);
    }
    ForgetTutorialText();
    ASSERT_TRUE(TryMove("T4>F0"));
    EXPECT_EQ(Column(4).back(), 14);
    EXPECT_EQ(TutorialText(), "You can't put anything on a King.");
}

TEST_F(PlayTest, ADropOnItsOwnColumnIsRefusedSilently) {
    Deal(LegalityDeck());
    ForgetTutorialText();
    // Half a unit down: a drag (more than 0.2), nearest to its own column's point.
    engine::Vec3 below = hub().cardRef[27]->transform.position();
    below.y -= 0.5f;
    DragCard(27, ScreenOf(below));
    SettleFlights();
    EXPECT_EQ(Column(6).back(), 27);
    EXPECT_NEAR(hub().cardRef[27]->transform.position().y,
                hub().cardRef[26]->transform.position().y - hub().hiddenCardInterspace, 1e-4);
    EXPECT_EQ(TutorialText(), "");
    EXPECT_EQ(hub().numberOfMoves, 0);
}

TEST_F(PlayTest, ADropFarFromEveryPointIsPutBackSilentlyWhenLegalThere) {
    Deal(LegalityDeck());
    ForgetTutorialText();
    // The six of hearts released far below the seven of spades, nearest to it, too far (> 1.2).
    engine::Vec3 far = hub().cardRef[2]->transform.position();
    far.y -= 3.0f;
    DragCard(5, ScreenOf(far));
    SettleFlights();
    EXPECT_EQ(Column(2).back(), 5);
    EXPECT_EQ(TutorialText(), "");
}

// The drawn card let go near where it lay goes back without an explanation; aimed at a target
// that refuses it, it is explained.
TEST_F(PlayTest, ADrawnCardLetGoNearItsPlaceGoesBackSilently) {
    struct Case {
        const char* name;
        engine::Vec3 by;  // from where it lies
        bool explained;
    };
    const Case cases[] = {
        {"a little right", {0.5f, 0, 0}, false},
        {"a little down", {0, -0.7f, 0}, false},
        {"a little left, towards the foundations", {-0.8f, 0.1f, 0}, false},
        {"onto the first foundation", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Deal(LegalityDeck());
        TapPileAndSettle();
        const int drawn = TopDrawnCard();
        ASSERT_GE(drawn, 0);
        const engine::Vec3 lay = hub().cardRef[drawn]->transform.position();
        ForgetTutorialText();
        const engine::Vec2 to = c.explained ? DropPointPixel(0) : ScreenOf(lay + c.by);
        DragCard(drawn, to);
        SettleFlights();
        EXPECT_EQ(TopDrawnCard(), drawn);
        EXPECT_NEAR(hub().cardRef[drawn]->transform.position().x, lay.x, 1e-4);
        if (c.explained) EXPECT_NE(TutorialText(), "");
        else EXPECT_EQ(TutorialText(), "");
        ReloadBoard();
    }
}

// A tap tries foundations 0 to 3, then the columns 0 to 6.
struct TapCase {
    const char* name;
    std::vector<int> setupTaps;
    int ref;
    int expectedPoint;  // -1: nowhere
};
void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

class TapTargets : public PlayTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapTargets, FirstLegalTargetInOrder) {
    const TapCase& c = GetParam();
    // Column ends: 0 ace of clubs, 2 ace of hearts, 5 two of clubs, 9 three of hearts,
    // 14 king of spades, 20 five of spades, 27 queen of spades.
    Deal(DeckWith({{0, V(1, C)},
                   {2, V(1, H)},
                   {5, V(2, C)},
                   {9, V(3, H)},
                   {14, V(13, S)},
                   {20, V(5, S)},
                   {27, V(12, S)}}));
    for (int ref : c.setupTaps) TapAndSettle(ref);
    const int movesBefore = hub().numberOfMoves;
    ForgetTutorialText();
    TapAndSettle(c.ref);
    if (c.expectedPoint < 0) {
        EXPECT_EQ(TutorialText(), "There is no available spot\nfor this card.");
        EXPECT_EQ(hub().numberOfMoves, movesBefore + 1);
        EXPECT_EQ(MovesText(), std::to_string(movesBefore + 1));
    } else if (c.expectedPoint < 4) {
        EXPECT_EQ(Foundation(c.expectedPoint).back(), c.ref);
        EXPECT_EQ(hub().numberOfMoves, movesBefore + 1);
    } else {
        EXPECT_EQ(Column(c.expectedPoint - 4).back(), c.ref);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Order, TapTargets,
    ::testing::Values(TapCase{"AceToFoundationZero", {}, 0, 0},
                      TapCase{"SecondAceToFoundationOne", {0}, 2, 1},
                      TapCase{"FoundationBeforeColumn", {0}, 5, 0},          // two of clubs: on the ace, not the three
                      TapCase{"ColumnWhenNoFoundationFits", {}, 5, 4 + 3},   // two of clubs on the three of hearts
                      TapCase{"KingToTheFirstEmptyColumn", {0, 2}, 14, 4 + 0},
                      TapCase{"NoSpotAnywhere", {}, 27, -1}),
    [](const ::testing::TestParamInfo<TapCase>& info) { return std::string(info.param.name); });

TEST_F(PlayTest, ATapOnAFaceDownCardDoesNothing) {
    Deal(LegalityDeck());
    ForgetTutorialText();
    // Ref 26 lies under ref 27; its visible strip is just above the last card.
    engine::Vec3 strip = hub().cardRef[26]->transform.position();
    strip.y += hub().cardHalfY - 0.05f;
    Tap(ScreenOf(strip));
    SettleFlights();
    EXPECT_EQ(Column(6).size(), 7u);
    EXPECT_EQ(hub().numberOfMoves, 0);
    EXPECT_EQ(TutorialText(), "");
}

TEST_F(PlayTest, AMoveTurnsUpTheUncoveredCardAndCountsIt) {
    Deal(LegalityDeck());
    ASSERT_TRUE(TryMove("T2>T1"));  // six of hearts onto the seven of spades
    EXPECT_TRUE(card(4).cardVisible);
    EXPECT_TRUE(card(4).cardClickable);
    EXPECT_EQ(card(4).spriteRenderer->sprite, card(4).visibleCard);
    EXPECT_EQ(hub().numberOfOrdinaryCardsDiscovered, 1);
    // From row 0 nothing is turned.
    TapAndSettle(0);
    EXPECT_EQ(hub().numberOfOrdinaryCardsDiscovered, 1);
    EXPECT_EQ(Column(0).size(), 0u);
}

TEST_F(PlayTest, ARunMovesWholeToConsecutiveRows) {
    // The run 8S 7H 6C is built in column 1, then moved onto the nine of diamonds.
    Deal(DeckWith({{2, V(8, S)}, {9, V(7, H)}, {14, V(6, C)}, {20, V(9, D)}}));
    ASSERT_TRUE(TryMove("T3>T1"));  // 7H on 8S
    ASSERT_TRUE(TryMove("T4>T1"));  // 6C on 7H
    ASSERT_EQ(Column(1), (std::vector<int>{1, 2, 9, 14}));
    ASSERT_TRUE(TryMove("T1:3>T5"));  // the run 8S 7H 6C onto the 9 of diamonds
    EXPECT_EQ(Column(1), (std::vector<int>{1}));
    EXPECT_EQ(Column(5), (std::vector<int>{15, 16, 17, 18, 19, 20, 2, 9, 14}));
    for (int k = 0; k < 3; ++k) {
        const int ref = std::vector<int>{2, 9, 14}[k];
        EXPECT_EQ(card(ref).cardVPGridX, 5);
        EXPECT_EQ(card(ref).cardVPGridY, 6 + k);
        EXPECT_EQ(hub().cardRef[ref]->transform.position().z, -(6 + k));
    }
    EXPECT_TRUE(card(1).cardVisible);
}

TEST_F(PlayTest, DraggedCardsAreLiftedInFrontAndSpaced) {
    Deal(DeckWith({{2, V(8, S)}, {9, V(7, H)}}));
    ASSERT_TRUE(TryMove("T3>T1"));
    const engine::Vec2 from = GrabPixel(2);
    engine::input().press(from);
    Frames(1);
    engine::input().move(from + engine::Vec2{0, 200});
    Frames(1);
    const engine::Vec3 top = hub().cardRef[2]->transform.position();
    const engine::Vec3 below = hub().cardRef[9]->transform.position();
    EXPECT_LT(top.z, -60.0f);
    EXPECT_FLOAT_EQ(below.z, top.z - 1);
    EXPECT_NEAR(below.y, top.y - hub().cardInterspace, 1e-4);
    engine::input().release();
    Frames(1);
    SettleFlights();
}

TEST_F(PlayTest, AQuickTapAfterALongDragIsStillATap) {
    Deal(LegalityDeck());
    // A long drag released far away: put back.
    engine::Vec3 far = hub().cardRef[0]->transform.position();
    far.y -= 4.0f;
    DragCard(0, ScreenOf(far));
    SettleFlights();
    ASSERT_EQ(Column(0), (std::vector<int>{0}));
    // Press and release in the next frame: no drag step in between.
    TapAndSettle(0);
    EXPECT_EQ(Foundation(0), (std::vector<int>{0}));
}

TEST_F(PlayTest, WithoutOneTouchASingleTouchIsADropAndADoubleTapATap) {
    Deal(LegalityDeck(), {.oneTouch = false});
    ForgetTutorialText();
    TapAndSettle(0);  // a drop on its own column: refused silently
    EXPECT_EQ(Column(0), (std::vector<int>{0}));
    EXPECT_EQ(TutorialText(), "");
    AdvanceSeconds(0.5);
    // A touch-down on another card, then one on the ace within 0.25 s: the ace's is a double tap.
    TapCard(27);
    TapCard(0);
    SettleFlights();
    EXPECT_EQ(Foundation(0), (std::vector<int>{0}));
}

TEST_F(PlayTest, ADoubleTapWhoseSecondTouchDraggedIsStillATap) {
    Deal(LegalityDeck(), {.oneTouch = false});
    TapCard(27);
    // The second touch-down comes 2 frames later and drags the ace far down before lifting.
    engine::Vec3 far = hub().cardRef[0]->transform.position();
    far.y -= 4.0f;
    DragCard(0, ScreenOf(far));
    SettleFlights();
    EXPECT_EQ(Foundation(0), (std::vector<int>{0}));
    const engine::Vec3 p = hub().cardRef[0]->transform.position();
    EXPECT_NEAR(p.x, hub().horizontalPlacementRef[0]->transform.position().x, 1e-4);
    EXPECT_NEAR(p.y, 0, 1e-4);
}

TEST_F(PlayTest, CardNamesInEnglish) {
    Deal(DeckWith({{0, V(1, C)}, {2, V(13, D)}, {5, V(10, H)}, {9, V(1, S)}}));
    EXPECT_EQ(hub().TransformCardValueIntIntoAString(hub().cardRef[0]), "Ace of Clubs");
    EXPECT_EQ(hub().TransformCardValueIntIntoAString(hub().cardRef[2]), "King of Diamonds");
    EXPECT_EQ(hub().TransformCardValueIntIntoAString(hub().cardRef[5]), "10 of Hearts");
    EXPECT_EQ(hub().TransformCardValueIntIntoAString(hub().cardRef[9]), "Ace of Spades");
}

}  // namespace
