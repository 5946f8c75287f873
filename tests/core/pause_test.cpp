// The pause flag and the options panel's slides; pop-ups, the pause state they restore and the
// closes the back key runs.
#include <functional>
#include <string>
#include <vector>

#include "core/core_board.h"
#include "tests/table/board_fixture.h"

namespace {

class PauseTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        LoadSettledBoardForReturningPlayer();
    }
    CoreBoard& board() { return *hub().coreBoardScript; }
    bool PanelShown() { return board().pauseContainer->active_in_hierarchy(); }
};

TEST_F(PauseTest, OptionsSlideInAndOut) {
    board().PauseGame();
    EXPECT_TRUE(board().gamePaused);
    EXPECT_FALSE(PanelShown());  // the slide starts one frame later
    Frames(1);
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(board().movingAnimation);
    EXPECT_GT(board().pauseBody->rect.anchored_position.x, 600);  // just left (800, 0)
    AdvanceSeconds(0.8);
    EXPECT_FALSE(board().movingAnimation);
    EXPECT_EQ(board().pauseBody->rect.anchored_position, (engine::Vec2{0, 0}));
    EXPECT_FLOAT_EQ(board().pauseBG->get_component<engine::Image>()->color.a, 0.6f);

    board().ClosePauseMenu(false);
    EXPECT_FALSE(board().gamePaused);
    AdvanceSeconds(0.8);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(board().pauseBody->rect.anchored_position, (engine::Vec2{-800, 0}));
}

TEST_F(PauseTest, ClosingDuringTheSlideInWaitsForIt) {
    board().PauseGame();
    Frames(6);
    board().ClosePauseMenu(false);
    AdvanceSeconds(0.5);  // the slide-in still holds the flag
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(board().pauseBody->rect.anchored_position, (engine::Vec2{0, 0}));
    AdvanceSeconds(0.9);
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(board().movingAnimation);
}

TEST_F(PauseTest, ReopeningDuringTheSlideOutLeavesThePanelOpen) {
    board().PauseGame();
    AdvanceSeconds(0.8);
    for (double after : {0.05, 0.3, 0.65}) {
        SCOPED_TRACE(after);
        board().ClosePauseMenu(false);
        AdvanceSeconds(after);
        board().PauseGame();
        AdvanceSeconds(1.5);
        EXPECT_TRUE(board().gamePaused);
        EXPECT_TRUE(PanelShown());
        EXPECT_TRUE(board().pauseBG->active_self());
        EXPECT_FLOAT_EQ(board().pauseBG->get_component<engine::Image>()->color.a, 0.6f);
        EXPECT_EQ(board().pauseBody->rect.anchored_position, (engine::Vec2{0, 0}));
        EXPECT_FALSE(board().movingAnimation);
    }
}

// The backdrop that fades out after the options close takes no touches: a tap on a bar button
// right after the close reaches the button.
TEST_F(PauseTest, BarButtonsAnswerWhileTheBackdropFadesOut) {
    struct Case {
        const char* name;
        std::function<engine::Object*()> button;
        std::function<bool()> answered;
    };
    const Case cases[] = {
        {"options button", [] { return engine::world().find("PauseBtn"); }, [this] { return board().gamePaused; }},
        {"hint button", [this] { return hub().helpBtn; }, [this] { return hub().numberOfHelpGiven == 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hub().ClickOnPauseButton();
        AdvanceSeconds(1);
        Tap(UiPixel(board().pauseBody->find_child("CloseBtn")));
        ASSERT_FALSE(board().gamePaused);
        AdvanceSeconds(0.1);
        ASSERT_TRUE(board().pauseBG->active_self()) << "the backdrop is still fading";
        Tap(UiPixel(c.button()));
        EXPECT_TRUE(c.answered());
        ReloadBoard();
        SettleFlights();
    }
}

// Two quick taps on close start two slide-outs; reopening stops both, so the second one does
// not hide the panel later while the board stays paused.
TEST_F(PauseTest, ReopeningAfterADoubleCloseLeavesThePanelOpen) {
    for (double gap : {0.0, 0.1, 0.5}) {
        SCOPED_TRACE(gap);
        hub().ClickOnPauseButton();
        AdvanceSeconds(1);
        board().ClosePauseMenu(true);
        AdvanceSeconds(gap);
        board().ClosePauseMenu(true);
        AdvanceSeconds(0.1);
        hub().ClickOnPauseButton();
        AdvanceSeconds(2.5);
        EXPECT_TRUE(board().gamePaused);
        EXPECT_TRUE(PanelShown());
        EXPECT_EQ(board().pauseBody->rect.anchored_position, (engine::Vec2{0, 0}));
        EXPECT_FALSE(board().movingAnimation);
        board().ClosePauseMenu(false);
        AdvanceSeconds(1);
        EXPECT_FALSE(PanelShown());
    }
}

// The notice that a change takes effect with the next game: shown only when the option really
// differs from this game's start; its close lifts the pause only when the new-game screen asked.
TEST_F(PauseTest, TheChangeNoticeShowsForARealChangeAndItsCloseLiftsThePauseItWasAskedWith) {
    struct Case {
        const char* name;
        bool* option;  // flipped before the notice is asked for; none: nothing changed
        bool fromTheNewGameScreen;
        bool shows;
        bool pausedAfterClose;
    };
    const Case cases[] = {
        {"new game, three cards changed", &CoreStaticData::ThreeCardsWithdrawn, true, true, false},
        {"new game, winnable changed", &CoreStaticData::gameWinable, true, true, false},
        {"new game, thoughtful changed", &CoreStaticData::thoughtFulMode, true, true, false},
        {"new game, only the hand changed", &CoreStaticData::isRightHanded, true, false, false},
        {"new game, nothing changed", nullptr, true, false, false},
        {"the hand changed", &CoreStaticData::isRightHanded, false, true, true},
        {"the hand unchanged", nullptr, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.option) *c.option = !*c.option;
        if (c.fromTheNewGameScreen) hub().ShowChangeEffectiveScreenNewGame();
        else hub().ShowChangeEffectiveScreenRightHanded();
        AdvanceSeconds(1);
        EXPECT_EQ(hub().changeEffectiveScreen->active_self(), c.shows);
        EXPECT_EQ(hub().changeEffectiveScreenNewGameIsShowned, c.fromTheNewGameScreen);
        if (c.shows) {
            EXPECT_TRUE(board().gamePaused);
            Tap(UiPixel(hub().changeEffectiveScreen->find_child("FinishCurrentGameBtn")));
            AdvanceSeconds(1);
            EXPECT_FALSE(hub().changeEffectiveScreen->active_self());
            EXPECT_EQ(board().gamePaused, c.pausedAfterClose);
            EXPECT_FALSE(hub().changeEffectiveScreenNewGameIsShowned);
        }
        if (c.option) *c.option = !*c.option;
        ReloadBoard();
        SettleFlights();
    }
}

TEST_F(PauseTest, TheBackKeyClosesTheChangeNotice) {
    CoreStaticData::isRightHanded = !CoreStaticData::isRightHanded;
    hub().ShowChangeEffectiveScreenRightHanded();
    AdvanceSeconds(1);
    ASSERT_TRUE(hub().changeEffectiveScreen->active_self());
    PressBack();
    AdvanceSeconds(2);
    EXPECT_FALSE(hub().changeEffectiveScreen->active_self());
    EXPECT_TRUE(PanelShown()) << "the options open after it";
}

TEST_F(PauseTest, CloseSoundOnlyWhenAsked) {
    engine::recording_audio().clear();
    board().ClosePauseMenu(false);
    EXPECT_TRUE(engine::recording_audio().log.empty());
    board().ClosePauseMenu(true);
    ASSERT_EQ(engine::recording_audio().log.size(), 1u);
    EXPECT_EQ(engine::recording_audio().log[0].clip, "close");
    EXPECT_FLOAT_EQ(engine::recording_audio().log[0].volume, 0.2f);
}

TEST_F(PauseTest, PauseStopsTheClockAndThePile) {
    hub().playerHasStartedPlaying = true;
    AdvanceSeconds(2.05);
    const int counted = hub().secondCount;
    EXPECT_EQ(counted, 2);
    board().PauseGame();
    AdvanceSeconds(3);
    EXPECT_EQ(hub().secondCount, counted);
    const auto pileBefore = hub().cardsPileGrid;
    hub().playerHasStartedPlaying = false;
    TapPile();
    EXPECT_FALSE(hub().playerHasStartedPlaying);
    board().ClosePauseMenu(false);
    hub().playerHasStartedPlaying = true;
    AdvanceSeconds(1.05);
    EXPECT_EQ(hub().secondCount, counted + 1);
}

TEST_F(PauseTest, BackKeyClosesThePopUpsAndOpensTheOptions) {
    hub().ShowDialoguePopUp(nullptr, false, "Hello", "Title", false);
    AdvanceSeconds(1);
    ASSERT_TRUE(hub().DialoguePopUp->active_self());
    PressBack();
    EXPECT_TRUE(board().gamePaused);
    AdvanceSeconds(1);
    EXPECT_FALSE(hub().DialoguePopUp->active_self());
    EXPECT_FALSE(hub().DialoguePopUpBg->active_self());
    EXPECT_TRUE(PanelShown());
    // Again while open: the slide-in runs again from the right.
    PressBack();
    Frames(1);
    EXPECT_GT(board().pauseBody->rect.anchored_position.x, 600);
    AdvanceSeconds(1);
    EXPECT_TRUE(board().gamePaused);
    EXPECT_EQ(board().pauseBody->rect.anchored_position, (engine::Vec2{0, 0}));
}

TEST_F(PauseTest, TheBackKeyRunsTheOwnCloseOfEachOpenPopUpInTheOrderTheyRegistered) {
    std::vector<std::string> closed;
    auto popUp = [&](const char* name, bool open) {
        engine::Object* o = engine::world().create_ui(name, nullptr);
        o->set_active(open);
        hub().RegisterPopUp(o, nullptr, [&closed, name] { closed.push_back(name); });
    };
    popUp("second", true);
    popUp("hidden", false);
    popUp("third", true);
    hub().ShowDialoguePopUp(nullptr, false, "Hello", "Title", false);
    AdvanceSeconds(1);
    engine::recording_audio().clear();
    PressBack();
    EXPECT_EQ(closed, (std::vector<std::string>{"second", "third"}));
    // The dialogue went first, through its OK button's close: its sound, then the options' own.
    std::vector<std::string> sounds;
    for (const auto& s : engine::recording_audio().log) sounds.push_back(s.clip);
    EXPECT_EQ(sounds, (std::vector<std::string>{"closeSound", "openSound"}));
    AdvanceSeconds(1);
    EXPECT_FALSE(hub().DialoguePopUp->active_self());
    EXPECT_TRUE(board().gamePaused);
}

TEST_F(PauseTest, APopUpWithoutACloseOfItsOwnSlidesOutWithItsBackdropOnTheBackKey) {
    hub().start_routine(hub().ShowPopUp(hub().coinsPopUp, hub().coinsPopUpBg, true, true, false, false));
    AdvanceSeconds(1);
    ASSERT_TRUE(hub().coinsPopUp->active_self());
    PressBack();
    AdvanceSeconds(1);
    EXPECT_FALSE(hub().coinsPopUp->active_self());
    EXPECT_FALSE(hub().coinsPopUpBg->active_self());
    EXPECT_EQ(hub().coinsPopUp->rect.anchored_position, (engine::Vec2{-800, 0}));
    EXPECT_TRUE(PanelShown());
}

TEST_F(PauseTest, DialogueRestoresThePauseStateItFound) {
    for (bool pausedBefore : {false, true}) {
        SCOPED_TRACE(pausedBefore);
        board().gamePaused = pausedBefore;
        hub().ShowDialoguePopUp(nullptr, false, "Body", "Pause", false);
        EXPECT_EQ(hub().dialoguePopUpTopText->text, "Pause");  // the catalogue's word for the title
        EXPECT_EQ(hub().dialoguePopUpText->text, "Body");
        AdvanceSeconds(0.8);
        EXPECT_TRUE(board().gamePaused);
        EXPECT_TRUE(hub().DialoguePopUp->active_self());
        EXPECT_EQ(hub().DialoguePopUp->rect.anchored_position, (engine::Vec2{0, 0}));
        hub().HideDialoguePopUp();
        EXPECT_EQ(board().gamePaused, pausedBefore);
        AdvanceSeconds(0.8);
        EXPECT_FALSE(hub().DialoguePopUp->active_self());
        EXPECT_EQ(hub().DialoguePopUp->rect.anchored_position, (engine::Vec2{-800, 0}));
        EXPECT_FALSE(hub().anAnimationIsRunning);
    }
}

TEST_F(PauseTest, ADialogueOpenedOverItselfStillUnpausesWhenClosed) {
    hub().ShowDialoguePopUp(nullptr, false, "first", "t", false);
    AdvanceSeconds(0.8);
    hub().ShowDialoguePopUp(nullptr, false, "second", "t", false);
    AdvanceSeconds(1.5);
    EXPECT_EQ(hub().dialoguePopUpText->text, "second");
    hub().HideDialoguePopUp();
    EXPECT_FALSE(board().gamePaused);
}

TEST_F(PauseTest, DialoguePictureLayout) {
    auto sprite = engine::sprites().get("core_star");
    hub().ShowDialoguePopUp(sprite, true, "a", "b", true);
    EXPECT_TRUE(hub().dialogueBoxPopUpImage->active_self());
    EXPECT_EQ(hub().dialogueBoxPopUpImage->get_component<engine::Image>()->sprite, sprite);
    EXPECT_EQ(hub().dialogueBoxPopUpImage->rect.size_delta, (engine::Vec2{140, 140}));
    EXPECT_EQ(hub().dialoguePopUpText->object().rect.anchored_position, (engine::Vec2{0, -44}));
    hub().ShowDialoguePopUp(sprite, true, "a", "b", false);
    EXPECT_EQ(hub().dialogueBoxPopUpImage->rect.size_delta, (engine::Vec2{70, 70}));
    EXPECT_EQ(hub().dialoguePopUpText->object().rect.anchored_position, (engine::Vec2{0, -55}));
    hub().ShowDialoguePopUp(sprite, false, "a", "b", true);
    EXPECT_FALSE(hub().dialogueBoxPopUpImage->active_self());
    EXPECT_EQ(hub().dialoguePopUpText->object().rect.anchored_position, (engine::Vec2{0, -55}));  // kept
}

TEST_F(PauseTest, PopUpsShownInOneFrameSlideInTurn) {
    hub().start_routine(hub().ShowPopUp(hub().DialoguePopUp, hub().DialoguePopUpBg, true, false, false, false));
    hub().start_routine(hub().ShowPopUp(hub().coinsPopUp, hub().coinsPopUpBg, true, false, false, false));
    Frames(1);
    EXPECT_TRUE(hub().DialoguePopUp->active_self());
    EXPECT_FALSE(hub().coinsPopUp->active_self());
    EXPECT_FALSE(board().gamePaused);
    AdvanceSeconds(0.65);
    EXPECT_FALSE(hub().coinsPopUp->active_self());
    AdvanceSeconds(0.1);
    EXPECT_TRUE(hub().coinsPopUp->active_self());
}

TEST_F(PauseTest, SkippingShowDoesNotWaitForTheBusyFlag) {
    hub().anAnimationIsRunning = true;
    hub().start_routine(hub().ShowPopUp(hub().DialoguePopUp, hub().DialoguePopUpBg, false, false, false, false));
    hub().start_routine(hub().ShowPopUp(hub().coinsPopUp, hub().coinsPopUpBg, false, false, true, false));
    Frames(2);
    EXPECT_FALSE(hub().DialoguePopUp->active_self());
    EXPECT_TRUE(hub().coinsPopUp->active_self());
    EXPECT_FALSE(hub().coinsPopUpBg->active_self());  // no backdrop asked
}

TEST_F(PauseTest, CoinsPopUpNeverShowsTheBuyCoinsButton) {
    hub().UpdateCoinsPopUp(true, false, "coins", "stuff", nullptr, "main", 1, -155);
    EXPECT_FALSE(hub().coinsPopUpButtonBuyCoins->active_self());
    EXPECT_FALSE(hub().coinsPopUpButtonBuyStuff->active_self());
    EXPECT_EQ(hub().coinsPopUpButtonCancel->rect.anchored_position, (engine::Vec2{0, 47}));
    EXPECT_EQ(hub().coinsPopUpText->text, "main");
    hub().UpdateCoinsPopUp(true, true, "coins", "stuff", nullptr, "buy", 1.2f, -130);
    EXPECT_FALSE(hub().coinsPopUpButtonBuyCoins->active_self());
    EXPECT_TRUE(hub().coinsPopUpButtonBuyStuff->active_self());
    EXPECT_EQ(hub().coinsPopUpButtonCancel->rect.anchored_position, (engine::Vec2{-154, 47}));
    EXPECT_EQ(hub().coinsPopUpButtonBuyStuffText->text, "stuff");
    EXPECT_EQ(hub().coinsPopUpImage->rect.local_scale, (engine::Vec2{1.2f, 1.2f}));
    EXPECT_EQ(hub().coinsPopUpImage->rect.anchored_position, (engine::Vec2{0, -130}));
}

}  // namespace
