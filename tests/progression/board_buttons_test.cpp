// The board's buttons: quit and its confirmation, the new-game screen's four game types, and the
// rate-us prompt (its start rule, the ratings, the store page, the pause it leaves behind).
#include <optional>
#include <string>

#include "core/core_pause_menu.h"
#include "engine/platform/settings.h"
#include "tests/table/board_fixture.h"

namespace {

class BoardButtonsTest : public BoardTest {
protected:
    void TearDown() override {
        engine::settings().store_page.clear();
        engine::Application::instance().reset();
        BoardTest::TearDown();
    }
    void OpenTheOptions() {
        hub().ClickOnPauseButton();
        AdvanceSeconds(1);
    }
    engine::Object* Child(engine::Object* o, std::initializer_list<const char*> path) {
        for (const char* name : path) o = o ? o->find_child(name) : nullptr;
        return o;
    }
};

// ---- Quit ----

TEST_F(BoardButtonsTest, NoGoesBackToThePauseTheQuestionFound) {
    LoadSettledBoardForReturningPlayer();
    for (const bool overTheOptions : {true, false}) {
        SCOPED_TRACE(overTheOptions ? "over the options" : "over the board");
        if (overTheOptions) OpenTheOptions();
        hub().ClickOnQuitAndroidButton();
        AdvanceSeconds(1);
        ASSERT_TRUE(hub().quitPopUp->active_self());
        EXPECT_TRUE(Paused());
        Tap(PixelOf(Child(hub().quitPopUp, {"Panel", "NoBtn"})));
        EXPECT_EQ(Paused(), overTheOptions);
        AdvanceSeconds(1);
        EXPECT_FALSE(hub().quitPopUp->active_self());
        if (overTheOptions) {
            hub().coreBoardScript->ClosePauseMenu(false);
            AdvanceSeconds(1);
        }
    }
    EXPECT_FALSE(engine::Application::instance().quit_requested());
}

TEST_F(BoardButtonsTest, YesQuitsTheProgram) {
    LoadSettledBoardForReturningPlayer();
    OpenTheOptions();
    Tap(PixelOf(Child(hub().coreBoardScript->pauseBody, {"Panel", "QuitBtn"})));
    AdvanceSeconds(1);
    Tap(PixelOf(Child(hub().quitPopUp, {"Panel", "YesBtn"})));
    EXPECT_TRUE(engine::Application::instance().quit_requested());
}

// ---- New game: the four game types ----

struct GameTypeCase {
    const char* name;
    bool threeCards, winnable;
};

void PrintTo(const GameTypeCase& c, std::ostream* os) { *os << c.name; }

class NewGameTypes : public BoardButtonsTest, public ::testing::WithParamInterface<GameTypeCase> {};

TEST_P(NewGameTypes, TheChoiceOnTheNewGameScreenDealsTheNextGame) {
    const GameTypeCase& c = GetParam();
    LoadSettledBoardForReturningPlayer();
    Tap(PixelOf(hub().newGameBtn));
    AdvanceSeconds(1);
    ASSERT_TRUE(hub().newGameScreen->active_self());
    EXPECT_TRUE(Paused());
    engine::Object* panel = hub().newGameScreen->find_child("Panel");
    if (CoreStaticData::ThreeCardsWithdrawn != c.threeCards) Tap(PixelOf(Child(panel, {"CardsWithdrawnRow", "Switch"})));
    if (CoreStaticData::gameWinable != c.winnable) Tap(PixelOf(Child(panel, {"GameWinableRow", "Switch"})));
    // The switches show the choice.
    CorePauseMenu& menu = *hub().corePauseMenuScript;
    EXPECT_EQ(menu.cardsWithdrawnImg->sprite, c.threeCards ? menu.threeCardsWithdrawnSprite : menu.oneCardsWithdrawnSprite);
    EXPECT_EQ(menu.gameWinableImg->sprite, c.winnable ? menu.gameWinableOnSprite : menu.gameWinableOffSprite);

    engine::input().press(PixelOf(panel->find_child("StartBtn")));
    Frames(1);
    engine::input().release();
    Frames(1);  // the board loads again
    hub_ = engine::world().find("GameManager")->get_component<GameManagerScript>();
    SettleFlights();
    EXPECT_EQ(hub().tNW, c.threeCards ? 3 : 1);
    EXPECT_EQ(hub().idWinableGame != -1, c.winnable);
    EXPECT_FALSE(hub().newGameScreen->active_self());
    EXPECT_FALSE(Paused());
}

INSTANTIATE_TEST_SUITE_P(Table, NewGameTypes,
                         ::testing::Values(GameTypeCase{"WinnableOneCard", false, true},
                                           GameTypeCase{"WinnableThreeCards", true, true},
                                           GameTypeCase{"RandomOneCard", false, false},
                                           GameTypeCase{"RandomThreeCards", true, false}),
                         [](const ::testing::TestParamInfo<GameTypeCase>& info) { return std::string(info.param.name); });

TEST_F(BoardButtonsTest, TheNewGameScreenClosesBackToTheGameByButtonOrBackKey) {
    LoadSettledBoardForReturningPlayer();
    for (const bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "its cross");
        hub().ClickOnNewGameButton();
        AdvanceSeconds(1);
        if (backKey) {
            PressBack();
            EXPECT_TRUE(Paused());  // the options open after it
            hub().coreBoardScript->ClosePauseMenu(false);
        } else {
            Tap(PixelOf(Child(hub().newGameScreen, {"Panel", "CloseBtn"})));
            EXPECT_FALSE(Paused());
        }
        AdvanceSeconds(1.5);
        EXPECT_FALSE(hub().newGameScreen->active_self());
        EXPECT_FALSE(hub().newGameScreenBlackBg->active_self());
    }
}

// ---- Rate-us prompt ----

struct RateRuleCase {
    const char* name;
    std::optional<int> launches;  // "numberoftimetheappwaslaunched"
    int secondsPlayed;
    bool justWon = true;
    double runSeconds = 301;
    bool redirected = false, showRateUsPopUp = false, shownThisRun = false;
    bool opens;
};

void PrintTo(const RateRuleCase& c, std::ostream* os) { *os << c.name; }

class RateRule : public BoardButtonsTest, public ::testing::WithParamInterface<RateRuleCase> {};

TEST_P(RateRule, OpensThePromptAtABoardStartOnlyWhenEveryConditionHolds) {
    const RateRuleCase& c = GetParam();
    auto& p = engine::prefs();
    p.set_int(keys::kPlayerHasPlayedOnceVersion150, 166);
    if (c.launches) p.set_int(keys::kNumberOfTimeTheAppWasLaunched, *c.launches);
    p.set_int(keys::kNumberOfSecondsSinceTheInstal, c.secondsPlayed);
    if (c.justWon) p.set_int(keys::kPlayerJustWon, 1);
    if (c.redirected) p.set_int(keys::kRedirectedToPlayStoreToRate, 1);
    if (c.showRateUsPopUp) p.set_int(keys::kShowRateUsPopUp, 1);
    CoreStaticData::ratePopupHasBeenShownThisSession = c.shownThisRun;
    engine::Time::advance(c.runSeconds);
    LoadBoard();
    SettleFlights();
    AdvanceSeconds(1);
    EXPECT_EQ(hub().RateUsPopUp->active_self(), c.opens);
    EXPECT_FALSE(p.has(keys::kPlayerJustWon));  // read once, whatever the rule says
    if (c.showRateUsPopUp) {
        EXPECT_TRUE(p.has(keys::kRedirectedToPlayStoreToRate));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, RateRule,
    ::testing::Values(RateRuleCase{.name = "SixteenthLaunch", .launches = 16, .secondsPlayed = 1501, .opens = true},
                      RateRuleCase{.name = "SeventeenthLaunch", .launches = 17, .secondsPlayed = 1501, .opens = false},
                      RateRuleCase{.name = "FortiethLaunch", .launches = 40, .secondsPlayed = 1501, .opens = true},
                      RateRuleCase{.name = "FortyEighthLaunch", .launches = 48, .secondsPlayed = 9999, .opens = false},
                      RateRuleCase{.name = "SixtiethLaunch", .launches = 60, .secondsPlayed = 1501, .opens = true},
                      RateRuleCase{.name = "HundredTwentiethLaunch", .launches = 120, .secondsPlayed = 1501, .opens = true},
                      RateRuleCase{.name = "NoLaunchCounter", .launches = std::nullopt, .secondsPlayed = 1501, .opens = true},
                      RateRuleCase{.name = "PlayedExactly1500", .launches = 16, .secondsPlayed = 1500, .opens = false},
                      RateRuleCase{.name = "LastGameNotWon", .launches = 16, .secondsPlayed = 1501, .justWon = false,
                                   .opens = false},
                      RateRuleCase{.name = "RunUnder300Seconds", .launches = 16, .secondsPlayed = 1501, .runSeconds = 299.9,
                                   .opens = false},
                      RateRuleCase{.name = "AlreadyRated", .launches = 16, .secondsPlayed = 1501, .redirected = true,
                                   .opens = false},
                      RateRuleCase{.name = "OldPromptKey", .launches = 16, .secondsPlayed = 1501,
                                   .showRateUsPopUp = true, .opens = false},
                      RateRuleCase{.name = "AlreadyShownThisRun", .launches = 16, .secondsPlayed = 1501,
                                   .shownThisRun = true, .opens = false}),
    [](const ::testing::TestParamInfo<RateRuleCase>& info) { return std::string(info.param.name); });

struct RatingCase {
    const char* name;
    int stars;
    const char* storePage;
    bool opensThePage, endsThePrompts, notice;
};

void PrintTo(const RatingCase& c, std::ostream* os) { *os << c.name; }

class Ratings : public BoardButtonsTest, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(Ratings, EndWithTheThanksAndSendHighRatingsToTheStorePage) {
    const RatingCase& c = GetParam();
    engine::settings().store_page = c.storePage;
    LoadSettledBoardForReturningPlayer();
    OpenTheOptions();
    Tap(PixelOf(Child(hub().coreBoardScript->pauseBody, {"Panel", "RateBtn"})));
    AdvanceSeconds(1);
    ASSERT_TRUE(hub().RateUsPopUp->active_self());
    EXPECT_FALSE(hub().rateBtn->active_self());
    engine::Object* panel = hub().RateUsPopUp->find_child("Panel");
    Tap(PixelOf(panel->find_child("Star" + std::to_string(c.stars))));
    EXPECT_EQ(hub().currentRating, c.stars);
    ASSERT_TRUE(hub().rateBtn->active_self());
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(hub().rateUsStars[static_cast<std::size_t>(i)]->sprite, hub().starSprite[i < c.stars ? 0 : 1]);

    Tap(PixelOf(hub().rateBtn));
    EXPECT_EQ(engine::Application::instance().last_opened_url(), c.opensThePage ? c.storePage : "");
    EXPECT_EQ(engine::prefs().has(keys::kRedirectedToPlayStoreToRate), c.endsThePrompts);
    EXPECT_EQ(hub().rateUsMiniPopUpNotice->text, c.notice ? hub().lgScript->StorePageNotAvailable() : "");
    AdvanceSeconds(2);
    EXPECT_FALSE(hub().RateUsPopUp->active_self());
    EXPECT_TRUE(hub().rateUsMiniPopUp->active_self());

    // Opened over the options: the board stays paused under them at every close.
    Tap(PixelOf(Child(hub().rateUsMiniPopUp, {"Panel", "ResumeBtn"})));
    EXPECT_TRUE(Paused());
    AdvanceSeconds(1);
    EXPECT_FALSE(hub().rateUsMiniPopUp->active_self());
    EXPECT_TRUE(CoreStaticData::ratePopupHasBeenShownThisSession);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Ratings,
    ::testing::Values(RatingCase{"ThreeStars", 3, "https://store.example.org/app", false, false, false},
                      RatingCase{"FourStars", 4, "https://store.example.org/app", true, true, false},
                      RatingCase{"FiveStars", 5, "https://store.example.org/app", true, true, false},
                      RatingCase{"FiveStarsWithoutAnAddress", 5, "", false, true, true}),
    [](const ::testing::TestParamInfo<RatingCase>& info) { return std::string(info.param.name); });

TEST_F(BoardButtonsTest, ThePromptClosesBackToThePauseItFound) {
    LoadSettledBoardForReturningPlayer();
    for (const bool overTheOptions : {true, false}) {
        SCOPED_TRACE(overTheOptions ? "over the options" : "over the board");
        if (overTheOptions) OpenTheOptions();
        hub().ClickOnRateUsMenuPauseBtn();
        AdvanceSeconds(1);
        ASSERT_TRUE(hub().RateUsPopUp->active_self());
        PressBack();  // the back key runs the close
        if (overTheOptions) {
            EXPECT_TRUE(Paused());
        }
        AdvanceSeconds(1.5);
        EXPECT_FALSE(hub().RateUsPopUp->active_self());
        hub().coreBoardScript->ClosePauseMenu(false);  // the back key opened the options
        AdvanceSeconds(1);
    }
    // Closed by its cross over the running board, the board runs again.
    hub().ClickOnRateUsMenuPauseBtn();
    AdvanceSeconds(1);
    Tap(PixelOf(Child(hub().RateUsPopUp, {"Panel", "CloseBtn"})));
    EXPECT_FALSE(Paused());
}

}  // namespace
