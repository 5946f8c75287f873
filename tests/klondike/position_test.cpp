#include <gtest/gtest.h>

#include "tests/tools/test_positions.h"

#include "klondike/move.h"
#include "klondike/position.h"

namespace {

using klondike::Move;
using klondike::MoveKind;
using klondike::Position;

TEST(DealModel, ColumnsTakeRefsZeroToTwentySevenAndThePileTheRest) {
    std::array<int, klondike::kCards> cr{};
    for (int i = 0; i < klondike::kCards; ++i) cr[i] = i;  // value = ref
    const Position p = klondike::position_from_deal(cr);
    int ref = 0;
    for (int c = 0; c < klondike::kColumns; ++c) {
        const klondike::Column& col = p.columns[c];
        ASSERT_EQ(col.size, c + 1);
        EXPECT_EQ(col.hidden, c) << "only the last card of a column lies face up";
        for (int row = 0; row <= c; ++row) EXPECT_EQ(col.cards[row], ref++);
    }
    ASSERT_EQ(p.pileSize, 24);
    EXPECT_EQ(p.drawn, 0);
    for (int i = 0; i < 24; ++i) EXPECT_EQ(p.pile[i], 28 + i) << "drawn in ascending card-ref order";
    EXPECT_TRUE(klondike::is_valid(p));
}

TEST(DealModel, CardValuesAreSuitTimesThirteenPlusRank) {
    EXPECT_EQ(klondike::card_name(0), "Ac");
    EXPECT_EQ(klondike::card_name(12), "Kc");
    EXPECT_EQ(klondike::card_name(25), "Kd");
    EXPECT_EQ(klondike::card_name(26), "As");
    EXPECT_EQ(klondike::card_name(48), "Th");
    EXPECT_TRUE(klondike::is_red(48));
    EXPECT_FALSE(klondike::is_red(12));
    EXPECT_EQ(klondike::parse_card("Th"), 48);
    EXPECT_EQ(klondike::parse_card("1h"), -1);
    // A red six on a black seven; never on a red seven or an eight.
    EXPECT_TRUE(klondike::fits_on(klondike::parse_card("6h"), klondike::parse_card("7s")));
    EXPECT_TRUE(klondike::fits_on(klondike::parse_card("6c"), klondike::parse_card("7d")));
    EXPECT_FALSE(klondike::fits_on(klondike::parse_card("6h"), klondike::parse_card("7d")));
    EXPECT_FALSE(klondike::fits_on(klondike::parse_card("6h"), klondike::parse_card("8s")));
}

TEST(PositionText, RoundTripsAndFillsTheFoundations) {
    const Position p = parse("T0: Qc Jd | Kh Qs\nT3: Kd\nF1: Td\nP: Kc Qd | Ks Js");
    EXPECT_EQ(p.columns[0].size, 4);
    EXPECT_EQ(p.columns[0].hidden, 2);
    EXPECT_EQ(p.drawn, 2);
    EXPECT_EQ(p.pileSize, 4);
    EXPECT_EQ(p.pile[p.drawn - 1], klondike::parse_card("Qd"));
    EXPECT_EQ(p.foundationSuit[1], 1);
    EXPECT_EQ(p.foundationSize[1], 10);
    // Unwritten cards lie home, their suits on the free foundations in suit order.
    EXPECT_EQ(p.foundationSuit[0], 0);
    EXPECT_EQ(p.suit_height(0), 11);
    EXPECT_EQ(p.foundationSuit[2], 2);
    EXPECT_EQ(p.suit_height(2), 10);
    EXPECT_EQ(p.foundationSuit[3], 3);
    EXPECT_EQ(p.suit_height(3), 12);
    Position again;
    ASSERT_TRUE(klondike::parse_position(klondike::to_text(p), again));
    EXPECT_EQ(klondike::to_text(again), klondike::to_text(p));
}

TEST(PositionText, RefusesWhatNoTableHolds) {
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {"T0: Ah Ah", "written twice"},
        {"T0: Ah 3h", "missing"},           // 2h is neither home nor anywhere else
        {"T0: Ah |", "does not end face up"},
        {"T9: Ah", "unknown place"},
        {"T0: Zz", "not a card"},
        {"F0: 5c; F1: 7c", "written twice"},  // clubs counted on two foundations
        {"P: Kh; P: Qh", "written twice"},
    };
    for (const auto& c : cases) {
        Position p;
        std::string error;
        EXPECT_FALSE(klondike::parse_position(c.text, p, &error)) << c.text;
        EXPECT_NE(error.find(c.why), std::string::npos) << c.text << " -> " << error;
    }
    std::string longPile = "P:";
    for (int i = 0; i < 60; ++i) longPile += " Ah";
    Position p;
    std::string error;
    EXPECT_FALSE(klondike::parse_position(longPile, p, &error));
    EXPECT_NE(error.find("more than 52"), std::string::npos) << error;
}

TEST(MoveTokens, PrintAndParse) {
    const struct {
        const char* token;
        Move move;
    } cases[] = {
        {"DRAW", {MoveKind::Draw, 0, 0, 1}},
        {"T3>F1", {MoveKind::ColumnToFoundation, 3, 1, 1}},
        {"T2>T5", {MoveKind::ColumnToColumn, 2, 5, 1}},
        {"T2:4>T5", {MoveKind::ColumnToColumn, 2, 5, 4}},
        {"T6:13>T0", {MoveKind::ColumnToColumn, 6, 0, 13}},
        {"W>T0", {MoveKind::WasteToColumn, 0, 0, 1}},
        {"W>F2", {MoveKind::WasteToFoundation, 0, 2, 1}},
        {"F2>T4", {MoveKind::FoundationToColumn, 2, 4, 1}},
    };
    for (const auto& c : cases) {
        const auto parsed = klondike::parse_move(c.token);
        ASSERT_TRUE(parsed) << c.token;
        EXPECT_EQ(*parsed, c.move) << c.token;
        EXPECT_EQ(klondike::to_string(c.move), c.token);
    }
    for (const char* bad : {"", "draw", "T7>F1", "T3>F4", "F1>F2", "W>W", "T2:0>T3", "T2:>T3", "T2:4>F1", "W>T"})
        EXPECT_FALSE(klondike::parse_move(bad)) << bad;

    std::vector<Move> moves;
    std::string error;
    EXPECT_TRUE(klondike::parse_moves("  DRAW W>T0\tT1:2>T3\n", moves, &error));
    EXPECT_EQ(klondike::to_string(moves), "DRAW W>T0 T1:2>T3");
    EXPECT_FALSE(klondike::parse_moves("DRAW T9>F0", moves, &error));
    EXPECT_NE(error.find("move 1"), std::string::npos) << error;
}

TEST(Rules, LegalityOfEachKindOfMove) {
    // Home: clubs to the five (F0), diamonds to the six (F1), hearts to the
    // five (F2); foundation 3 is empty, and so is column 3.
    const Position p = parse(
        "T0: 2s | 7s; T1: 3s | 8c 7d 6c; T2: 4s | Qd; T4: 5s | Ks Qh; T5: 6s | 6h; T6: 8d | As;"
        "P: Jc | 7c 9c Tc Qc Kc 8s 9s Ts Js Qs 9d Td Jd Kd 7h 8h 9h Th Jh Kh");
    const struct {
        const char* move;
        bool legal;
    } cases[] = {
        {"T5>T0", true},     // a red six on a black seven
        {"T1>T0", false},    // a black six on a black seven
        {"T1:2>T0", false},  // a seven on a seven
        {"T4:2>T3", true},   // a king-headed run into the empty column
        {"T2>T3", false},    // only kings into an empty column
        {"T1:3>T3", false},
        {"T4>T2", false},    // a queen on a queen
        {"T1>F0", true},     // the six of clubs on the five
        {"T0>F0", false},
        {"T6>F3", true},     // an ace on the empty foundation
        {"T6>F0", false},    // an ace on a built one
        {"T5>F3", false},    // only aces on an empty foundation
        {"F2>T1", true},     // the five of hearts back onto the black six
        {"F0>T1", false},    // the five of clubs on a black six
        {"F3>T0", false},    // nothing on foundation 3
        {"W>T2", true},      // the drawn jack of clubs on the red queen
        {"W>F0", false},
        {"DRAW", true},
        {"T1:4>T3", false},  // more cards than lie face up
        {"T0>T0", false},
    };
    for (const auto& c : cases) {
        const auto m = klondike::parse_move(c.move);
        ASSERT_TRUE(m) << c.move;
        std::string why;
        EXPECT_EQ(klondike::is_legal(p, *m, &why), c.legal) << c.move << ": " << why;
    }
    const Position empty = parse("T0: Kh");
    EXPECT_FALSE(klondike::is_legal(empty, Move{})) << "no tap on an empty pile";
}

TEST(Rules, ApplyTurnsUpTheUncoveredCardAndTheDrawPileCycles) {
    Position p = parse("T0: Qs | Kh; T1: Ks | Qc; P: Jc Kc Kd Qd");
    klondike::apply(p, *klondike::parse_move("T1>T0"), 3);
    EXPECT_EQ(p.columns[1].hidden, 0) << "the king of spades lies face up now";
    EXPECT_EQ(p.columns[0].size, 3);

    // Three drawn: three cards, then the one left, then all back to the stock.
    klondike::apply(p, Move{}, 3);
    EXPECT_EQ(p.drawn, 3);
    klondike::apply(p, Move{}, 3);
    EXPECT_EQ(p.drawn, 4);
    klondike::apply(p, Move{}, 3);
    EXPECT_EQ(p.drawn, 0);
    klondike::apply(p, Move{}, 1);
    ASSERT_EQ(p.drawn, 1);
    EXPECT_EQ(p.pile[0], klondike::parse_card("Jc"));
    ASSERT_TRUE(klondike::is_legal(p, *klondike::parse_move("W>F0")));
    klondike::apply(p, *klondike::parse_move("W>F0"), 1);
    EXPECT_EQ(p.pileSize, 3);
    EXPECT_EQ(p.drawn, 0);
    EXPECT_EQ(p.suit_height(0), 11);
}

}  // namespace
