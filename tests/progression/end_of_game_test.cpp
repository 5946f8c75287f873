// The end of a game: when the won sequence brings the win screen (animations on, off, skipped),
// the achievement lines and stars, the score count-up; the loss sequence and its message by
// face-down cards; the daily challenge's time-out and its lose screen.
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/random.h"
#include "tests/table/rules_fixture.h"

using namespace rules_test;

namespace {

// Drives a nearly finished or a stuck board to its end and checks what the player sees and what
// gets stored. Each test sets preferences, deals, then either taps cards or starts one end-of-game
// routine on hub(), advances simulated time, and reads hub() fields, stored counters and recorded
// sounds. Preferences that choose the mode go in before the deal. Time checks come in pairs, one
// just before the expected moment and one just after, so a changed delay fails on one side or the
// other.
class EndOfGameTest : public RulesTest {
protected:
    // A board five flights from its win: a tap on Q♥ (ref 2) starts the automatic finish.
    void DealFiveFromTheWin(bool animations) {
        // Set before the deal so that the board is already in this mode when play starts. With
        // animations wanted, the key is left untouched.
        if (!animations) engine::prefs().set_int(keys::kAnimationOff, 1);
        DealNearlyDone(false, V(11, kClubs), V(12, kClubs));
        // Drops the sounds recorded so far, so a later count of victorySound covers just the win
        // that follows this deal.
        engine::recording_audio().clear();
    }
    bool WinScreenShown() { return hub().winScreenBis->active_self(); }
    // Index 3 is the picture of a stock that is used up; the tests use it to tell when the flights
    // are over.
    bool PileReallyOut() { return hub().pileManagerScript->PileSpriteIndex() == 3; }
    std::string Line(int i) { return hub().winScreenText[static_cast<std::size_t>(i)]->text; }
    std::string LoseText() { return hub().loseScreenBisText->text; }

    // Draws the whole stock of a deal with no move: the last draw finds the loss.
    void DrawUntilLost() {
        // The stock holds 52 - 28 = 24 cards, so 24 taps reach its end. The bound also stops the
        // loop when no loss is ever found, which leaves the caller's check of playerHasLost to
        // fail.
        for (int i = 0; i < 24 && !hub().playerHasLost; ++i) TapPileAndSettle();
    }
    // Letting the drawn card land before returning means the next tap meets a board at rest.
    void TapPileAndSettle() {
        TapPile();
        SettleFlights();
    }
};

TEST_F(EndOfGameTest, WithoutAnimationsTheWinScreenComesWithTheLastMoveAndThePilePictureAfterTheFlights) {
    DealFiveFromTheWin(false);
    TapCard(2);
    // An assertion that stops the test, because the times below rest on this count: 5 cards at 0.2
    // s make 1.0 s, checked at 0.9 s and at 1.1 s.
    ASSERT_EQ(hub().numberOfCardsToGoDirectlyToHP, 5);
    EXPECT_TRUE(WinScreenShown());
    EXPECT_EQ(SoundsNamed("victorySound"), 1);
    EXPECT_FALSE(hub().skipFinalAnimationBtn->active_self());
    // 0.2 s per card: the pile shows it is used up one second later.
    AdvanceSeconds(0.9);
    EXPECT_FALSE(PileReallyOut());
    AdvanceSeconds(0.2);
    EXPECT_TRUE(PileReallyOut());
}

// The same five flights are played twice. Waiting, the screen is absent at 0.5 + 0.4 = 0.9 s and
// there at 1.1 s. Skipping at 0.5 s brings it by the next frame, but the pile picture still takes
// a full 1.0 s counted from the skip.
TEST_F(EndOfGameTest, WithAnimationsTheWinScreenWaitsForTheFlightsUnlessSkipped) {
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipped after half a second" : "waited for");
        ReloadBoard();
        // The second pass needs a store and static data without traces of the first pass's win, so
        // both are renewed before the next deal.
        engine::set_prefs(engine::PrefStore::open(":memory:"));
        CoreStaticData::ResetForTests();
        DealFiveFromTheWin(true);
        TapCard(2);
        EXPECT_TRUE(hub().skipFinalAnimationBtn->active_self());
        AdvanceSeconds(0.5);
        EXPECT_FALSE(WinScreenShown());
        if (!skip) {
            AdvanceSeconds(0.4);
            EXPECT_FALSE(WinScreenShown());
            AdvanceSeconds(0.2);
            EXPECT_TRUE(WinScreenShown());
            EXPECT_TRUE(PileReallyOut());  // with the win screen
            continue;
        }
        hub().ClickOnSkipFinalAnimation();
        // One frame is run after the skip, since the win screen is expected by the next frame and
        // not within the click itself.
        Frames(1);
        EXPECT_TRUE(WinScreenShown());
        EXPECT_FALSE(hub().skipFinalAnimationBtn->active_self());
        AdvanceSeconds(0.9);
        EXPECT_FALSE(PileReallyOut());
        AdvanceSeconds(0.2);
        EXPECT_TRUE(PileReallyOut());  // the whole flight time after the skip
    }
    // The deal of the second pass cleared the recording, so this counts the skipped win alone:
    // skipping must not play the sound a second time.
    EXPECT_EQ(SoundsNamed("victorySound"), 1);
}

TEST_F(EndOfGameTest, AWinIsRecordedOnceWithItsPlayTime) {
    DealFiveFromTheWin(false);
    // Marks the game as begun so that its clock runs without a first move; the extra 0.05 s below
    // keeps the third second clear of rounding.
    hub().playerHasStartedPlaying = true;
    AdvanceSeconds(3.05);
    TapCard(2);
    AdvanceSeconds(2);
    const auto& p = engine::prefs();
    EXPECT_TRUE(hub().playerHasWon);
    EXPECT_EQ(p.get_int(keys::kNumberOfGamesWonSinceTheInstal), 1);
    // Asks whether the key exists, which is stricter than reading zero: a win must not even create
    // the loss counter.
    EXPECT_FALSE(p.has(keys::kNumberOfGamesLostSinceTheInstal));
    // The clock stops with the win. Had it gone on through the two seconds after the tap, about 5
    // would be stored.
    EXPECT_EQ(p.get_int(keys::kNumberOfSecondsSinceTheInstal), 3);
    // A winnable draw-one game earns 20 race points.
    EXPECT_EQ(hub().earnPointWinScreenText->text, "+ 20");
    EXPECT_EQ(p.get_int(keys::kTotalEarnPoints), 20);
}

TEST_F(EndOfGameTest, AWonDailyChallengeMarksItsDayAndSaysSoFirst) {
    SetDate(2024, 3, 15);
    engine::prefs().set_int(keys::kDailyChallengeGame, 1);
    DealFiveFromTheWin(false);
    TapCard(2);
    // Days are stored from index 0, so the 15th is entry 14.
    EXPECT_TRUE(hub().daysWonDC[14]);
    EXPECT_EQ(Line(0), hub().lgScript->DailyChallengeWon());
}

// ---- Achievement lines and stars ----

struct WinCase {
    const char* name;
    // The table's rows with gameType 1 and 3 play with three cards; 0 and 2 do not.
    int score, moves, gameType;
    std::vector<std::string> lines;  // lines 1 and on, as the English messages read
    // In this table the stars are one for the win plus one for each achievement line, so from 1 to
    // 3.
    int stars;
};

// GoogleTest picks this up to print a failing case by its name instead of as raw bytes.
void PrintTo(const WinCase& c, std::ostream* os) { *os << c.name; }

class WinLines : public EndOfGameTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(WinLines, ScoreMovesAndThreeCardLinesGiveTheStars) {
    const WinCase& c = GetParam();
    Deal(NoMoveDeck());
    hub().score = c.score;
    hub().numberOfMoves = c.moves;
    hub().currentGameType = c.gameType;
    hub().CalculateNumberOfStarsToShowAndEditWinScreenText();
    EXPECT_EQ(hub().numberOfStarToShow, c.stars);
    // Lines the case does not list must be empty, so text left over from another result would be
    // caught.
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_EQ(Line(static_cast<int>(i) + 1), i < c.lines.size() ? c.lines[i] : "") << "line " << i + 1;
}

// The rows sit on the edges of the steps. Scores include their limit: 3000 earns its line, 2999
// does not. Moves exclude theirs: 99 is under 100, while 100 falls to the 125 line, and 225 earns
// none. The three-card line comes last and takes a slot only if score and moves leave one free.
INSTANTIATE_TEST_SUITE_P(
    Table, WinLines,
    ::testing::Values(
        WinCase{"LowScoreFewMoves", 2999, 99, 0, {"+ Less Than 100 Moves"}, 2},
        WinCase{"Exactly3000And100Moves", 3000, 100, 0, {"+ More Than 3000 Points", "+ Less Than 125 Moves"}, 3},
        WinCase{"Score7499Moves224", 7499, 224, 0, {"+ More Than 6000 Points", "+ Less Than 225 Moves"}, 3},
        WinCase{"Score20000Moves225", 20000, 225, 0, {"+ More Than 20000 Points"}, 2},
        WinCase{"Above20000", 99999, 300, 2, {"+ More Than 20000 Points"}, 2},
        WinCase{"NothingButTheWin", 0, 230, 0, {}, 1},
        WinCase{"ThreeCardsLowScoreManyMoves", 100, 230, 1, {"+ 3 Cards Mode"}, 2},
        WinCase{"ThreeCardsLowScoreFewMoves", 100, 120, 3, {"+ Less Than 125 Moves", "+ 3 Cards Mode"}, 3},
        WinCase{"ThreeCardsFullLinesLeaveNoRoom", 3000, 120, 3, {"+ More Than 3000 Points", "+ Less Than 125 Moves"},
                3}),
    [](const ::testing::TestParamInfo<WinCase>& info) { return std::string(info.param.name); });

// A seed whose first draw of [0, 7) is `r`.
std::optional<std::uint64_t> SeedDrawing(int r) {
    // Reseeds for every candidate, so the draw tested is the first one after that seed. The
    // generator is left one draw further on, and a caller must seed it again with the result.
    for (std::uint64_t s = 1; s < 10000; ++s) {
        engine::random().seed(s);
        if (engine::random().range(0, 7) == r) return s;
    }
    // Lets the caller fail with a clear check when no seed in the range gives the wanted draw.
    return std::nullopt;
}

TEST_F(EndOfGameTest, TheFirstLineNamesASuitOrHowFastTheGameWent) {
    Deal(NoMoveDeck());
    // Draws 0 to 3 name a suit; 4 to 6 give the speed. Minutes are whole ones already elapsed, so
    // 2 reads as less than 3. Both 0 and 1 read as less than 2, and from 4 on the line is Patience
    // Mode.
    const struct {
        int r, minutes;
        const char* line;
    } cases[] = {{0, 0, "+ Heart : Winning Streak"}, {1, 0, "+ Spade : Winning Streak"},
                 {2, 0, "+ Club :Winning Streak"},   {3, 0, "+ Diamond : Winning Streak"},
                 {4, 0, "+ Less Than 2 Minutes"},    {5, 1, "+ Less Than 2 Minutes"},
                 {6, 2, "+ Less Than 3 Minutes"},    {4, 3, "+ Less Than 4 Minutes"},
                 {5, 4, "+ Patience Mode"},          {6, 12, "+ Patience Mode"}};
    for (const auto& c : cases) {
        const std::optional<std::uint64_t> seed = SeedDrawing(c.r);
        ASSERT_TRUE(seed);
        // Puts back the draw that the search used up. The case holds as long as the line's choice
        // is the first draw the calculation makes.
        engine::random().seed(*seed);
        hub().numberOfMinutes = c.minutes;
        hub().CalculateNumberOfStarsToShowAndEditWinScreenText();
        EXPECT_EQ(Line(0), c.line) << "r " << c.r << ", " << c.minutes << " min";
    }
}

TEST_F(EndOfGameTest, TheScoreCountsUpInAboutTwoSeconds) {
    Deal(NoMoveDeck());
    const struct {
        int score;
        const char* atOnce;
    } cases[] = {{1000, "0"}, {0, "0"}, {-40, "-40"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        hub().score = c.score;
        hub().start_routine(hub().DisplayWinScore());
        // Read with no time advanced, so this is the text the routine sets before its first wait.
        // Zero and negative scores must already be final here.
        const std::string first = hub().winScoreText->text;
        if (c.score <= 0) {
            EXPECT_EQ(first, c.atOnce);
            continue;
        }
        AdvanceSeconds(1);
        // After one of two seconds 1000 points should stand near 500; the margin of 50 each way
        // allows for frame steps. The end value is checked exactly.
        const int halfway = std::stoi(hub().winScoreText->text);
        EXPECT_GT(halfway, 450);
        EXPECT_LT(halfway, 550);
        AdvanceSeconds(1.1);
        EXPECT_EQ(hub().winScoreText->text, "1000");
    }
}

// ---- Loss ----

TEST_F(EndOfGameTest, TheLoseMessageCountsTheFaceDownCardsLeft) {
    Deal(NoMoveDeck());  // 21 face-down column cards
    // The cases cover both sides of each change of message: none hidden, one, several from 2 to 9,
    // and 10 or more, which counts as an ordinary loss.
    const struct {
        int faceDown;
        std::string text;
    } cases[] = {{0, hub().lgScript->Draw3()},        {1, hub().lgScript->CloseOne()},
                 {2, hub().lgScript->CloseMany(2)},   {9, hub().lgScript->CloseMany(9)},
                 {10, hub().lgScript->NoMoves()},     {21, hub().lgScript->NoMoves()}};
    for (const auto& c : cases) {
        // Turn up all but `faceDown` of them.
        int down = 0;
        for (int r = 0; r < 28; ++r) {
            // The seven column ends are face up from the deal and are passed over, which leaves 28
            // - 7 = 21 cards to set.
            if (std::find(kColumnEnds.begin(), kColumnEnds.end(), r) != kColumnEnds.end()) continue;
            // The first faceDown cards met stay hidden and the rest are turned up. With 2, the
            // counter gives 0 and 1 (hidden), then 2 >= 2 and on (visible). Cards are set both
            // ways, so each case is independent of the last.
            card(r).cardVisible = down++ >= c.faceDown;
        }
        hub().UdpateLoseScreenText();
        EXPECT_EQ(LoseText(), c.text) << c.faceDown << " face down";
    }
    // Pins the wording itself, since the table compares the screen with the same language object
    // that supplies its text.
    EXPECT_EQ(hub().lgScript->CloseMany(9), "It was close!\nOnly 9 hidden cards\nleft to discover.");
}

TEST_F(EndOfGameTest, ALossShowsTheLoseScreenAfterOneAndAHalfSecondsAndCountsOnce) {
    Deal(NoMoveDeck());
    DrawUntilLost();
    ASSERT_TRUE(hub().playerHasLost);
    // The sound comes with the loss, ahead of the screen.
    EXPECT_EQ(SoundsNamed("loseSound"), 1);
    EXPECT_FALSE(hub().loseScreenBis->active_self());
    AdvanceSeconds(1.5);
    EXPECT_TRUE(hub().loseScreenBis->active_self());
    EXPECT_EQ(LoseText(), hub().lgScript->NoMoves());
    EXPECT_FALSE(Paused());  // the board under it stays playable
    EXPECT_FALSE(hub().loseScreenBlackBg->active_self());
    EXPECT_TRUE(hub().statsHaveBeenIncrementedWithALoss);
    EXPECT_EQ(engine::prefs().get_int(keys::kNumberOfGamesLostSinceTheInstal), 1);

    // Closed, undone and lost again: the install counter stays at one loss.
    AdvanceSeconds(1);  // the slide in ends
    hub().ClickCloseButtonLoseScreen(true);
    AdvanceSeconds(1);
    EXPECT_FALSE(hub().loseScreenBis->active_self());
    // Undoing the last draw must also withdraw the loss; otherwise DrawUntilLost would stop at
    // once and the second loss would not be tested.
    hub().ClickOnCancelBtn();
    SettleFlights();
    EXPECT_FALSE(hub().playerHasLost);
    DrawUntilLost();
    AdvanceSeconds(2);
    EXPECT_TRUE(hub().loseScreenBis->active_self());
    EXPECT_EQ(engine::prefs().get_int(keys::kNumberOfGamesLostSinceTheInstal), 1);
}

TEST_F(EndOfGameTest, ALossFoundDuringTheAutomaticFinishRecordsNothing) {
    Deal(NoMoveDeck());
    hub().makeCardsGoDirectlyHasBeenActivated = true;
    // Starts the delayed loss directly with the automatic finish already flagged. Two seconds
    // outlast its usual 1.5 s, so the checks do not pass merely by being early.
    hub().start_routine(hub().DelayPlayerHasLost());
    AdvanceSeconds(2);
    EXPECT_FALSE(hub().playerHasLost);
    EXPECT_FALSE(hub().loseScreenBis->active_self());
    EXPECT_FALSE(engine::prefs().has(keys::kNumberOfGamesLostSinceTheInstal));
}

TEST_F(EndOfGameTest, ADailyChallengeTimeOutEndsOnALoseScreenThatOnlyLeaves) {
    engine::prefs().set_int(keys::kDailyChallengeGame, 1);
    Deal(NoMoveDeck());
    hub().playerHasStartedPlaying = true;
    hub().secondCount = 299;  // a second before the countdown's end
    hub().numberOfMinutes = 0;
    AdvanceSeconds(1.05);
    ASSERT_TRUE(hub().playerHasLost);
    EXPECT_EQ(hub().timeTextUI->text, "0 : 00");
    EXPECT_EQ(hub().timeTextDC->text, "0 : 00");
    // The time-out has its own message, whatever number of cards is still face down.
    EXPECT_EQ(LoseText(), hub().lgScript->TimeIsOut());
    EXPECT_TRUE(hub().statsHaveBeenIncrementedWithALoss);
    AdvanceSeconds(1);
    EXPECT_TRUE(hub().loseScreenBis->active_self());
    EXPECT_TRUE(hub().loseScreenBlackBg->active_self());
    // Unlike a loss for want of moves, this one pauses the board and shows the dark backdrop.
    EXPECT_TRUE(Paused());
    // No way back to a board whose time is out: neither the close nor a reshuffle.
    EXPECT_FALSE(hub().loseScreenCloseBtn->active_self());
    EXPECT_FALSE(hub().magicHandBtn->active_self());
    EXPECT_TRUE(hub().loseScreenBis->find_child("Panel")->find_child("NewGameBtn")->active_self());
    EXPECT_EQ(SoundsNamed("loseSound"), 0);
}

TEST_F(EndOfGameTest, ClosingALoseScreenHidesTheBackdropItShowed) {
    engine::prefs().set_int(keys::kDailyChallengeGame, 1);
    Deal(NoMoveDeck());
    // Calls the time-out directly, without running down the clock.
    hub().PlayerHasLostDueToTime();
    AdvanceSeconds(1);
    ASSERT_TRUE(hub().loseScreenBlackBg->active_self());
    hub().ClickCloseButtonLoseScreen(false);  // as a reshuffle closes it
    // The pause ends with the call, while the screen and backdrop are given a further second to
    // go.
    EXPECT_FALSE(Paused());
    AdvanceSeconds(1);
    EXPECT_FALSE(hub().loseScreenBis->active_self());
    EXPECT_FALSE(hub().loseScreenBlackBg->active_self());
}

}  // namespace
