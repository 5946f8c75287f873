#include <gtest/gtest.h>

#include "tools/solver/deal_check.h"

namespace {

using solver::CheckOptions;
using solver::CheckReport;

// Two small winnable deals (one card drawn) and the moves that win them.
class DealListCheck : public ::testing::Test {
protected:
    void SetUp() override {
        for (int d = 0; d < 2; ++d) {
            klondike::DealEntry e;
            e.id = 10 + d;
            for (int r = 0; r < klondike::kCards; ++r) e.cardRefValues[r] = d == 0 ? r : (r * 5 + 3) % 52;
            const solver::SolveResult s = solver::solve(klondike::position_from_deal(e.cardRefValues), {});
            ASSERT_EQ(s.answer, solver::Answer::Winnable);
            deals.push_back(e);
            lines.push_back({e.id, s.moves});
        }
        json = klondike::write_deal_list(deals);
        solutions = klondike::write_solutions(lines);
        options.minElements = 2;
    }

    CheckReport check() const { return solver::check_deal_list(json, solutions, options); }

    // The one error expected names `element` and says `what`.
    void expect_error(std::size_t element, const std::string& what) const {
        const CheckReport r = check();
        ASSERT_FALSE(r.ok());
        ASSERT_EQ(r.errors.size(), 1u) << r.errors[0];
        EXPECT_EQ(r.errors[0].rfind("element " + std::to_string(element) + ": ", 0), 0u) << r.errors[0];
        EXPECT_NE(r.errors[0].find(what), std::string::npos) << r.errors[0];
    }

    void replace_in_json(const std::string& from, const std::string& to) {
        const auto at = json.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        json.replace(at, from.size(), to);
    }

    std::vector<klondike::DealEntry> deals;
    std::vector<klondike::SolutionLine> lines;
    std::string json, solutions;
    CheckOptions options;
};

TEST_F(DealListCheck, ASoundListPassesAndReadsBack) {
    const CheckReport r = check();
    EXPECT_TRUE(r.ok()) << r.errors[0];
    EXPECT_EQ(r.elements, 2u);
    std::vector<std::string> errors;
    const auto back = klondike::parse_deal_list(json, errors);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].id, 11);
    EXPECT_EQ(back[1].cardRefValues, deals[1].cardRefValues);
}

TEST_F(DealListCheck, MalformedElementIsNamed) {
    replace_in_json("{\"id\":11,", "{\"id\":11 ");
    expect_error(1, "malformed JSON");
}

TEST_F(DealListCheck, TruncatedListNamesTheElementCutOff) {
    json.resize(json.find("{\"id\":11") + 40);
    expect_error(1, "cut off");
    json.resize(json.find("{\"id\":11"));  // cut right after the first element's comma
    expect_error(1, "cut off");
}

TEST_F(DealListCheck, DuplicateCardIsNamed) {
    replace_in_json("\"cr\":[3,8,", "\"cr\":[3,3,");
    expect_error(1, "repeats card value 3");
}

TEST_F(DealListCheck, WrongCountsAndValuesAreNamed) {
    const std::string cr = "\"cr\":[3,8,";
    const std::string saved = json;
    replace_in_json(cr, "\"cr\":[8,");
    expect_error(1, "holds 51 values, not 52");
    json = saved;
    replace_in_json(cr, "\"cr\":[52,8,");
    expect_error(1, "outside 0 to 51");
    json = saved;
    replace_in_json("{\"id\":11,", "{\"id\":\"11\",");
    expect_error(1, "no integer \"id\"");
    deals[1].id = lines[1].id = 10;
    json = klondike::write_deal_list(deals);
    solutions = klondike::write_solutions(lines);
    expect_error(1, "also element 0's");
}

TEST_F(DealListCheck, StoredMovesMustWin) {
    lines[1].moves.pop_back();
    solutions = klondike::write_solutions(lines);
    expect_error(1, "end without a win");
    lines[1].moves.insert(lines[1].moves.begin(), *klondike::parse_move("F0>T1"));
    solutions = klondike::write_solutions(lines);
    expect_error(1, "move 0 (F0>T1) is illegal");
}

TEST_F(DealListCheck, ListLevelProblems) {
    options.minElements = klondike::kElementsNeeded;
    CheckReport r = check();
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_NE(r.errors[0].find("holds 2 elements; the game needs at least 778"), std::string::npos) << r.errors[0];

    options.minElements = 2;
    solutions = klondike::write_solutions({lines[0]});
    r = check();
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_NE(r.errors[0].find("1 lines for 2 elements"), std::string::npos) << r.errors[0];

    solutions = "123456789012345678901234567890 DRAW\n" + klondike::write_solutions({lines[1]});
    r = check();
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.errors[0].find("solutions line 1: no id first"), std::string::npos) << r.errors[0];

    json = "{\"id\":1}";
    r = check();
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_NE(r.errors[0].find("not a JSON array"), std::string::npos) << r.errors[0];
}

TEST_F(DealListCheck, SolvingAgainFindsTheWins) {
    options.replaySolutions = false;
    options.solveAgain = true;
    EXPECT_TRUE(check().ok());
    options.solver.maxNodes = 3;
    const CheckReport r = check();
    ASSERT_EQ(r.errors.size(), 2u);
    EXPECT_NE(r.errors[0].find("solved again: unknown"), std::string::npos) << r.errors[0];
}

}  // namespace
