// Solver move lists ("DRAW", "W>F2", "T3>F1", "T2:4>T5", "F2>T4") played through the real
// board by taps on the pile and drags of the cards, until every card is home. This proves
// that the board's draw order and rules are the solver's.
#include <sstream>

#include "assets/deals/winnable_deals.h"
#include "core/store_keys.h"
#include "klondike/deal_list.h"
#include "play_fixture.h"
#include "stored_solutions.h"

namespace {

using namespace play;

class ReplayTest : public PlayTest {
protected:
    // Plays a blank-separated move list; once the automatic finish has started, it sends
    // the last cards home by itself.
    void PlayAll(const std::string& moves) {
        std::istringstream in(moves);
        std::string token;
        int index = 0;
        while (in >> token) {
            if (hub().makeCardsGoDirectlyHasBeenActivated) break;
            ASSERT_TRUE(PlayMove(token)) << "move " << index << " " << token;
            ++index;
        }
        // The automatic finish flies the rest home, one card after another.
        for (int i = 0; i < 60 * 30 && CardsOnFoundations() < 52; ++i) Frames(1);
        SettleFlights();
        EXPECT_EQ(CardsOnFoundations(), 52);
    }
};

// A deck won by drawing every stock card straight up, then clearing the columns: the
// stock holds ace to six of each suit, the columns seven to king.
std::array<int, 52> StraightDeck(bool threeCards) {
    std::map<int, int> placed;
    std::vector<int> stock;
    for (int s = 0; s < 4; ++s)
        for (int rank = 1; rank <= 6; ++rank) stock.push_back(V(rank, static_cast<Suit>(s)));
    for (int k = 0; k < 24; ++k) {
        // Three at a time, the top of each three (the last drawn) is needed first.
        const int at = threeCards ? (k / 3) * 3 + (2 - k % 3) : k;
        placed[28 + at] = stock[static_cast<std::size_t>(k)];
    }
    // Column 6: king to seven of clubs; columns 0 and 5: diamonds; 1 and 4: spades; 2 and 3: hearts.
    auto column = [&](int firstRef, int length, int topRank, Suit suit) {
        for (int r = 0; r < length; ++r) placed[firstRef + r] = V(topRank - r, suit);
    };
    column(21, 7, 13, C);
    column(0, 1, 7, D);
    column(15, 6, 13, D);
    column(1, 2, 8, S);
    column(10, 5, 13, S);
    column(3, 3, 9, H);
    column(6, 4, 13, H);
    return DeckWith(placed);
}

std::string StraightSolution() {
    std::string moves;
    const char* foundation[4] = {"F0", "F1", "F2", "F3"};
    for (int s = 0; s < 4; ++s)
        for (int rank = 1; rank <= 6; ++rank) moves += std::string("DRAW W>") + foundation[s] + " ";
    auto up = [&](int column, int n, int f) {
        for (int k = 0; k < n; ++k) moves += "T" + std::to_string(column) + ">F" + std::to_string(f) + " ";
    };
    up(6, 7, 0);
    up(0, 1, 1);
    up(5, 6, 1);
    up(1, 2, 2);
    up(4, 5, 2);
    up(2, 3, 3);
    up(3, 4, 3);
    return moves;
}

TEST_F(ReplayTest, AStraightDealWithOneCardDrawn) {
    Deal(StraightDeck(false));
    PlayAll(StraightSolution());
}

TEST_F(ReplayTest, AStraightDealWithThreeCardsDrawn) {
    Deal(StraightDeck(true), {.threeCards = true});
    // Each tap draws three: the three cards of a tap go up before the next tap.
    std::string moves;
    const std::string all = StraightSolution();
    std::istringstream in(all);
    std::string token;
    int draws = 0;
    while (in >> token) {
        if (token == "DRAW") {
            if (draws++ % 3 == 0) moves += "DRAW ";
            continue;
        }
        moves += token + " ";
    }
    PlayAll(moves);
}

TEST_F(ReplayTest, RunsRecyclesAndAFoundationCardBroughtBack) {
    // Column ends: 0 ace of hearts, 2 eight of spades, 5 seven of hearts, 9 three of spades,
    // 27 nine of diamonds; stock 28 the two of hearts.
    Deal(DeckWith({{0, V(1, H)}, {2, V(8, S)}, {5, V(7, H)}, {9, V(3, S)}, {27, V(9, D)}, {28, V(2, H)}}));
    for (const char* token : {"T2>T1", "T1:2>T6", "T0>F3", "DRAW", "W>F3", "F3>T3"}) ASSERT_TRUE(PlayMove(token));
    EXPECT_EQ(Column(6), (std::vector<int>{21, 22, 23, 24, 25, 26, 27, 2, 5}));
    EXPECT_EQ(Column(3).back(), 28);
    for (int k = 0; k < 23; ++k) ASSERT_TRUE(PlayMove("DRAW"));
    EXPECT_EQ(TopDrawnCard(), 51);
    ASSERT_TRUE(PlayMove("DRAW"));  // the recycle
    EXPECT_EQ(TopDrawnCard(), -1);
    ASSERT_TRUE(PlayMove("DRAW"));
    EXPECT_EQ(TopDrawnCard(), 29);
}

// The shipped lists and their solver sidecars ("<id> <move> <move> ..." per line).
struct StoredDeal {
    int id = -1;
    std::array<int, 52> deck{};
    std::string moves;
};

std::vector<StoredDeal> StoredDeals(bool threeCards, std::size_t wanted) {
    std::map<int, std::string> solutions = SolutionsById(threeCards);
    if (solutions.empty()) return {};
    std::vector<std::string> errors;
    const std::vector<klondike::DealEntry> list =
        klondike::parse_deal_list(assets::winnable_deals_json(threeCards), errors);
    // The first game of every new player, then the first elements of the list.
    std::vector<std::size_t> indices{klondike::kFirstGameElement};
    for (std::size_t i = 0; indices.size() < wanted; ++i) indices.push_back(i);
    std::vector<StoredDeal> deals;
    for (std::size_t i : indices) {
        if (i >= list.size() || !solutions.count(static_cast<int>(list[i].id))) continue;
        StoredDeal d;
        d.id = static_cast<int>(list[i].id);
        d.deck = list[i].cardRefValues;
        d.moves = solutions[d.id];
        deals.push_back(std::move(d));
    }
    return deals;
}

class StoredSolutions : public ReplayTest, public ::testing::WithParamInterface<bool> {};

TEST_P(StoredSolutions, WinThroughTheBoard) {
    const bool threeCards = GetParam();
    const std::vector<StoredDeal> deals = StoredDeals(threeCards, 12);
    if (deals.empty()) GTEST_SKIP() << "no deal list with solutions in the source tree";
    for (const StoredDeal& d : deals) {
        SCOPED_TRACE("id " + std::to_string(d.id));
        ReloadBoard();  // a fresh scene for each deal
        engine::set_prefs(engine::PrefStore::open(":memory:"));
        CoreStaticData::ResetForTests();
        Deal(d.deck, {.threeCards = threeCards});
        PlayAll(d.moves);
        if (HasFatalFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, StoredSolutions, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "ThreeCardsDrawn" : "OneCardDrawn");
                         });

// The first game of each list, move by move: after every move the board holds the position
// the model reaches, until the automatic finish takes over.
TEST_F(ReplayTest, TheBoardHoldsTheModelsPositionAfterEveryStoredMove) {
    for (const bool threeCards : {false, true}) {
        SCOPED_TRACE(threeCards ? "three drawn" : "one drawn");
        const std::vector<StoredDeal> deals = StoredDeals(threeCards, 1);
        if (deals.empty()) GTEST_SKIP() << "no deal list with solutions in the source tree";
        ReloadBoard();
        engine::set_prefs(engine::PrefStore::open(":memory:"));
        CoreStaticData::ResetForTests();
        Deal(deals[0].deck, {.threeCards = threeCards});
        klondike::Position model = klondike::position_from_deal(deals[0].deck);
        ASSERT_EQ(BoardText(), klondike::to_text(model));
        std::vector<klondike::Move> moves;
        ASSERT_TRUE(klondike::parse_moves(deals[0].moves, moves));
        for (std::size_t k = 0; k < moves.size() && !hub().makeCardsGoDirectlyHasBeenActivated; ++k) {
            const std::string token = klondike::to_string(moves[k]);
            ASSERT_TRUE(PlayMove(token)) << "move " << k;
            klondike::apply(model, moves[k], threeCards ? 3 : 1);
            if (!hub().makeCardsGoDirectlyHasBeenActivated) {
                ASSERT_EQ(BoardText(), klondike::to_text(model)) << "after move " << k << " " << token;
            }
        }
        EXPECT_TRUE(hub().makeCardsGoDirectlyHasBeenActivated);
    }
}

}  // namespace

namespace {

std::size_t TimesPlayed(const std::string& clip) {
    std::size_t n = 0;
    for (const auto& s : engine::recording_audio().log) n += s.clip == clip;
    return n;
}

// A new player's first game and the game after it, each dealt by the board itself from the
// shipped list and won by its stored solution: the table fills and the win shows once.
TEST_F(ReplayTest, ANewPlayerWinsTwoGamesInARow) {
    const std::map<int, std::string> solutions = SolutionsById(false);
    if (solutions.empty()) GTEST_SKIP() << "no stored solutions in the source tree";
    std::vector<int> played;
    for (int game = 0; game < 2; ++game) {
        SCOPED_TRACE("game " + std::to_string(game));
        if (game == 0) {
            LoadBoard();
            // A new player first meets the rules, and plays once Let's Play has closed them.
            SettleFlights();
            AdvanceSeconds(1);
            ASSERT_TRUE(hub().tutorialBigBox->active_self());
            hub().CloseTutorialBigBox(true);
            AdvanceSeconds(1);
        } else {
            ReloadBoard();  // the store carries on: no longer a first game
        }
        engine::recording_audio().clear();
        const int id = hub().idWinableGame;
        ASSERT_TRUE(solutions.count(id)) << "the board dealt no listed deal (id " << id << ")";
        played.push_back(id);
        PlayAll(solutions.at(id));
        if (HasFatalFailure()) return;
        for (int i = 0; i < 120; ++i) Frames(1);
        EXPECT_TRUE(hub().playerHasWon);
        EXPECT_EQ(TimesPlayed("victorySound"), 1u);
    }
    const engine::Json list = engine::parse_json(assets::winnable_deals_json(false));
    EXPECT_EQ(played[0], engine::to_int(engine::member(engine::element(list, 777), "id"), -2));
    EXPECT_NE(played[1], played[0]);  // the second game is drawn from the whole list
    EXPECT_EQ(engine::prefs().get_int(keys::kPlayerHasPlayedOnceVersion150), 166);
}

}  // namespace
