// Race points: what a win of each game type earns, the race data document, the total at the
// top of the board, the milestone counter at start-up, the race screen (tier, selectors,
// name entry, list rows) and the new-game screen's race lines.
#include <string>

#include "core/core_pause_menu.h"
#include "engine/platform/json.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "localization/label_table.h"
#include "tests/table/board_fixture.h"

namespace {

// Keys are written first and the board loaded afterwards, because the game type, the total and the
// race document are all taken up at start. Tests that alter a key later use ReloadBoard to have it
// read again.
class RaceTest : public BoardTest {
protected:
    // A returning player; the options keys select the game type of the deal.
    void LoadReturning(bool winnable, bool three) {
        engine::prefs().set_int(keys::kPlayerHasPlayedOnceVersion150, 1);
        // Both keys record a departure from the default: kGameWinable is written to turn winnable
        // deals off, and kOneCardWithdrawn to leave the three-card draw. With neither key the deal
        // is winnable with three cards.
        if (!winnable) engine::prefs().set_int(keys::kGameWinable, 1);
        if (!three) engine::prefs().set_int(keys::kOneCardWithdrawn, 1);
        LoadBoard();
    }
    // A missing label gives "(none)", so the comparison fails with a readable message instead of
    // dereferencing null.
    static std::string Text(const engine::Text* t) { return t ? t->text : "(none)"; }
};

TEST_F(RaceTest, EachGameTypeEarnsItsPointsAndTheRaceDataIsRewritten) {
    const struct {
        bool winnable, three;
        int points;
    } cases[] = {{true, false, 20}, {true, true, 80}, {false, false, 40}, {false, true, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        // Option keys are only ever added by LoadReturning, so without a new store one row's game
        // type would leak into the next.
        engine::set_prefs(engine::PrefStore::open(":memory:"));
        // An old document: its win rate feeds the slider, the rest is rebuilt.
        engine::prefs().set_string(keys::kWorldRankingJson, R"({"worldRankingDataInt":[55,7,9,9]})");
        Reset();
        LoadReturning(c.winnable, c.three);
        EXPECT_EQ(hub().earnPoints, c.points);
        EXPECT_EQ(Text(hub().earnPointsText), std::to_string(c.points));
        EXPECT_EQ(Text(hub().gameWinRateText), "80%");
        // The slider still shows the 55 read from the old document, while the label and the
        // rewritten document already carry the new rate of 80.
        EXPECT_FLOAT_EQ(hub().gameWinRateSlider->value(), 55);
        // In the first row [55,7,9,9] becomes [80,20,9,9]: rate and points are replaced, and the
        // last two entries come through unchanged.
        EXPECT_EQ(engine::prefs().get_string(keys::kWorldRankingJson),
                  R"({"worldRankingDataInt":[80,)" + std::to_string(c.points) + ",9,9]}");
    }
}

TEST_F(RaceTest, TheTotalIsCreatedAtZeroAndShownAtTheTop) {
    LoadReturning(true, false);
    EXPECT_TRUE(engine::prefs().has(keys::kTotalEarnPoints));
    // The fallback of -1 separates a stored zero from a key that cannot be read.
    EXPECT_EQ(engine::prefs().get_int(keys::kTotalEarnPoints, -1), 0);
    EXPECT_EQ(Text(hub().raceScoreAtTheTop), "0");
    engine::prefs().set_int(keys::kTotalEarnPoints, 730);
    ReloadBoard();
    EXPECT_EQ(hub().totalEarnPoints, 730);
    EXPECT_EQ(Text(hub().raceScoreAtTheTop), "730");
}

TEST_F(RaceTest, AMalformedRaceDocumentReadsAsZeros) {
    // Four kinds of damage: text that is not JSON, an array where an object is expected, a member
    // of the wrong type, and a list that is too short and holds a negative number.
    for (const char* stored : {"not json", "[80, 20]", R"({"worldRankingDataInt": "x"})",
                               R"({"worldRankingDataInt": [-5]})"}) {
        SCOPED_TRACE(stored);
        engine::set_prefs(engine::PrefStore::open(":memory:"));
        engine::prefs().set_string(keys::kWorldRankingJson, stored);
        Reset();
        LoadReturning(true, false);
        EXPECT_FLOAT_EQ(hub().gameWinRateSlider->value(), 0);
        // The list is filled up to four entries even when the stored one had a single entry; 80
        // and 20 are this game's rate and points, written over the zeros.
        EXPECT_EQ(hub().worldRankingDataInt, (std::vector<int>{80, 20, 0, 0}));
    }
}

TEST_F(RaceTest, TheStartUpMovesTheMilestoneCounterOneTierAtATime) {
    engine::prefs().set_int(keys::kTotalEarnPoints, 300);
    LoadReturning(true, false);
    // With no counter stored, the first start catches up at once: 300 has reached the first three
    // tiers, so the counter is 3.
    EXPECT_EQ(engine::prefs().get_int(keys::kRaceMsgSent), 3);
    engine::prefs().set_int(keys::kTotalEarnPoints, 520);
    ReloadBoard();
    // 520 is above 500, the threshold for the fourth tier, so this start moves the counter from 3
    // to 4. The reload after it finds the same total and must leave the counter alone.
    EXPECT_EQ(engine::prefs().get_int(keys::kRaceMsgSent), 4);
    ReloadBoard();
    EXPECT_EQ(engine::prefs().get_int(keys::kRaceMsgSent), 4);
    // A counter out of its range starts again from the total.
    engine::prefs().set_int(keys::kRaceMsgSent, -3);
    ReloadBoard();
    EXPECT_EQ(engine::prefs().get_int(keys::kRaceMsgSent), 4);
}

TEST_F(RaceTest, TheRaceScreenNamesTheTierTheTotalIsAbove) {
    const struct {
        int total;
        const char* tier;
        const char* progress;
    } cases[] = {{0, "- Classic -", "0 / 100"},     {100, "- Classic -", "100 / 100"},
                 {101, "- Bronze -", "101 / 250"},  {1200, "- Sapphire -", "1200 / 1200"},
                 {1201, "- Diamond -", "1201"}};
    LoadReturning(true, false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        // The field is set directly and the texts rebuilt, which spares a reload for each row.
        hub().totalEarnPoints = c.total;
        hub().EditTextRaceScreen();
        // In this array 0 to 3 hold the game types, 4 the total, 5 the tier and 6 the caption.
        EXPECT_EQ(Text(hub().gameTypeRaceScreenText[5]), c.tier);
        EXPECT_EQ(Text(hub().gameTypeRaceScreenText[4]), std::to_string(c.total));
        EXPECT_EQ(Text(hub().raceState.tierProgressText), c.progress);
    }
    EXPECT_EQ(Text(hub().gameTypeRaceScreenText[6]), "Race points :");
    EXPECT_EQ(Text(hub().gameTypeRaceScreenText[0]), "1 Card - All Winnable");
    EXPECT_EQ(Text(hub().gameTypeRaceScreenText[3]), "3 Cards - Random");
}

TEST_F(RaceTest, TheTierNameFollowsTheLanguage) {
    engine::prefs().set_string(keys::kLanguage, "French");
    engine::prefs().set_int(keys::kTotalEarnPoints, 260);
    LoadReturning(true, false);
    hub().EditTextRaceScreen();
    // 260 is above 250, which makes it the third tier, and entry 117 of the French table holds
    // that tier's name. The dashes around it are added by the screen.
    EXPECT_EQ(Text(hub().gameTypeRaceScreenText[5]), "- " + std::string(LabelsFor("French")[117]) + " -");
}

TEST_F(RaceTest, TheSelectorsTurnEitherWayWithoutBound) {
    LoadReturning(true, false);
    hub().totalEarnPoints = 640;
    // Positions run on without limit and are reduced to three choices. For the time selector -1
    // gives This Month, -2 All Time and -3 This Week. In C++ -1 % 3 is -1, so a plain remainder
    // would not do as an index. The total of 640 shows only where All Time meets Global; the other
    // combinations read 0.
    const struct {
        // A pointer to the arrow's handler lets each row press a different arrow in the same loop.
        void (GameManagerScript::*arrow)();
        const char* time;
        const char* scope;
        const char* points;
    } presses[] = {
        {&GameManagerScript::ClickOnArrowLeftRaceTime, "This Month", "Global", "0"},         // -1
        {&GameManagerScript::ClickOnArrowLeftRaceTime, "All Time", "Global", "640"},         // -2
        {&GameManagerScript::ClickOnArrowLeftRaceTime, "This Week", "Global", "0"},          // -3
        {&GameManagerScript::ClickOnArrowRightRaceGlobalLocal, "This Week", "Local", "0"},   // 1
        {&GameManagerScript::ClickOnArrowRightRaceGlobalLocal, "This Week", "Friends", "0"}, // 2
        {&GameManagerScript::ClickOnArrowRightRaceGlobalLocal, "This Week", "Global", "0"},  // 3
        {&GameManagerScript::ClickOnArrowRightRaceTime, "All Time", "Global", "640"},        // -2
    };
    int n = 0;
    for (const auto& p : presses) {
        SCOPED_TRACE(++n);
        (hub().*p.arrow)();
        EXPECT_EQ(Text(hub().raceTimeText), p.time);
        EXPECT_EQ(Text(hub().raceGlobalLocalText), p.scope);
        EXPECT_EQ(Text(hub().totalEarnPointsText), p.points);
        EXPECT_EQ(Text(hub().mainPlayerRankText), "-");
        // An anchored y of minus half the height is expected after each press, so changing a
        // selector also puts the list back in its starting place.
        EXPECT_FLOAT_EQ(hub().panelWorldRanking->rect.anchored_position.y,
                        -0.5f * hub().panelWorldRanking->rect.size_delta.y);
    }
    // Three presses left and one right leave -3 + 1 = -2: the position itself is kept unreduced.
    EXPECT_EQ(hub().panelRacePositionTime, -2);
}

TEST_F(RaceTest, TheRaceButtonOpensTheScreenOverTheOptionsAndItsCloseResumes) {
    LoadReturning(true, false);
    SettleFlights();
    hub().ClickOnPauseButton();
    AdvanceSeconds(1);
    // Clicked through the Button component, so the connection between button and handler is tested
    // as well.
    hub().raceBtn->get_component<engine::Button>()->click();
    AdvanceSeconds(1.5);
    EXPECT_TRUE(hub().worldRankingScreen->active_self());
    // The options give way to the race screen, but the game stays paused beneath it until the
    // options themselves are closed.
    EXPECT_FALSE(hub().coreBoardScript->pauseContainer->active_self());
    EXPECT_TRUE(Paused());
    PressBack();  // the back key runs the screen's own close, then opens the options
    AdvanceSeconds(1.5);
    EXPECT_FALSE(hub().worldRankingScreen->active_self());
    hub().coreBoardScript->ClosePauseMenu(false);
    AdvanceSeconds(1);
    EXPECT_FALSE(Paused());
}

TEST_F(RaceTest, TheStartUpRequestOpensTheRaceScreenOnce) {
    // A value of 0 is chosen because the key's presence is the request, whatever number it holds.
    engine::prefs().set_int(keys::kPlayerWantsToSeeTheRace, 0);
    LoadReturning(true, false);
    AdvanceSeconds(1);
    EXPECT_TRUE(hub().worldRankingScreen->active_self());
    EXPECT_FALSE(engine::prefs().has(keys::kPlayerWantsToSeeTheRace));
    // The first start deleted the key, so a second one must leave the screen closed.
    ReloadBoard();
    AdvanceSeconds(1);
    EXPECT_FALSE(hub().worldRankingScreen->active_self());
}

TEST_F(RaceTest, TheNameEntryTakesATypedNameOnly) {
    LoadReturning(true, false);
    // The two screens are put by hand into the state of a player who has no name yet.
    hub().EnterYourNameScreen->set_active(true);
    hub().worldRankingScoreScreen->set_active(false);
    // Nothing has been typed, so closing is refused: the entry stays open and no name is stored.
    hub().CloseEnterYourNameScreen();
    EXPECT_TRUE(hub().EnterYourNameScreen->active_self());
    EXPECT_FALSE(engine::prefs().has(keys::kSavedPlayerName));
    hub().playerNameInput->set_text("Ada");
    hub().CloseEnterYourNameScreen();
    EXPECT_FALSE(hub().EnterYourNameScreen->active_self());
    EXPECT_TRUE(hub().worldRankingScoreScreen->active_self());
    EXPECT_EQ(Text(hub().mainPlayerName), "Ada");
    EXPECT_EQ(engine::prefs().get_string(keys::kSavedPlayerName), "Ada");
}

TEST_F(RaceTest, ListRowsAreMadeOnceAndNumbered) {
    LoadReturning(true, false);
    // With no entries the count must come out as 0, before one list is given three.
    hub().GetLongestList();
    EXPECT_EQ(hub().longestListCount, 0);
    hub().idls = {"a", "b", "c"};
    hub().GetLongestList();
    EXPECT_EQ(hub().longestListCount, 3);
    hub().InstantiatePlayerContainer(3);
    // The repeated call must add nothing; otherwise the lists would hold six rows instead of
    // three.
    hub().InstantiatePlayerContainer(3);
    ASSERT_EQ(hub().playerContainerRef.size(), 3u);
    ASSERT_EQ(hub().playerRankTop10.size(), 3u);
    // Rows are numbered from 1, so index 2 reads "3".
    EXPECT_EQ(Text(hub().playerRankTop10[2]), "3");
    // The second row sits at 260 - 63.5 = 196.5.
    EXPECT_FLOAT_EQ(hub().playerContainerRef[1]->rect.anchored_position.y, 260 - 63.5f);
    EXPECT_EQ(hub().playerImageTop10.size(), 3u);
    EXPECT_EQ(hub().playerNameTop10.size(), 3u);
}

TEST_F(RaceTest, TheNewGameLinesFollowTheOptions) {
    LoadReturning(true, false);
    CorePauseMenu& menu = *hub().corePauseMenuScript;
    // The difficulty option is static and can only be toggled, so it is brought to a known off
    // state first.
    if (CoreStaticData::gameDifficulty) menu.ToggleGameDifficulty();
    hub().ShowTextWinRate();
    EXPECT_TRUE(hub().averageWinRateTextContainer1->active_self());
    // The points line stands at -68 while the win rate is shown and at -84 once it is hidden.
    EXPECT_FLOAT_EQ(hub().earnpointsContainer->rect.anchored_position.y, -68);
    EXPECT_FLOAT_EQ(hub().toggleHandle->color.a, 1);

    // Random distribution dims the switch and hides the win rate.
    menu.ToggleGameDifficulty();
    hub().ShowTextWinRate();
    EXPECT_FLOAT_EQ(hub().toggleHandle->color.a, 0.4f);
    EXPECT_FLOAT_EQ(hub().easyText->color.a, 0.4f);
    EXPECT_FALSE(hub().averageWinRateTextContainer1->active_self());
    EXPECT_FLOAT_EQ(hub().earnpointsContainer->rect.anchored_position.y, -84);
    // A touch on the slider switches it off again.
    hub().ClickOnSlider();
    EXPECT_FALSE(CoreStaticData::gameDifficulty);
    EXPECT_FLOAT_EQ(hub().hardText->color.a, 1);

    // The options change the lines at once, but the points stay this game's.
    menu.ToggleCardsWithdrawn();
    EXPECT_TRUE(CoreStaticData::ThreeCardsWithdrawn);
    // The label keeps the 20 points of the one-card winnable game in progress, although the
    // options now describe a three-card game.
    EXPECT_EQ(Text(hub().earnPointsText), "20");
    menu.ToggleGameWinable();
    hub().ShowTextWinRate();
    // The win rate disappears here with the difficulty switch off, so random deals hide it on
    // their own.
    EXPECT_FALSE(hub().averageWinRateTextContainer1->active_self());
}

TEST_F(RaceTest, ClosingTheNewGameScreenTellsOfAChangeForTheNextGame) {
    LoadReturning(true, false);
    SettleFlights();
    // Opens and closes the screen the same way each time, so the two runs differ only in the
    // option toggled between them. The longer wait after closing leaves time for the notice to
    // appear.
    const auto openAndClose = [this] {
        hub().start_routine(hub().ShowPopUp(hub().newGameScreen, hub().newGameScreenBlackBg, true, true, false, false));
        AdvanceSeconds(1);
        hub().ClickOnCloseButtonNewGameScreen();
        AdvanceSeconds(2);
    };
    openAndClose();
    EXPECT_FALSE(hub().changeEffectiveScreen->active_self());
    EXPECT_FALSE(Paused());

    hub().corePauseMenuScript->ToggleCardsWithdrawn();
    openAndClose();
    EXPECT_TRUE(hub().changeEffectiveScreen->active_self());
    // The notice keeps the game paused; only dismissing it resumes play, whereas closing without a
    // change resumes directly.
    EXPECT_TRUE(Paused());
    hub().HideChangeEffectiveScreen();
    AdvanceSeconds(1);
    EXPECT_FALSE(hub().changeEffectiveScreen->active_self());
    EXPECT_FALSE(Paused());
}

}  // namespace
