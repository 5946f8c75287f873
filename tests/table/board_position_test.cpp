// The board read as the model's position: from hand-made grids, and from a dealt board.
#include <gtest/gtest.h>

#include "klondike/move.h"
#include "play_fixture.h"
#include "table/board_position.h"

namespace {

using namespace play;

// Card values by name, for readable grids.
int Card(const char* name) { return klondike::parse_card(name); }

TEST(BoardPosition, ReadsTheGridsAndTheFaceUpFlags) {
    CardGrid columns(7, 52), foundations(4, 13), pile(2, 24);
    std::array<bool, 52> faceUp{};
    // Column 0: the king of clubs face down under the queen of hearts; column 3: the jack of spades.
    columns.set(0, 0, Card("Kc"), 0);
    columns.set(0, 1, Card("Qh"), 1);
    faceUp[1] = true;
    columns.set(3, 0, Card("Js"), 6);
    faceUp[6] = true;
    // Foundation 2: ace and two of diamonds.
    foundations.set(2, 0, Card("Ad"), 3);
    foundations.set(2, 1, Card("2d"), 4);
    // Refs 28 and 30 drawn (30 on top), 29 played, 31 and 32 still in the stock.
    pile.set(1, 0, Card("5h"), 28);
    pile.set(1, 2, Card("9c"), 30);
    pile.set(0, 3, Card("Tc"), 31);
    pile.set(0, 4, Card("3s"), 32);
    const klondike::Position p = BoardPosition(columns, foundations, pile, faceUp);
    EXPECT_EQ(klondike::to_text(p), "T0: Kc | Qh\nT3: Js\nF2: 2d\nP: 5h 9c | Tc 3s\n");
    EXPECT_EQ(p.pile[p.drawn - 1], Card("9c"));  // the card a player may take
}

// A draw row written by hand, out of the board's ref order, still puts the drawn card on top.
TEST(BoardPosition, TheDrawnRowComesBeforeTheStock) {
    CardGrid columns(7, 52), foundations(4, 13), pile(2, 24);
    pile.set(0, 0, Card("2c"), 28);
    pile.set(1, 23, Card("Ah"), 51);
    EXPECT_EQ(klondike::to_text(BoardPosition(columns, foundations, pile, {})), "P: Ah | 2c\n");
}

class BoardModelTest : public PlayTest {};

TEST_F(BoardModelTest, TheDealtBoardIsTheModelsDealInBothDrawModes) {
    for (const bool threeCards : {false, true}) {
        SCOPED_TRACE(threeCards ? "three drawn" : "one drawn");
        const std::array<int, 52> deck = DeckWith({{0, V(1, C)}, {27, V(12, S)}, {28, V(2, H)}});
        Deal(deck, {.threeCards = threeCards});
        EXPECT_EQ(BoardText(), klondike::to_text(klondike::position_from_deal(deck)));
        ReloadBoard();
    }
}

TEST_F(BoardModelTest, TheBoardFollowsTheModelMoveByMove) {
    // Column ends: 0 ace of hearts, 2 eight of spades, 5 seven of hearts, 9 three of spades,
    // 27 nine of diamonds; stock 28 the two of hearts.
    const std::array<int, 52> deck =
        DeckWith({{0, V(1, H)}, {2, V(8, S)}, {5, V(7, H)}, {9, V(3, S)}, {27, V(9, D)}, {28, V(2, H)}});
    Deal(deck);
    klondike::Position model = klondike::position_from_deal(deck);
    for (const char* token : {"T2>T1", "T1:2>T6", "T0>F3", "DRAW", "W>F3", "F3>T3", "DRAW", "DRAW", "T3>F3"}) {
        SCOPED_TRACE(token);
        const klondike::Move m = *klondike::parse_move(token);
        ASSERT_TRUE(klondike::is_legal(model, m));
        klondike::apply(model, m, 1);
        ASSERT_TRUE(PlayMove(token));
        EXPECT_EQ(BoardText(), klondike::to_text(model));
    }
    // The run 8s 7h on the nine of diamonds, the two of hearts home again, two cards drawn.
    EXPECT_EQ(BoardText(),
              "T1: Ac\n"
              "T2: 2c | 3c\n"
              "T3: 4c 5c 6c | 3s\n"
              "T4: 7c 8c 9c Tc | Jc\n"
              "T5: Qc Kc Ad 2d 3d | 4d\n"
              "T6: 5d 6d 7d 8d Td Jd | 9d 8s 7h\n"
              "F3: 2h\n"
              "P: Qd Kd | As 2s 4s 5s 6s 7s 9s Ts Js Qs Ks 3h 4h 5h 6h 8h 9h Th Jh Qh Kh\n");
}

}  // namespace
