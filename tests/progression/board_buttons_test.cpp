// The board's buttons: quit and its confirmation, and the new-game screen's four game types.
#include <optional>
#include <string>

#include "core/core_pause_menu.h"
#include "tests/table/board_fixture.h"

namespace {

class BoardButtonsTest : public BoardTest {
protected:
    void TearDown() override {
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
    Tap(PixelOf(Child(panel, {"CardsWithdrawn", c.threeCards ? "Right" : "Left"})));
    Tap(PixelOf(Child(panel, {"GameWinable", c.winnable ? "Right" : "Left"})));
    // The switches show the choice.
    CorePauseMenu& menu = *hub().corePauseMenuScript;
    EXPECT_EQ(menu.cardsWithdrawnImg->sprite, c.threeCards ? menu.threeCardsWithdrawnSprite : menu.oneCardsWithdrawnSprite);
    EXPECT_EQ(menu.gameWinableImg->sprite, c.winnable ? menu.gameWinableOnSprite : menu.gameWinableOffSprite);

    engine::input().press(PixelOf(panel->find_child("StartNewGameBtn")));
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
        SCOPED_TRACE(backKey ? "back key" : "finish current game");
        hub().ClickOnNewGameButton();
        AdvanceSeconds(1);
        if (backKey) {
            PressBack();
            EXPECT_TRUE(Paused());  // the options open after it
            hub().coreBoardScript->ClosePauseMenu(false);
        } else {
            Tap(PixelOf(Child(hub().newGameScreen, {"Panel", "FinishCurrentGameBtn"})));
            EXPECT_FALSE(Paused());
        }
        AdvanceSeconds(1.5);
        EXPECT_FALSE(hub().newGameScreen->active_self());
        EXPECT_FALSE(hub().newGameScreenBlackBg->active_self());
    }
}

}  // namespace
