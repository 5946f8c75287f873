// The hint engine: which move each search finds, in order; the pile hint; the loss verdict;
// the silent run; the automatic hint.
#include <algorithm>
#include <functional>
#include <set>

#include "core/store_keys.h"
#include "engine/ui/button.h"
#include "klondike/move.h"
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
    // Deals the case's deck and makes its placements.
    void SetUpCase(const HintCase& c) {
        Deck d = NoMoveDeck();
        if (c.deck) c.deck(d);
        Deal(d);
        if (c.position) c.position(*this);
    }
    void Run(const HintCase& c) {
        SCOPED_TRACE(c.name);
        SetUpCase(c);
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
    // Ref 51 as a draw leaves it: in the drawn row, face up beside the pile.
    void ShowLastPileCardDrawn() {
        GameManagerScript& h = hub();
        h.cardsPileGrid.clear(0, 23);
        h.cardsPileGrid.set(1, 23, card(51).cardValue, 51);
        h.cardRefScripts[51]->cardPileGridX = 1;
        h.thereIsAVisibleCardNextToThePile = true;
    }
    void Foundation(int value, int f) { ToFoundation(RefOfValue(value), f); }
    // Clears the box's text, so that only what comes next shows there.
    void ForgetBox() {
        if (hub().tutorialTextUI) hub().tutorialTextUI->text.clear();
        hub().tutorialIsShown = false;
    }
    void Column(int value, int col) { ToColumn(RefOfValue(value), col); }
};

namespace {

// Positions on the no-move deal, one for each search and the cases between them.
std::vector<HintCase> SearchCases() {
    return {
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
         [](HintTest& t) { t.ShowLastPileCardDrawn(); }, {V(1, kHearts)}},
        {"search 5, one card drawn: a buried stock card fits", [](Deck& d) { Put(d, 40, V(1, kHearts)); }, nullptr,
         {}},
    };
}

}  // namespace

TEST_F(HintTest, EachSearchFindsItsMoveInOrder) {
    for (const HintCase& c : SearchCases()) {
        Run(c);
        ReloadBoard();
    }
}

namespace {

// Every move the model allows in a position.
std::vector<klondike::Move> LegalMoves(const klondike::Position& p) {
    using klondike::MoveKind;
    std::vector<klondike::Move> moves;
    auto add = [&](MoveKind kind, int from, int to, int count) {
        const klondike::Move m{kind, static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to),
                               static_cast<std::uint8_t>(count)};
        if (klondike::is_legal(p, m)) moves.push_back(m);
    };
    add(MoveKind::Draw, 0, 0, 1);
    for (int to = 0; to < klondike::kColumns; ++to) {
        add(MoveKind::WasteToColumn, 0, to, 1);
        for (int from = 0; from < klondike::kColumns; ++from)
            for (int count = 1; count <= p.columns[from].size; ++count) add(MoveKind::ColumnToColumn, from, to, count);
        for (int f = 0; f < klondike::kFoundations; ++f) add(MoveKind::FoundationToColumn, f, to, 1);
    }
    for (int f = 0; f < klondike::kFoundations; ++f) {
        add(MoveKind::WasteToFoundation, 0, f, 1);
        for (int from = 0; from < klondike::kColumns; ++from) add(MoveKind::ColumnToFoundation, from, f, 1);
    }
    return moves;
}

std::string Tokens(const std::vector<klondike::Move>& moves) { return klondike::to_string(moves); }

}  // namespace

// The hints and the model agree. A hinted card has a legal move in the model. The searches run
// in order (a foundation card brought down, a column run, a column end home, the drawn card,
// then the pile) and the first find is shown: the column-end and drawn-card searches try every
// such move, so when a later one speaks, the model has no legal move of their kinds. (The first
// two hint only moves that help, so their silence says nothing of the model.)
TEST_F(HintTest, EveryHintIsLegalAndASilentSearchLeavesNoMoveOfItsKind) {
    using klondike::MoveKind;
    std::vector<HintCase> cases = SearchCases();
    cases.push_back(
        {"no move and the stock used up: lost", nullptr, [](HintTest& h) { h.hub().pileIsOut = true; }, {}});
    cases.push_back({"a drawn card with a column end to go home too",
                     [](Deck& d) {
                         Put(d, 27, V(1, kClubs));
                         Put(d, 51, V(1, kHearts));
                     },
                     [](HintTest& t) { t.ShowLastPileCardDrawn(); }, {V(1, kClubs)}});
    for (const HintCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUpCase(c);
        const klondike::Position model = BoardModel();
        const std::vector<klondike::Move> legal = LegalMoves(model);
        SCOPED_TRACE(klondike::to_text(model) + "legal: " + Tokens(legal));
        auto legalWhere = [&](auto&& pred) { return std::any_of(legal.begin(), legal.end(), pred); };
        auto ofKind = [&](std::initializer_list<MoveKind> kinds) {
            return legalWhere(
                [&](const klondike::Move& m) { return std::find(kinds.begin(), kinds.end(), m.kind) != kinds.end(); });
        };

        hub().ClickOnHelpButton();
        // The shaken card that heads what is hinted; stock cards shake with the pile.
        int hinted = -1;
        for (int ref : ShakingCards()) {
            const CardManagerScript& s = card(ref);
            if (s.cardPileGridX == 0) continue;
            if (hinted < 0 || (s.cardVPGridX != -1 && s.cardVPGridY < card(hinted).cardVPGridY)) hinted = ref;
        }
        enum { kFoundationCard, kColumnCard, kDrawnCard, kPile, kNothing } hint = kNothing;
        if (PileShakes()) hint = kPile;
        else if (hinted >= 0 && card(hinted).cardHPGridX != -1) hint = kFoundationCard;
        else if (hinted >= 0 && card(hinted).cardVPGridX != -1) hint = kColumnCard;
        else if (hinted >= 0) hint = kDrawnCard;

        if (hint == kFoundationCard) {
            const int f = card(hinted).cardHPGridX;
            EXPECT_TRUE(legalWhere(
                [&](const klondike::Move& m) { return m.kind == MoveKind::FoundationToColumn && m.from == f; }));
        } else if (hint == kColumnCard) {
            const int column = card(hinted).cardVPGridX;
            const int count = hub().cardsVPGrid.filled_rows(column) - card(hinted).cardVPGridY;
            EXPECT_TRUE(legalWhere([&](const klondike::Move& m) {
                return m.from == column && ((m.kind == MoveKind::ColumnToColumn && m.count == count) ||
                                            (m.kind == MoveKind::ColumnToFoundation && count == 1));
            }));
        } else if (hint == kDrawnCard) {
            EXPECT_TRUE(ofKind({MoveKind::WasteToColumn, MoveKind::WasteToFoundation}));
        } else if (hint == kPile) {
            EXPECT_TRUE(ofKind({MoveKind::Draw}));
        }
        if (hint == kDrawnCard || hint == kPile || hint == kNothing) {
            EXPECT_FALSE(ofKind({MoveKind::ColumnToFoundation})) << "no column end goes home";
        }
        if (hint == kPile || hint == kNothing) {
            EXPECT_FALSE(ofKind({MoveKind::WasteToColumn, MoveKind::WasteToFoundation}))
                << "the drawn card fits nowhere";
        }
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

// The loss test with the pile used up: a foundation card that can come down for a card that then
// moves on (a pile card, or a face-up column card whose move lets the card it lies on go home)
// keeps the game alive; a foundation card that could only go back and forth does not.
TEST_F(HintTest, TheLossTestFindsAFoundationCardThatComesDownForAnotherCard) {
    // Clubs to the six, diamonds to the three, spades whole and hearts to the five on the
    // foundations; every column ends in a card that has nowhere to go.
    const std::string ends = "T1: 4d 8c | Kc\nT2: 6h 9c 6d | Kd\nT3: Tc Qc 7d | Kh\nT4: 8d 9d | Jd\nT6: 9h Th Qh | Jc\n";
    struct Case {
        const char* name;
        std::string position;
        bool threeCards;
        bool lost;
        int hinted;  // the foundation card that comes down; -1 when lost
    };
    const Case cases[] = {
        {"the six of clubs comes down onto the red seven for the last pile card, one drawn",
         "T0: 7c | 7h\nT5: Td Qd 8h | Jh\n" + ends + "P: | 5d", false, false, V(6, kClubs)},
        {"the same, three drawn", "T0: 7c | 7h\nT5: Td Qd 8h | Jh\n" + ends + "P: | 5d", true, false, V(6, kClubs)},
        {"no pile card to take it: back and forth only, lost", "T0: 7c 5d | 7h\nT5: Td Qd 8h | Jh\n" + ends, false,
         true, -1},
        {"no column end takes the six of clubs, lost", "T0: 7c 7h | Jh\nT5: Td Qd | 8h\n" + ends + "P: | 5d", false,
         true, -1},
        {"the nine of clubs comes down so that the nine of spades can go home",
         "T0: Ts Js Qs | Td 9s 8h\nT1: Tc Jc Qc | Th\nT2: 3d 4d 5d | Kc\nT3: 6d 7d 8d | Kd\nT4: 9d Jd Qd | Kh\n"
         "T5: 3h 4h 5h | Ks\nT6: 6h 7h 9h Qh | Jh",
         false, false, V(9, kClubs)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetPosition(c.position, c.threeCards);
        ForgetBox();
        // The draw of the last stock card runs the silent test; with no pile left, it runs here.
        if (!hub().currentPileDetails.empty()) TapPile();
        else hub().RunSilentLossTest();
        SettleFlights();
        EXPECT_EQ(BoxText() == "Sorry.\nThere is no other possible move.", c.lost) << BoxText();
        if (!c.lost) {
            hub().ClickOnHelpButton();
            EXPECT_EQ(ShakingCards(), std::vector<int>{RefOfValue(c.hinted)});
            // The model agrees: that foundation's top card may come down onto a column.
            const auto f = static_cast<std::uint8_t>(card(RefOfValue(c.hinted)).cardHPGridX);
            bool legal = false;
            for (std::uint8_t to = 0; to < 7; ++to)
                legal |= klondike::is_legal(BoardModel(), {klondike::MoveKind::FoundationToColumn, f, to, 1});
            EXPECT_TRUE(legal);
        }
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
