// Leaving a game: what each way out writes to the store (install counters, play time, the
// replay document, the requests to the next start-up, the daily challenge's flag), that an
// abandoned started game counts as lost, and what the next board start makes of the requests.
#include <climits>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/core_pause_menu.h"
#include "engine/platform/json.h"
#include "tests/table/rules_fixture.h"

using namespace rules_test;

namespace {

// Shared steps for leaving a game and starting the next. Leaving works in two stages: the button
// writes to the store and asks for a scene load, and the load happens in the following frame.
// Tests therefore read the store between the click and NextGame to see what was written, and after
// NextGame to see what the new start consumed.
class LeavingTest : public RulesTest {
protected:
    // Runs the frame in which the scene load asked for happens, and takes the new hub.
    void NextGame() {
        // This frame has to run before the lookup, because until then GameManager is still the
        // object of the game being left. Values needed across the change must be copied out of the
        // old hub first.
        Frames(1);
        hub_ = engine::world().find("GameManager")->get_component<GameManagerScript>();
        SettleFlights();
    }
    // Keeps an absent key apart from a stored zero. A counter that was never written compares
    // equal to nullopt, while a plain get_int could not show the difference.
    std::optional<int> Stored(std::string_view key) {
        const auto& p = engine::prefs();
        if (!p.has(key)) return std::nullopt;
        return p.get_int(key);
    }
};

// ---- What leaving writes, case by case ----

struct LeaveCase {
    // Also becomes the test's name suffix through the generator below, so it must be unique and
    // made of letters and digits only.
    const char* name;
    bool dailyChallenge;
    // May be empty, as in the Untouched row; the test checks it before calling.
    std::function<void(GameManagerScript&)> play;  // what happened in the game before leaving
    bool sameGame;
    // After leaving: the install counters and the requests (nullopt: absent).
    std::optional<int> lost, won, justWon;
    // countedAsLost is not the same as lost: the Untouched row raises the install counter to 1,
    // yet neither loss flag of the hub is set.
    bool replayDocument, dailyChallengeKept, countedAsLost;
};

// GoogleTest finds this by argument lookup and prints the row's name in failures instead of the
// bytes of the struct.
void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

// Takes the parameter through WithParamInterface because the fixture already brings its own test
// base; TestWithParam would add a second one.
class LeaveCases : public LeavingTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveCases, WriteWhatTheGameOwes) {
    const LeaveCase& c = GetParam();
    // The flag has to be stored before the deal, since the board start is what reads it.
    if (c.dailyChallenge) engine::prefs().set_int(keys::kDailyChallengeGame, 1);
    Deal(NoMoveDeck());
    if (c.play) c.play(hub());
    // No frame runs after this click, so the old hub can still be read and no new start has
    // consumed the requests yet.
    hub().ClickOnTryAgainButton(c.sameGame);
    EXPECT_EQ(Stored(keys::kNumberOfGamesLostSinceTheInstal), c.lost);
    EXPECT_EQ(Stored(keys::kNumberOfGamesWonSinceTheInstal), c.won);
    EXPECT_EQ(Stored(keys::kPlayerJustWon), c.justWon);
    EXPECT_EQ(engine::prefs().has(keys::kSavedCardRefValueSignJson), c.replayDocument);
    EXPECT_EQ(engine::prefs().has(keys::kDailyChallengeGame), c.dailyChallengeKept);
    EXPECT_EQ(hub().playerHasLost, c.countedAsLost);
    EXPECT_EQ(hub().statsHaveBeenIncrementedWithALoss, c.countedAsLost);
    // Holds in each row, including the game that was never touched.
    EXPECT_TRUE(engine::prefs().has(keys::kNumberOfSecondsSinceTheInstal));
}

// Sets the one flag that separates an abandoned game from an untouched one: the two rows differ
// only in this, and only the started game ends up counted as lost.
void Started(GameManagerScript& h) { h.playerHasStartedPlaying = true; }
void Won(GameManagerScript& h) {
    h.playerHasStartedPlaying = true;
    // No frame passes between this call and the leaving click, so the Won row depends on what the
    // routine does as soon as it is started.
    h.start_routine(h.DelayPlayerHasWon());
}
void Lost(GameManagerScript& h) {
    h.playerHasStartedPlaying = true;
    // The loss is already under way when the button is pressed, and the row still expects a
    // counter of 1, so leaving must not count the same loss twice.
    h.start_routine(h.DelayPlayerHasLost());
}

// After the name, each row gives the daily flag, the play step and sameGame, then the expected
// lost, won and justWon, then replayDocument, dailyChallengeKept and countedAsLost. The daily flag
// survives a replay of the same deal or a press of the challenge's own play button; asking for a
// new game drops it.
INSTANTIATE_TEST_SUITE_P(
    Table, LeaveCases,
    ::testing::Values(
        // A game never touched counts as left unwon, but not as a lost game in the statistics.
        LeaveCase{"Untouched", false, {}, false, 1, std::nullopt, std::nullopt, false, false, false},
        LeaveCase{"StartedAndAbandoned", false, Started, false, 1, std::nullopt, std::nullopt, false, false, true},
        LeaveCase{"Won", false, Won, false, std::nullopt, 1, 1, false, false, false},
        LeaveCase{"LostThenLeft", false, Lost, false, 1, std::nullopt, std::nullopt, false, false, true},
        LeaveCase{"SameDealAgain", false, Started, true, 1, std::nullopt, std::nullopt, true, false, true},
        LeaveCase{"DailyChallengeAgain", true, Lost, true, 1, std::nullopt, std::nullopt, true, true, true},
        LeaveCase{"DailyChallengeForANewGame", true, Started, false, 1, std::nullopt, std::nullopt, false, false, true},
        LeaveCase{"DailyChallengeByItsPlayButton", true,
                  [](GameManagerScript& h) { h.playerClickedOnTheDailyChallengePlayButton = true; }, false, 1,
                  std::nullopt, std::nullopt, false, true, false}),
    [](const ::testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.name); });

// ---- The next game ----

TEST_F(LeavingTest, TheSameDealComesBackAndANewOneDoesNot) {
    Deal(NoMoveDeck());
    // A copy, not a reference, because the hub that owns the array is replaced by NextGame.
    const std::array<int, 52> deck = hub().cardRefValueSign;
    hub().ClickOnTryAgainButton(true);
    // The document must be read here, before NextGame, since the next start deletes it.
    const engine::Json doc = engine::parse_json(engine::prefs().get_string(keys::kSavedCardRefValueSignJson));
    ASSERT_EQ(engine::member(doc, "cardRefValueSign").size(), 52u);
    // The last of the 52 entries is compared, with -1 as the fallback, so an unreadable entry
    // cannot match a card value.
    EXPECT_EQ(engine::to_int(engine::element(engine::member(doc, "cardRefValueSign"), 51), -1), deck[51]);
    NextGame();
    EXPECT_EQ(hub().cardRefValueSign, deck);
    EXPECT_FALSE(engine::prefs().has(keys::kSavedCardRefValueSignJson));  // one replay only
    hub().ClickOnTryAgainButton(false);
    NextGame();
    // A fresh shuffle could repeat the deck only by a chance of 1 in 52!, so the comparison is
    // stable in practice.
    EXPECT_NE(hub().cardRefValueSign, deck);
}

TEST_F(LeavingTest, ADailyChallengeReplayIsOneAgainWithItsForcedOptions) {
    engine::prefs().set_int(keys::kDailyChallengeGame, 1);
    Deal(NoMoveDeck(), /*threeCards=*/true);
    hub().corePauseMenuScript->ToggleGameWinable();  // random deals, three cards: not a challenge's
    ASSERT_FALSE(CoreStaticData::gameWinable);
    hub().ClickOnTryAgainButton(true);
    // Checked before NextGame: leaving itself puts the challenge's options back, all winnable and
    // one card, so the next start already deals with them.
    EXPECT_TRUE(CoreStaticData::gameWinable);
    EXPECT_FALSE(CoreStaticData::ThreeCardsWithdrawn);
    NextGame();
    EXPECT_TRUE(hub().thereIsATimerForThatLevel);
    EXPECT_EQ(hub().tNW, 1);
    // The new game shows the full five minutes of the countdown, and tNW of 1 confirms the
    // single-card draw although the left game drew three.
    EXPECT_EQ(hub().timeTextUI->text, "5 : 00");
}

TEST_F(LeavingTest, TheLoseScreensRetryDealsInTheDrawModeTheGameStartedWith) {
    Deal(NoMoveDeck());  // one card drawn
    // Changes the option but not the running game, so the retry has to restore one card or the
    // next deal would draw three.
    hub().corePauseMenuScript->ToggleCardsWithdrawn();  // three, for the next game
    hub().ClickOnTryAgainButtonInLoseScreen();
    NextGame();
    EXPECT_EQ(hub().tNW, 1);
    // The retry is also a replay of the same deal, not only of the draw mode.
    EXPECT_EQ(hub().cardRefValueSign, NoMoveDeck());
}

TEST_F(LeavingTest, PlayTimeAddsTheSecondsPlayedOnceAGame) {
    const struct {
        const char* name;
        bool dailyChallenge;
        // For the daily row the countdown began at 5 : 00, so after 30 counted seconds it reads 4
        // : 30. Taking the display as time played would add 270 instead of 30.
        int counted, minutes, seconds;  // the game clock: seconds counted, and its display
        int played;
    } cases[] = {{"ordinary game at 1 : 35", false, 95, 1, 35, 95},
                 // The countdown's reading (270 s) is not the time played.
                 {"daily challenge at 4 : 30", true, 30, 4, 30, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReloadBoard();
        // Drops the counters and requests the previous row wrote; it must come before the keys set
        // below, which would otherwise go with it.
        engine::set_prefs(engine::PrefStore::open(":memory:"));
        // The options are static and outlive a board, so a new store alone would not reset them.
        CoreStaticData::ResetForTests();
        engine::prefs().set_int(keys::kNumberOfSecondsSinceTheInstal, 1000);
        if (c.dailyChallenge) engine::prefs().set_int(keys::kDailyChallengeGame, 1);
        Deal(NoMoveDeck());
        hub().playerHasStartedPlaying = true;
        hub().secondCount = c.counted;
        hub().numberOfMinutes = c.minutes;
        hub().numberOfSeconds = c.seconds;
        hub().IncreaseAdStatsTime();  // as a win would, before leaving
        hub().ClickOnTryAgainButton(false);
        // Both the call above and the leaving click reach the play time, yet it is added once:
        // 1000 + 95 = 1095 for the first row, not 1190.
        EXPECT_EQ(engine::prefs().get_int(keys::kNumberOfSecondsSinceTheInstal), 1000 + c.played);
    }
}

TEST_F(LeavingTest, InstallCountersStartAtOneAndStopAtTheLargestInt) {
    Deal(NoMoveDeck());
    auto& p = engine::prefs();
    const std::string_view key = keys::kNumberOfGamesLostSinceTheInstal;
    hub().IncreaseAdStats(key, 1);
    EXPECT_EQ(p.get_int(key), 1);
    hub().IncreaseAdStats(key, 1);
    EXPECT_EQ(p.get_int(key), 2);
    // One more would overflow a signed int, which is undefined behaviour, so the counter has to
    // stay where it is.
    p.set_int(key, INT_MAX);
    hub().IncreaseAdStats(key, 1);
    EXPECT_EQ(p.get_int(key), INT_MAX);
}

// ---- Requests read by the next start ----

TEST_F(LeavingTest, TheStatisticsRequestCarriesTheGameTypeAndABadStoredPageOpensTheFirst) {
    Deal(NoMoveDeck());
    // The number serves twice: it is stored as the request's value and then selects the page the
    // next start opens.
    hub().currentGameType = 2;
    hub().ClickOnCheckStats();
    EXPECT_EQ(engine::prefs().get_int(keys::kPlayerWantsToSeeHisStats), 2);
    NextGame();
    EXPECT_EQ(hub().panelStatsPosition, 2);
    EXPECT_FALSE(engine::prefs().has(keys::kPlayerWantsToSeeHisStats));

    // -1 and 4 lie outside the pages on either side, and the string has the wrong type. Each must
    // still open the screen, on page 0, and be deleted.
    for (const char* bad : {"-1", "4", "text"}) {
        SCOPED_TRACE(bad);
        if (std::string(bad) == "text") engine::prefs().set_string(keys::kPlayerWantsToSeeHisStats, "two");
        else engine::prefs().set_int(keys::kPlayerWantsToSeeHisStats, std::stoi(bad));
        // Used only to bring about another start; the bad value stored above stays in place until
        // that start reads it.
        hub().ClickOnTryAgainButton(false);
        NextGame();
        EXPECT_EQ(hub().panelStatsPosition, 0);
        EXPECT_FALSE(engine::prefs().has(keys::kPlayerWantsToSeeHisStats));
        AdvanceSeconds(1);
        EXPECT_TRUE(hub().statsScreen->active_self());
    }
}

TEST_F(LeavingTest, TheRaceRequestLivesForOneStart) {
    Deal(NoMoveDeck());
    hub().ClickOnCheckTheRace();
    EXPECT_TRUE(engine::prefs().has(keys::kPlayerWantsToSeeTheRace));
    NextGame();
    EXPECT_FALSE(engine::prefs().has(keys::kPlayerWantsToSeeTheRace));
}

TEST_F(LeavingTest, TheEndScreensButtonsLeaveTheGame) {
    Deal(NoMoveDeck());
    hub().start_routine(hub().DelayPlayerHasWon());
    AdvanceSeconds(1);
    engine::Object* panel = hub().winScreenBis->find_child("Panel");
    Tap(PixelOf(panel->find_child("ScoreContainerWinScreen")->find_child("ContinueBtn")));
    EXPECT_FALSE(hub().scoreContainerWinScreen->active_self());
    ASSERT_TRUE(hub().coinsContainerWinScreen->active_self());
    // Copied now because the next start replaces the hub.
    const int won = hub().wonCoinsWithThisGame;
    // Without this, a win worth no coins would let the balance checks below pass as 0 == 0.
    ASSERT_GT(won, 0);
    AdvanceSeconds(1.2);  // the count-up
    // Press and release are sent by hand, and no frame runs after the release until NextGame, so
    // the load cannot happen before NextGame is there to take the new hub.
    engine::input().press(PixelOf(hub().coinsContainerWinScreenVungleNotAvailable->find_child("NewGameBtn")));
    Frames(1);
    engine::input().release();
    NextGame();
    EXPECT_EQ(engine::prefs().get_int(keys::kCoinsCount, 0), won) << "the coins won are credited on leaving";
    EXPECT_EQ(hub().coinsCount, won);
    EXPECT_FALSE(hub().playerHasWon);
    EXPECT_FALSE(hub().winScreenBis->active_self());
    EXPECT_EQ(engine::prefs().get_int(keys::kPlayerJustWon, 0), 0);  // read and deleted by this start
}

}  // namespace
