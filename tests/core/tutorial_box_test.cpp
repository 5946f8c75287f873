// The tutorial message box: when it opens, its bounce, and its timed texts.
#include "core/core_board.h"
#include "tests/table/board_fixture.h"

namespace {

class TutorialBoxTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        LoadSettledBoardForReturningPlayer();
        hub().ClickOnCloseButtonTutorial();
    }
    // A message the standard way.
    void Show(const std::string& text) { hub().ShowMessageInTutorialBox(text); }
    bool BoxOpen() { return hub().tutorialBox->active_self() && hub().tutorialBoxIsOpen; }
};

TEST_F(TutorialBoxTest, TwoTextsOfThreeSecondsEach) {
    hub().start_routine(hub().AnimateTutorialText("first", true, "second"));
    EXPECT_EQ(hub().tutorialTextUI->text, "first");
    EXPECT_TRUE(hub().tutorialIsShown);
    AdvanceSeconds(2.9);
    EXPECT_EQ(hub().tutorialTextUI->text, "first");
    AdvanceSeconds(0.2);
    EXPECT_EQ(hub().tutorialTextUI->text, "second");
    EXPECT_TRUE(hub().tutorialIsShown);
    AdvanceSeconds(2.8);
    EXPECT_TRUE(hub().tutorialIsShown);
    AdvanceSeconds(0.2);
    EXPECT_FALSE(hub().tutorialIsShown);
    EXPECT_EQ(hub().tutorialTextUI->text, "second");  // stays in the label
}

TEST_F(TutorialBoxTest, AMessageWithinItsTimeIgnoresTheNextThatDoesNotClearIt) {
    hub().start_routine(hub().AnimateTutorialText("one", false, ""));
    hub().start_routine(hub().AnimateTutorialText("two", false, ""));
    EXPECT_EQ(hub().tutorialTextUI->text, "one");
    Show("three");  // the standard way clears the flag first
    EXPECT_EQ(hub().tutorialTextUI->text, "three");
}

TEST_F(TutorialBoxTest, OpensWithABounceToScaleOne) {
    Show("refused");
    EXPECT_TRUE(BoxOpen());
    EXPECT_EQ(hub().tutorialBox->rect.local_scale.x, 0);
    float peak = 0;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        peak = std::max(peak, hub().tutorialBox->rect.local_scale.x);
    }
    EXPECT_GT(peak, 1.0f);  // the bounce overshoots
    EXPECT_EQ(hub().tutorialBox->rect.local_scale, (engine::Vec2{1, 1}));
    hub().ClickOnCloseButtonTutorial();
    EXPECT_FALSE(BoxOpen());
    Show("again");  // every request re-arms the box
    EXPECT_TRUE(BoxOpen());
}

TEST_F(TutorialBoxTest, StaysClosedWhenPausedWonOrOff_ImportantMessagesOpenIt) {
    struct Case {
        const char* name;
        std::function<void(GameManagerScript&)> set;
        bool important;
        bool opens;
    };
    const Case cases[] = {
        {"paused", [](GameManagerScript& h) { h.coreBoardScript->gamePaused = true; }, false, false},
        {"won", [](GameManagerScript& h) { h.playerHasWon = true; }, false, false},
        {"tutorial off", [](GameManagerScript&) { CoreStaticData::hasTutorial = false; }, false, false},
        {"silent loss check", [](GameManagerScript& h) { h.checkForLostThroughToDoOnHelpButtonIsBeingRun = true; },
         false, false},
        {"tutorial off, important", [](GameManagerScript&) { CoreStaticData::hasTutorial = false; }, true, true},
        {"paused, important", [](GameManagerScript& h) { h.coreBoardScript->gamePaused = true; }, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReloadBoard();
        hub().ClickOnCloseButtonTutorial();
        c.set(hub());
        hub().anImportantMessageIsBeingShown = c.important;
        Show("message");
        EXPECT_EQ(BoxOpen(), c.opens);
        EXPECT_EQ(hub().tutorialTextUI->text, "message");  // written into the box either way
        EXPECT_FALSE(hub().anImportantMessageIsBeingShown);
    }
}

}  // namespace
