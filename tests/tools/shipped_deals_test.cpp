#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "assets/deals/winnable_deals.h"
#include "engine/platform/random.h"
#include "klondike/deal.h"
#include "tools/solver/deal_check.h"
#include "tools/solver/solver.h"

namespace {

std::string read_source(const std::string& name) {
    std::ifstream in(std::string(QUILLMERE_DEALS_DIR) + "/" + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class ShippedList : public ::testing::TestWithParam<int> {};

// Every element reads, is a deck, has its own id, and its stored moves win it.
TEST_P(ShippedList, EveryStoredSolutionReplaysToAWin) {
    const int drawn = GetParam();
    const std::string_view json = assets::winnable_deals_json(drawn == 3);
    const std::string solutions =
        read_source(drawn == 3 ? "winnable_deals_draw_three_solutions.txt" : "winnable_deals_draw_one_solutions.txt");
    ASSERT_FALSE(solutions.empty());
    solver::CheckOptions options;
    options.cardsDrawn = drawn;
    const solver::CheckReport report = solver::check_deal_list(json, solutions, options);
    for (const std::string& e : report.errors) ADD_FAILURE() << e;
    EXPECT_GE(report.elements, 1000u);
}

TEST_P(ShippedList, TheFirstGameIsAComfortableWin) {
    const int drawn = GetParam();
    std::vector<std::string> errors;
    const auto deals = klondike::parse_deal_list(assets::winnable_deals_json(drawn == 3), errors);
    const std::string text =
        read_source(drawn == 3 ? "winnable_deals_draw_three_solutions.txt" : "winnable_deals_draw_one_solutions.txt");
    const auto lines = klondike::parse_solutions(text, errors);
    ASSERT_TRUE(errors.empty());
    ASSERT_GT(deals.size(), klondike::kFirstGameElement);
    ASSERT_EQ(lines.size(), deals.size());
    const auto& first = lines[klondike::kFirstGameElement];
    const auto start = klondike::position_from_deal(deals[klondike::kFirstGameElement].cardRefValues);
    EXPECT_EQ(solver::count_recycles(start, first.moves, drawn), 0) << "one pass through the stock wins";
    EXPECT_LT(first.moves.size(), 150u);
}

INSTANTIATE_TEST_SUITE_P(DrawModes, ShippedList, ::testing::Values(1, 3),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 3 ? std::string("ThreeDrawn") : std::string("OneDrawn");
                         });

// The game's shuffle with a fixed seed, pinned: a change to it or to the
// random source would deal other games than the lists were made from.
TEST(GameShuffle, GoldenDealsForSeedOne) {
    engine::Random random(1);
    const auto first = klondike::deal_cards(random);
    const auto second = klondike::deal_cards(random);
    const std::array<int, klondike::kCards> golden = {
        6, 30, 7, 39, 2, 24, 26, 14, 10, 4, 16, 8, 5,
        12, 20, 17, 22, 49, 37, 15, 47, 18, 44, 43, 19, 51,
        40, 27, 38, 33, 23, 21, 41, 0, 32, 45, 46, 42, 34,
        13, 50, 48, 11, 36, 31, 25, 1, 9, 3, 28, 29, 35};
    EXPECT_EQ(first, golden);
    EXPECT_EQ(second[0], 50);
    std::array<int, klondike::kCards> seen{};
    for (int v : second) ++seen[v];
    for (int n : seen) EXPECT_EQ(n, 1);
}

}  // namespace
