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

// With one card drawn, a pile card goes to a column for a card that comes onto
// it only later.
const auto kPileCardHoldsALaterCard = deal({51, 39, 15, 29, 14, 23, 38, 0,  12, 32, 6,  48, 21, 47, 43, 16, 5,  46,
                                            10, 2,  4,  34, 9,  42, 8,  50, 24, 11, 41, 3,  27, 20, 26, 40, 18, 13,
                                            17, 36, 44, 37, 33, 19, 22, 49, 30, 25, 7,  31, 1,  35, 45, 28});
// The nine of clubs comes off its foundation so that the eight can follow it
// and hold a red seven.
const auto kFoundationTwoDeep = deal({24, 38, 43, 17, 15, 41, 0,  51, 30, 29, 19, 34, 47, 10, 23, 14, 9,  37,
                                      33, 45, 2,  44, 31, 22, 28, 21, 20, 49, 39, 50, 12, 36, 18, 7,  3,  6,
                                      25, 13, 40, 8,  27, 16, 11, 1,  42, 46, 5,  4,  35, 32, 48, 26});

struct Case {
    const char* name;
    const char* position;  // text form; empty: `cards` dealt
    std::array<int, solver::kCards> cards;
    int cardsDrawn;
    Answer answer;
    bool takesBackFromFoundation = false;
    int minRecycles = 0;
    bool onePass = false;  // the stock is gone through once only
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

const char* const kRunOverToItsTwin =
    // The six of hearts holds the seven of clubs down until it moves onto the
    // seven of spades, and each seven covers what the other one needs.
    "T0: 8h 8d 6s | 7c 6h; T1: 5h | 7s; T2: Kc Qd Jc Td 9c; T3: Ks Qh Js Th 9s; T4: Kd Qc Jd Tc 9d;"
    "T5: Kh Qs Jh Ts 9h; F0: 6c; F1: 5s; F2: 4h; F3: 7d; P: 8c 8s 7h";
const char* const kFoundationChain =
    // The three of diamonds needs a black four, and both are home: the five of
    // hearts comes back onto the six of spades (the hearts above it first) and
    // the four of clubs onto it.
    "T0: 5d 2d | 3d; T1: 6s; T2: Kc Qh Jc Th 9c 8h 7c 6h; T3: Ks Qd Js Td 9s 8d 7s 6d;"
    "T4: Kh Qc Jh Tc 9h 8c 7h; T5: Kd Qs Jd Ts 9d 8s 7d; F0: 4c; F1: 5s; F2: 5h; F3: Ad; P: 4d 5c 6c";
const char* const kUnderTheEight =
    // The six of hearts needs the seven of clubs, which lies under the eight on
    // its foundation; the eight of diamonds waits in the pile to hold it.
    "T0: 7s 5h | 6h; T1: 9h; T2: 9s; T3: 8h 7h | Kc Qh Js Th; T4: Kd Qs Jd Ts 9d 8s; T5: Ks Qd Jc Td 9c;"
    "T6: Kh Qc Jh Tc; F0: 8c; F1: 6s; F2: 4h; F3: 7d; P: 8d";
const char* const kCascadeHome =
    // The three of spades needs the four of hearts; sending home every card
    // that could come straight back buries it under hearts and clubs that
    // could only come back one across the other.
    "T0: Ks Qh Js Th 9c 8d 7s 6d 5s 4h; T1: Kh Qc Jd Ts 9h 8s 7d 6s 5d 4s 3d 2s; T3: Kc Qd Jc Td 9s 8h 7c 6h 5c;"
    "T4: Tc 9d 8c 7h 6c 5h 4c; T5: Qs As 4d 2d | 3s; F0: 3c; F1: 3h; F2: Ad; P: Kd | Jh";
const char* const kDrawnOnce =
    // The ace of diamonds could go home at once, but reaching it would bury the
    // six of hearts under the five of clubs, which can only go onto it.
    "T0: 6s 4c | 7s; F0: 5h; F1: 3c; F2: 5s;"
    "P: | 6h 5c Ad 2d 3d 4d 5d 6d 7d 8d 9d Td Jd Qd Kd Ks Qh Jc Th 9c 8h 7h 6c 7c 8c 9s 8s Ts Tc Js 9h Jh Qc Qs Kh Kc";

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

solver::SolverOptions options_for(const Case& c) {
    solver::SolverOptions options;
    options.cardsDrawn = c.cardsDrawn;
    options.recycle = !c.onePass;
    return options;
}

class SolverCases : public ::testing::TestWithParam<Case> {};

TEST_P(SolverCases, AnswerAndAWinThatReplays) {
    const Case& c = GetParam();
    const Position start = *c.position ? parse(c.position) : solver::position_from_deal(c.cards);
    const solver::SolveResult r = solver::solve(start, options_for(c));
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
    const int recycles = solver::count_recycles(start, r.moves, c.cardsDrawn);
    EXPECT_GE(recycles, c.minRecycles) << solver::to_string(r.moves);
    if (c.onePass) {
        EXPECT_EQ(recycles, 0) << solver::to_string(r.moves);
    }
}

// A rule that cut every win shows as a win found with it off, and a rule-off
// search that lost its way as "not winnable" where there is a win. With a rule
// off a search may stay unknown within the budget, never give the other answer.
TEST_P(SolverCases, NoOtherAnswerWithEachRuleOff) {
    const Case& c = GetParam();
    const Position start = *c.position ? parse(c.position) : solver::position_from_deal(c.cards);
    for (std::uint32_t rule = 1; rule & solver::kAllRules; rule <<= 1) {
        solver::SolverOptions options = options_for(c);
        options.rules = solver::kAllRules & ~rule;
        options.maxNodes = 200'000;
        const solver::SolveResult r = solver::solve(start, options);
        const char* name = solver::to_string(static_cast<solver::Rule>(rule));
        if (r.answer == Answer::Unknown) continue;
        ASSERT_EQ(r.answer, c.answer) << name << ": " << solver::to_string(r.moves);
        if (r.answer == Answer::Winnable) {
            EXPECT_TRUE(solver::replay(start, r.moves, c.cardsDrawn).won) << name;
        }
    }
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
                      Case{"DealLostThreeDrawn", "", kLostAfterSearch, 3, Answer::NotWinnable},
                      Case{"RunOverToItsTwinOneDrawn", kRunOverToItsTwin, {}, 1, Answer::Winnable},
                      Case{"RunOverToItsTwinThreeDrawn", kRunOverToItsTwin, {}, 3, Answer::Winnable},
                      Case{"FoundationChainOneDrawn", kFoundationChain, {}, 1, Answer::Winnable, true},
                      Case{"FoundationChainThreeDrawn", kFoundationChain, {}, 3, Answer::Winnable, true},
                      Case{"UnderTheEightOneDrawn", kUnderTheEight, {}, 1, Answer::Winnable, true},
                      Case{"UnderTheEightThreeDrawn", kUnderTheEight, {}, 3, Answer::Winnable, true},
                      Case{"CascadeHomeOneDrawn", kCascadeHome, {}, 1, Answer::Winnable},
                      Case{"CascadeHomeThreeDrawn", kCascadeHome, {}, 3, Answer::Winnable},
                      Case{"SafePileCardDrawnOnce", kDrawnOnce, {}, 1, Answer::Winnable, false, 0, true},
                      Case{"PileCardHoldsALaterCard", "", kPileCardHoldsALaterCard, 1, Answer::Winnable},
                      Case{"FoundationTwoDeep", "", kFoundationTwoDeep, 1, Answer::Winnable, true},
                      // Deals of the game's shuffle that earlier rules lost (seed, number in the draw).
                      Case{"Seed7Deal561", "",
                           deal({6,  42, 40, 30, 20, 26, 39, 50, 23, 49, 3,  33, 48, 36, 25, 11, 37, 4,
                                 12, 1,  22, 46, 2,  34, 8,  28, 35, 45, 0,  38, 10, 16, 17, 24, 51, 14,
                                 43, 7,  5,  44, 41, 29, 19, 32, 13, 21, 18, 9,  31, 47, 27, 15}),
                           1, Answer::Winnable},
                      Case{"Seed7Deal1255", "",
                           deal({6,  36, 29, 44, 48, 4,  0,  7,  47, 10, 21, 30, 43, 20, 23, 51, 31, 28,
                                 50, 40, 45, 26, 12, 32, 22, 35, 49, 17, 33, 38, 24, 5,  2,  14, 46, 16,
                                 8,  19, 18, 11, 37, 27, 3,  25, 42, 39, 41, 34, 13, 1,  15, 9}),
                           1, Answer::Winnable},
                      Case{"Seed17Deal219", "",
                           deal({35, 51, 50, 1,  24, 23, 19, 7,  39, 5,  9,  22, 46, 29, 41, 37, 26, 16,
                                 14, 28, 10, 13, 31, 11, 36, 27, 21, 47, 4,  12, 8,  20, 48, 25, 34, 0,
                                 6,  30, 49, 32, 33, 17, 3,  15, 2,  38, 42, 18, 44, 43, 40, 45}),
                           1, Answer::Winnable},
                      Case{"Seed1001Deal225", "",
                           deal({12, 30, 14, 4,  38, 40, 8,  34, 26, 22, 28, 9,  36, 48, 46, 10, 15, 3,
                                 25, 1,  17, 16, 47, 44, 43, 11, 50, 18, 45, 42, 0,  21, 20, 13, 49, 7,
                                 29, 35, 19, 5,  6,  27, 2,  37, 32, 24, 41, 23, 31, 51, 33, 39}),
                           1, Answer::Winnable},
                      Case{"Seed1001Deal422", "",
                           deal({25, 37, 21, 44, 9,  45, 6,  33, 22, 35, 3,  49, 18, 4,  16, 40, 13, 41,
                                 2,  17, 19, 47, 11, 20, 15, 39, 43, 12, 38, 23, 10, 1,  7,  30, 28, 8,
                                 29, 32, 31, 14, 26, 50, 42, 27, 46, 36, 0,  24, 48, 34, 51, 5}),
                           1, Answer::Winnable},
                      Case{"Seed1001Deal470", "",
                           deal({50, 44, 21, 7,  19, 16, 0,  48, 30, 15, 47, 26, 10, 34, 8,  1,  6,  27,
                                 5,  14, 36, 51, 46, 11, 23, 18, 43, 4,  9,  2,  37, 42, 13, 33, 20, 32,
                                 28, 12, 40, 29, 41, 24, 25, 35, 49, 39, 31, 3,  38, 17, 22, 45}),
                           1, Answer::Winnable},
                      Case{"Seed1001Deal641", "",
                           deal({29, 34, 2,  0,  4,  11, 24, 44, 3,  16, 50, 15, 33, 46, 38, 35, 39, 20,
                                 45, 32, 12, 8,  31, 48, 25, 9,  51, 47, 43, 19, 23, 26, 17, 37, 13, 30,
                                 21, 1,  41, 42, 14, 6,  7,  49, 18, 10, 5,  28, 22, 36, 40, 27}),
                           1, Answer::Winnable},
                      Case{"Seed1001Deal692", "",
                           deal({38, 49, 36, 7,  1,  5,  0,  41, 44, 8,  20, 3,  42, 40, 2,  34, 15, 17,
                                 39, 37, 21, 16, 19, 45, 31, 23, 50, 18, 24, 9,  25, 4,  48, 46, 28, 35,
                                 47, 14, 6,  11, 22, 13, 29, 51, 10, 12, 27, 32, 26, 43, 33, 30}),
                           1, Answer::Winnable}),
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
