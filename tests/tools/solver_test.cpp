#include <gtest/gtest.h>

#include "test_positions.h"

#include <algorithm>

#include "tools/solver/solver.h"

namespace {

using solver::Answer;
using solver::Position;

std::array<int, solver::kCards> deal(std::initializer_list<int> values) {
    std::array<int, solver::kCards> cr{};
    std::copy(values.begin(), values.end(), cr.begin());
    return cr;
}

// Won with three cards drawn but blocked at once with three drawn.
const auto kOneNotThree = deal({4,  45, 12, 14, 22, 31, 0,  11, 41, 8,  46, 16, 15, 9,  13, 47, 38, 34,
                                5,  1,  39, 50, 19, 23, 48, 21, 3,  27, 40, 51, 29, 6,  24, 7,  26, 17,
                                33, 44, 30, 35, 36, 2,  49, 18, 37, 10, 20, 25, 32, 42, 43, 28});
// Lost in either mode, after some thousands of positions.
const auto kLostAfterSearch = deal({17, 15, 2, 51, 42, 4, 16, 46, 29, 47, 20, 25, 41, 11, 34, 50, 31, 18,
                                    24, 22, 49, 48, 6, 26, 14, 44, 12, 19, 35, 9, 36, 10, 45, 32, 40, 33,
                                    1, 28, 13, 37, 30, 8, 3, 7, 38, 39, 21, 23, 43, 5, 27, 0});

struct Case {
    const char* name;
    const char* position;  // text form; empty: `cards` dealt
    std::array<int, solver::kCards> cards;
    int cardsDrawn;
    Answer answer;
    bool takesBackFromFoundation = false;
    int minRecycles = 0;
};

const char* const kBlocked =
    // Each two covers the ace the other one needs; no three, no king is free.
    "T0: Ks Qs Js Ts 9s 8s 7s 6s 5s 4s 3s 3c As | 2h;"
    "T1: Kh Qh Jh Th 9h 8h 7h 6h 5h 4h 3h 3d Ah | 2s;"
    "T2: Kc Qc Jc Tc 9c 8c 7c 6c 5c | 4c; T3: Kd Qd Jd Td 9d 8d 7d 6d 5d | 4d; F0: 2c; F1: 2d";
const char* const kTakeBack =
    // The four of spades needs a red five, and both are home.
    "T0: 3s | 4s; T1: 6c; T2: Ks Qs Js Ts 9s 8s 7s 6s | 5s; T3: Kh Qh Jh Th 9h 8h 7h | 6h;"
    "T4: Kc Qc Jc Tc 9c 8c | 7c";
const char* const kPileOrder =
    // With three drawn the four always covers the two and three.
    "T0: 5h; T1: 6h; T2: 7h; T3: 8h; T4: 9h; T5: Th; T6: Kh Qh | Jh; P: 3h 2h 4h";
const char* const kRecycle =
    // The two of hearts is covered by the queen until the pile turns over.
    "T0: Ks Js | 3h; T1: 4h; T2: 5h; T3: 6h; T4: 7h; T5: 8h; T6: Kh Qh Jh Th | 9h; P: 2h Qs Ah";

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class SolverCases : public ::testing::TestWithParam<Case> {};

TEST_P(SolverCases, AnswerAndAWinThatReplays) {
    const Case& c = GetParam();
    const Position start = *c.position ? parse(c.position) : solver::position_from_deal(c.cards);
    solver::SolverOptions options;
    options.cardsDrawn = c.cardsDrawn;
    const solver::SolveResult r = solver::solve(start, options);
    ASSERT_EQ(r.answer, c.answer) << solver::to_string(r.answer);
    if (c.answer != Answer::Winnable) {
        EXPECT_TRUE(r.moves.empty());
        return;
    }
    const solver::ReplayResult replay = solver::replay(start, r.moves, c.cardsDrawn);
    EXPECT_TRUE(replay.error.empty()) << replay.error;
    EXPECT_TRUE(replay.won) << solver::to_string(r.moves);
    const bool tookBack = std::any_of(r.moves.begin(), r.moves.end(),
                                      [](const solver::Move& m) { return m.kind == solver::MoveKind::FoundationToColumn; });
    if (c.takesBackFromFoundation) {
        EXPECT_TRUE(tookBack) << solver::to_string(r.moves);
    }
    EXPECT_GE(solver::count_recycles(start, r.moves, c.cardsDrawn), c.minRecycles) << solver::to_string(r.moves);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, SolverCases,
    ::testing::Values(Case{"WinnableAtOnce", "T0: Kh", {}, 3, Answer::Winnable},
                      Case{"BlockedOneDrawn", kBlocked, {}, 1, Answer::NotWinnable},
                      Case{"BlockedThreeDrawn", kBlocked, {}, 3, Answer::NotWinnable},
                      Case{"TakeBackFromFoundation", kTakeBack, {}, 1, Answer::Winnable, true},
                      Case{"TakeBackThreeDrawn", kTakeBack, {}, 3, Answer::Winnable, true},
                      Case{"PileOrderOneDrawn", kPileOrder, {}, 1, Answer::Winnable},
                      Case{"PileOrderThreeDrawn", kPileOrder, {}, 3, Answer::NotWinnable},
                      Case{"RecycleOneDrawn", kRecycle, {}, 1, Answer::Winnable, false, 1},
                      Case{"RecycleThreeDrawn", kRecycle, {}, 3, Answer::NotWinnable},
                      Case{"DealOneDrawn", "", kOneNotThree, 1, Answer::Winnable},
                      Case{"DealThreeDrawnBlocked", "", kOneNotThree, 3, Answer::NotWinnable},
                      Case{"DealLostOneDrawn", "", kLostAfterSearch, 1, Answer::NotWinnable},
                      Case{"DealLostThreeDrawn", "", kLostAfterSearch, 3, Answer::NotWinnable}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(SolverBudget, ASpentBudgetIsUnknownNeverNotWinnable) {
    const Position start = solver::position_from_deal(kLostAfterSearch);
    for (int drawn : {1, 3}) {
        solver::SolverOptions nodes;
        nodes.cardsDrawn = drawn;
        nodes.maxNodes = 500;
        const solver::SolveResult byNodes = solver::solve(start, nodes);
        EXPECT_EQ(byNodes.answer, Answer::Unknown) << drawn;
        EXPECT_EQ(byNodes.nodes, 500u);

        solver::SolverOptions time = nodes;
        time.maxNodes = 0;
        time.maxSeconds = 1e-9;
        EXPECT_EQ(solver::solve(start, time).answer, Answer::Unknown) << drawn;

        solver::SolverOptions memory = nodes;
        memory.maxNodes = 0;
        memory.maxTableBytes = 16 << 10;
        const solver::SolveResult byMemory = solver::solve(start, memory);
        EXPECT_EQ(byMemory.answer, Answer::Unknown) << drawn;
        EXPECT_LE(byMemory.tableBytes, 16u << 10);
    }
}

// Starts that no move can save are lost before any search; a near miss that
// leaves one way out is still won.
TEST(SolverDeadStart, LostWithoutSearchOnlyWhenNothingCanMove) {
    struct Dead {
        const char* name;
        const char* position;
        bool dead;
    };
    // The five of hearts covers both black sixes and the three it needs.
    const std::string rest = "P: | 7c 8c 9c Tc Jc Qc Kc 7s 8s 9s Ts Js Qs Ks 4h 6h 7h 8h 9h Th Jh Qh Kh";
    const std::string buried = "T0: 6c 6s 3h | 5h; " + rest;
    const std::string hostFree = "T0: 6c 3h | 5h; T1: 6s; " + rest;
    const std::string homeFree = "T0: 6c 6s | 5h; T1: 3h; " + rest;
    const Dead cases[] = {
        {"buried", buried.c_str(), true},
        {"each two covers the other's ace", kBlocked, true},
        {"a host elsewhere", hostFree.c_str(), false},
        {"the three elsewhere", homeFree.c_str(), false},
    };
    for (const Dead& c : cases) {
        const Position start = parse(c.position);
        for (int drawn : {1, 3}) {
            const solver::SolveResult r = solver::solve(start, {.cardsDrawn = drawn});
            if (c.dead) {
                EXPECT_EQ(r.answer, Answer::NotWinnable) << c.name << " " << drawn;
                EXPECT_EQ(r.nodes, 0u) << c.name << " " << drawn;
            } else {
                EXPECT_EQ(r.answer, Answer::Winnable) << c.name << " " << drawn;
            }
        }
    }
}

TEST(SolverBudget, SolvesFromAnyDrawnStateAndPrintsItsTaps) {
    // Two of three drawn cards already out: the next tap takes the last one.
    const Position start = parse("T0: Kh; P: Qh Jh | Th");
    const solver::SolveResult r = solver::solve(start, {.cardsDrawn = 3});
    ASSERT_EQ(r.answer, Answer::Winnable);
    EXPECT_EQ(solver::to_string(r.moves), "DRAW W>F3 W>F3 W>F3 T0>F3");
}

}  // namespace
