// The statistics: the stored document "statsjson" (its members in order, old and malformed
// documents), what each end of a game adds, the averages, and the statistics screen's pages,
// reset and start-up request.
#include <array>
#include <string>
#include <vector>

#include "engine/platform/json.h"
#include "tests/table/board_fixture.h"

namespace {

constexpr const char* kZeroDocument =
    R"({"statsBestScoreInt":[0,0,0,0],"statsWonGamesInt":[0,0,0,0],"statsLostGamesInt":[0,0,0,0],)"
    R"("statsBestTimeInt":[0,0,0,0],"statsAverageTimeInt":[0,0,0,0],"statsAverageNbMoveInt":[0,0,0,0],)"
    R"("statsGamesWonSuccessivelyInt":[0,0,0,0],"statsMinimumNbMoveInt":[0,0,0,0],)"
    R"("statsTotalNbMoveWonGamesInt":[0,0,0,0],"statsTotalNbOfSecondsWonGamesInt":[0,0,0,0],)"
    R"("statsTimedWonGamesInt":[0,0,0,0]})";

class StatisticsTest : public BoardTest {
protected:
    // A returning player whose next deal is game type 0 (winnable, one card drawn).
    void LoadTypeZero() {
        engine::prefs().set_int(keys::kPlayerHasPlayedOnceVersion150, 1);
        engine::prefs().set_int(keys::kOneCardWithdrawn, 1);
        LoadBoard();
    }
    // The end of a game as the won and loss sequences record it.
    void Record(bool won, bool lost, int score = 0, int moves = 0, int minutes = 0, int seconds = 0) {
        hub().playerHasWon = won;
        hub().playerHasLost = lost;
        hub().score = score;
        hub().numberOfMoves = moves;
        hub().numberOfMinutes = minutes;
        hub().numberOfSeconds = seconds;
        hub().UpdateStatsInt();
        hub().SaveStatsInJson();
    }
    static int Stored(const char* member, int gameType) {
        const engine::Json doc = engine::parse_json(engine::prefs().get_string(keys::kStatsJson));
        return engine::to_int(engine::element(engine::member(doc, member), gameType), -1);
    }
    static std::string Text(const engine::Text* t) { return t ? t->text : "(none)"; }
};

TEST_F(StatisticsTest, AFreshStartWritesTheZeroDocumentWithItsMembersInOrder) {
    LoadTypeZero();
    EXPECT_EQ(engine::prefs().get_string(keys::kStatsJson), kZeroDocument);
    EXPECT_EQ(hub().currentGameType, 0);
    EXPECT_EQ(hub().statsHeaderString,
              (std::vector<std::string>{"1 Card - All Winnable", "3 Cards - All Winnable", "1 Card - Random",
                                        "3 Cards - Random"}));
}

TEST_F(StatisticsTest, TheGameTypeFollowsTheOptionsTheGameWasDealtWith) {
    const struct {
        bool winnable, three;
        int type;
    } cases[] = {{true, false, 0}, {true, true, 1}, {false, false, 2}, {false, true, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        engine::set_prefs(engine::PrefStore::open(":memory:"));
        engine::prefs().set_int(keys::kPlayerHasPlayedOnceVersion150, 1);
        if (!c.winnable) engine::prefs().set_int(keys::kGameWinable, 1);
        if (!c.three) engine::prefs().set_int(keys::kOneCardWithdrawn, 1);
        ReloadBoard();
        EXPECT_EQ(hub().currentGameType, c.type);
    }
}

TEST_F(StatisticsTest, TheDocumentComesBackAsItWasWritten) {
    LoadTypeZero();
    Record(true, false, 1500, 120, 4, 5);
    hub().currentGameType = 3;
    Record(false, true);
    const std::string written = engine::prefs().get_string(keys::kStatsJson);
    ReloadBoard();
    EXPECT_EQ(hub().statsWonGamesInt, (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(hub().statsLostGamesInt, (std::vector<int>{0, 0, 0, 1}));
    EXPECT_EQ(hub().statsBestTimeInt, (std::vector<int>{245, 0, 0, 0}));
    EXPECT_EQ(engine::prefs().get_string(keys::kStatsJson), written);  // read, not rewritten
    hub().SaveStatsInJson();
    EXPECT_EQ(engine::prefs().get_string(keys::kStatsJson), written);
}

// What one end of a game adds to the lists of its game type, from a stored past.
struct OutcomeCase {
    const char* name;
    bool dailyChallenge, won, lost;
    int score, moves, minutes, seconds;
    // Expected afterwards for game type 0.
    int wins, losses, streak, bestScore, minMoves, avgMoves, bestTime, avgTime, timedWins;
};
void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.name; }

// The past: 2 timed wins (best 3 : 00, 400 s in all), 1 loss, a streak of 2, best score 2000,
// 100 to 140 moves (240 in all).
constexpr const char* kPast =
    R"({"statsBestScoreInt":[2000],"statsWonGamesInt":[2],"statsLostGamesInt":[1],"statsBestTimeInt":[180],)"
    R"("statsAverageTimeInt":[200],"statsAverageNbMoveInt":[120],"statsGamesWonSuccessivelyInt":[2],)"
    R"("statsMinimumNbMoveInt":[100],"statsTotalNbMoveWonGamesInt":[240],)"
    R"("statsTotalNbOfSecondsWonGamesInt":[400],"statsTimedWonGamesInt":[2]})";

const OutcomeCase kOutcomeCases[] = {
    // wins losses streak best min avgMoves bestTime avgTime timed
    {"WinFasterAndBetter", false, true, false, 2500, 90, 2, 50, 3, 1, 3, 2500, 90, 110, 170, 190, 3},
    {"WinSlowerAndWorse", false, true, false, 800, 150, 5, 0, 3, 1, 3, 2000, 100, 130, 180, 233, 3},
    {"LossEndsTheStreak", false, false, true, 0, 0, 0, 0, 2, 2, 0, 2000, 100, 120, 180, 200, 2},
    {"AbandonedStartedGameCountsAsALoss", false, false, true, 300, 12, 1, 0, 2, 2, 0, 2000, 100, 120, 180, 200, 2},
    // A challenge's clock is its countdown: it adds to wins and moves but not to the times.
    {"DailyChallengeWin", true, true, false, 900, 80, 4, 10, 3, 1, 3, 2000, 80, 106, 180, 200, 2},
};

class StatisticsOutcome : public StatisticsTest, public testing::WithParamInterface<OutcomeCase> {};

TEST_P(StatisticsOutcome, AddsToItsGameType) {
    const OutcomeCase& c = GetParam();
    engine::prefs().set_string(keys::kStatsJson, kPast);
    if (c.dailyChallenge) engine::prefs().set_int(keys::kDailyChallengeGame, 1);
    LoadTypeZero();
    Record(c.won, c.lost, c.score, c.moves, c.minutes, c.seconds);
    EXPECT_EQ(Stored("statsWonGamesInt", 0), c.wins);
    EXPECT_EQ(Stored("statsLostGamesInt", 0), c.losses);
    EXPECT_EQ(Stored("statsGamesWonSuccessivelyInt", 0), c.streak);
    EXPECT_EQ(Stored("statsBestScoreInt", 0), c.bestScore);
    EXPECT_EQ(Stored("statsMinimumNbMoveInt", 0), c.minMoves);
    EXPECT_EQ(Stored("statsAverageNbMoveInt", 0), c.avgMoves);
    EXPECT_EQ(Stored("statsBestTimeInt", 0), c.bestTime);
    EXPECT_EQ(Stored("statsAverageTimeInt", 0), c.avgTime);
    EXPECT_EQ(Stored("statsTimedWonGamesInt", 0), c.timedWins);
    for (int t = 1; t < 4; ++t) EXPECT_EQ(Stored("statsWonGamesInt", t) + Stored("statsLostGamesInt", t), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, StatisticsOutcome, testing::ValuesIn(kOutcomeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StatisticsTest, TheAverageTimeIsTakenOverTimedWinsOnly) {
    LoadTypeZero();
    Record(true, false, 1000, 100, 3, 20);  // 200 s
    engine::prefs().set_int(keys::kDailyChallengeGame, 1);
    Record(true, false, 1000, 100, 4, 0);  // a challenge: no time
    engine::prefs().remove(keys::kDailyChallengeGame);
    Record(true, false, 1000, 100, 1, 40);  // 100 s
    EXPECT_EQ(Stored("statsWonGamesInt", 0), 3);
    EXPECT_EQ(Stored("statsTotalNbOfSecondsWonGamesInt", 0), 300);
    EXPECT_EQ(Stored("statsAverageTimeInt", 0), 150);  // not 300 / 3
    EXPECT_EQ(Stored("statsBestTimeInt", 0), 100);
}

TEST_F(StatisticsTest, ADocumentWithoutTimedWinsReadsAsItDid) {
    // Written before timed wins were kept: three wins, one of them a challenge, 600 s in all.
    engine::prefs().set_string(keys::kStatsJson,
                               R"({"statsWonGamesInt":[3],"statsAverageTimeInt":[200],)"
                               R"("statsTotalNbOfSecondsWonGamesInt":[600],"statsBestTimeInt":[150]})");
    LoadTypeZero();
    EXPECT_EQ(hub().statsAverageTimeInt[0], 200);
    EXPECT_EQ(hub().statisticsState.timedWonGames, (std::vector<int>{3, 0, 0, 0}));
    Record(true, false, 1000, 100, 1, 40);
    EXPECT_EQ(Stored("statsAverageTimeInt", 0), 175);  // 700 / 4, as before
    EXPECT_EQ(Stored("statsTimedWonGamesInt", 0), 4);
}

struct MalformedCase {
    const char* name;
    const char* stored;
    std::array<int, 4> wins;
};
void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }

const MalformedCase kMalformedCases[] = {
    {"NotJson", "statsWonGamesInt: 3", {0, 0, 0, 0}},
    {"AnArray", "[1, 2, 3]", {0, 0, 0, 0}},
    {"MemberOfTheWrongType", R"({"statsWonGamesInt": "many", "statsLostGamesInt": {"a": 1}})", {0, 0, 0, 0}},
    {"ElementsOfTheWrongType", R"({"statsWonGamesInt": [true, null, [2], "4"]})", {0, 0, 0, 4}},
    {"ShortArray", R"({"statsWonGamesInt": [5]})", {5, 0, 0, 0}},
    {"LongArray", R"({"statsWonGamesInt": [1, 2, 3, 4, 5, 6]})", {1, 2, 3, 4}},
    {"NegativeCounts", R"({"statsWonGamesInt": [-1, -50, 2, 0], "statsTimedWonGamesInt": [-1]})", {0, 0, 2, 0}},
    {"Empty", "", {0, 0, 0, 0}},
};

class StatisticsMalformed : public StatisticsTest, public testing::WithParamInterface<MalformedCase> {};

TEST_P(StatisticsMalformed, ReadsAsDefaultsAndStillCountsAWin) {
    const MalformedCase& c = GetParam();
    engine::prefs().set_string(keys::kStatsJson, c.stored);
    LoadTypeZero();
    for (int t = 0; t < 4; ++t) EXPECT_EQ(hub().statsWonGamesInt[t], c.wins[t]) << "game type " << t;
    for (const std::vector<int>* list : {&hub().statsLostGamesInt, &hub().statsAverageTimeInt,
                                         &hub().statisticsState.timedWonGames})
        EXPECT_EQ(list->size(), 4u);
    // The averages divide by at least the win just counted.
    Record(true, false, 1000, 100, 2, 0);
    EXPECT_EQ(Stored("statsWonGamesInt", 0), c.wins[0] + 1);
    EXPECT_EQ(Stored("statsAverageNbMoveInt", 0), 100 / (c.wins[0] + 1));
    EXPECT_GE(Stored("statsAverageTimeInt", 0), 0);
    hub().panelStatsPosition = 3;
    hub().UpdateStatsText();  // no page divides by zero either
    EXPECT_FALSE(Text(hub().statsWonGamesText).empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, StatisticsMalformed, testing::ValuesIn(kMalformedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StatisticsTest, APageShowsSharesBarsAndTimes) {
    LoadTypeZero();
    Record(true, false, 1200, 95, 3, 7);
    hub().ClickOnMyStatsButton();
    EXPECT_EQ(Text(hub().statsHeaderText), "1 Card - All Winnable");
    EXPECT_EQ(Text(hub().statsWonGamesText), "1 (100%)");
    EXPECT_EQ(Text(hub().statsLostGamesText), "0 (0%)");
    EXPECT_EQ(Text(hub().statsBestTimeText), "3 : 07");
    EXPECT_EQ(Text(hub().statsAverageTimeText), "3 : 07");
    EXPECT_EQ(Text(hub().statsBestScoreText), "1200");
    EXPECT_EQ(Text(hub().statsMinimumNbMoveText), "95");
    EXPECT_EQ(Text(hub().statsAverageNbMoveText), "95");
    EXPECT_EQ(Text(hub().statsGamesWonSuccessivelyText), "1");
    EXPECT_FALSE(hub().haveNotPlayedThisGameModeYet->active_self());
    EXPECT_FLOAT_EQ(hub().percentageBarWonGamesRT->size_delta.x, hub().initialSizePercentageBarWonGames);
    EXPECT_FALSE(hub().percentageBarLostGames->active_self());

    for (int i = 0; i < 7; ++i) Record(false, true);
    hub().UpdateStatsText();
    EXPECT_EQ(Text(hub().statsWonGamesText), "1 (12%)");
    EXPECT_EQ(Text(hub().statsLostGamesText), "7 (88%)");
    EXPECT_FLOAT_EQ(hub().percentageBarWonGamesRT->size_delta.x, 0.12f * hub().initialSizePercentageBarWonGames);
    EXPECT_FLOAT_EQ(hub().percentageBarLostGamesRT->size_delta.x, 0.88f * hub().initialSizePercentageBarLostGames);

    // A page never played.
    hub().ClickOnArrowRightStats();
    EXPECT_EQ(Text(hub().statsHeaderText), "3 Cards - All Winnable");
    EXPECT_TRUE(hub().haveNotPlayedThisGameModeYet->active_self());
    EXPECT_EQ(Text(hub().statsWonGamesText), "0 (0%)");
    EXPECT_EQ(Text(hub().statsLostGamesText), "0 (0%)");
    EXPECT_EQ(Text(hub().statsBestTimeText), "0 : 00");
    EXPECT_EQ(Text(hub().statsAverageTimeText), "0 : 00");
    EXPECT_FALSE(hub().percentageBarWonGames->active_self());
    EXPECT_FALSE(hub().percentageBarLostGames->active_self());
}

TEST_F(StatisticsTest, TheArrowsStopAtTheFirstAndLastPage) {
    LoadTypeZero();
    hub().ClickOnMyStatsButton();
    EXPECT_FALSE(hub().arrowLeftStats->active_self());
    hub().ClickOnArrowLeftStats();
    EXPECT_EQ(hub().panelStatsPosition, 0);
    for (int i = 0; i < 5; ++i) hub().ClickOnArrowRightStats();
    EXPECT_EQ(hub().panelStatsPosition, 3);
    EXPECT_FALSE(hub().arrowRightStats->active_self());
    EXPECT_TRUE(hub().arrowLeftStats->active_self());
    EXPECT_EQ(Text(hub().statsHeaderText), "3 Cards - Random");
    hub().ClickOnArrowLeftStats();
    EXPECT_TRUE(hub().arrowRightStats->active_self());
}

TEST_F(StatisticsTest, EraseTakesThePageShownOrEveryPageAfterTheQuestion) {
    engine::prefs().set_string(keys::kStatsJson,
                               R"({"statsWonGamesInt":[4,3,2,1],"statsBestScoreInt":[10,20,30,40],)"
                               R"("statsTimedWonGamesInt":[4,3,2,1]})");
    LoadTypeZero();
    hub().ClickOnMyStatsButton();
    hub().ClickOnArrowRightStats();
    hub().ClickOnReinitiateStatsMenuPauseBtn(false);
    AdvanceSeconds(1.5);
    EXPECT_TRUE(hub().ReinitiateStatsPopUp->active_self());
    EXPECT_EQ(Text(hub().reinitiateStatsPopUpText), hub().lgScript->Reinit());
    hub().ClickOnReintiateStatsBtn();
    AdvanceSeconds(1);
    EXPECT_FALSE(hub().ReinitiateStatsPopUp->active_self());
    EXPECT_TRUE(Paused()) << "the statistics screen is still open";
    EXPECT_EQ(hub().statsWonGamesInt, (std::vector<int>{4, 0, 2, 1}));
    EXPECT_EQ(Stored("statsBestScoreInt", 1), 0);
    EXPECT_EQ(Stored("statsTimedWonGamesInt", 1), 0);
    EXPECT_EQ(Stored("statsBestScoreInt", 2), 30);
    EXPECT_EQ(Text(hub().statsWonGamesText), "0 (0%)");

    // "No" leaves everything as it was.
    hub().ClickOnReinitiateStatsMenuPauseBtn(true);
    AdvanceSeconds(1);
    hub().HideReinitiateStatsPopUp();
    AdvanceSeconds(1);
    EXPECT_EQ(Stored("statsWonGamesInt", 0), 4);
    EXPECT_TRUE(Paused());

    hub().ClickOnReinitiateStatsMenuPauseBtn(true);
    AdvanceSeconds(1);
    hub().ClickOnReintiateStatsBtn();
    EXPECT_FALSE(hub().allStatsShouldBeErased);
    EXPECT_EQ(engine::prefs().get_string(keys::kStatsJson), kZeroDocument);
}

TEST_F(StatisticsTest, TheStartUpRequestOpensItsPageOnce) {
    const struct {
        int stored, page;
    } cases[] = {{2, 2}, {0, 0}, {3, 3}, {4, 0}, {-1, 0}, {1000000, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        engine::prefs().set_int(keys::kPlayerHasPlayedOnceVersion150, 1);
        engine::prefs().set_int(keys::kPlayerWantsToSeeHisStats, c.stored);
        ReloadBoard();
        AdvanceSeconds(1);
        EXPECT_EQ(hub().panelStatsPosition, c.page);
        EXPECT_TRUE(hub().statsScreen->active_self());
        EXPECT_EQ(hub().arrowLeftStats->active_self(), c.page > 0);
        EXPECT_EQ(hub().arrowRightStats->active_self(), c.page < 3);
        EXPECT_EQ(Text(hub().statsHeaderText), hub().statsHeaderString[static_cast<std::size_t>(c.page)]);
        EXPECT_FALSE(engine::prefs().has(keys::kPlayerWantsToSeeHisStats));
    }
    ReloadBoard();
    AdvanceSeconds(1);
    EXPECT_FALSE(hub().statsScreen->active_self());
}

TEST_F(StatisticsTest, ClosingTheScreenGivesTheBoardBackAsItFoundIt) {
    // Opened by the start-up request: the board is playable once it closes.
    engine::prefs().set_int(keys::kPlayerHasPlayedOnceVersion150, 1);
    engine::prefs().set_int(keys::kPlayerWantsToSeeHisStats, 1);
    LoadBoard();
    AdvanceSeconds(1);
    EXPECT_TRUE(Paused());
    hub().ClickOnCloseButtonStatsScreen();
    AdvanceSeconds(1);
    EXPECT_FALSE(hub().statsScreen->active_self());
    EXPECT_FALSE(Paused());

    // Opened over a paused board (the new-game screen): it stays paused.
    hub().coreBoardScript->gamePaused = true;
    hub().ClickOnMyStatsButton();
    AdvanceSeconds(1);
    hub().ClickOnCloseButtonStatsScreen();
    AdvanceSeconds(1);
    EXPECT_TRUE(Paused());
}

}  // namespace
