// The rules pop-up: the first-game pages on the first start of an install and the rules pages
// afterwards, paging with the arrows and dots, the pause it leaves behind, the back key, and
// the tutorial box's switch-off button.
#include <string>
#include <vector>

#include "core/core_pause_menu.h"
#include "tests/table/board_fixture.h"

namespace {

// Drives the pop-up by taps, the back key and the hub's own handlers, then checks the box, the
// pause and the saved preferences. The first-start tests find the pages already open after the
// deal. The rules tests load a returning player's board and open them through
// ClickOnTheRulesButton. The box needs time to come and go, so the tests advance the clock before
// asking Shown(), while the pause is read straight after a close.
class TutorialPagesTest : public BoardTest {
protected:
    void LoadFirstStart() {
        LoadBoard();
        SettleFlights();
        AdvanceSeconds(1);  // the pop-up waits for the deal, then slides in
    }
    // Copies the texts in the order of tutoText, so comparing the result with a list checks the
    // number and order of the pages as well as their wording.
    std::vector<std::string> Pages() {
        std::vector<std::string> texts;
        for (const engine::Text* t : hub().tutoText) texts.push_back(t->text);
        return texts;
    }
    bool Shown() { return hub().tutorialBigBox->active_self(); }
};

TEST_F(TutorialPagesTest, TheFirstStartOpensTheFirstGamePagesAndLetsPlayLetsThePlayerPlay) {
    LoadFirstStart();
    const LanguageScript& lg = *hub().lgScript;
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(Paused());
    EXPECT_TRUE(hub().tutorialLetsPlayBtn->active_self());
    EXPECT_EQ(Pages(), (std::vector<std::string>{lg.Tuto1(), lg.Tuto2(), lg.Tuto3(), lg.Tuto4(), lg.Tuto5(), lg.Tuto6()}));

    Tap(PixelOf(hub().tutorialLetsPlayBtn));
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(hub().tutorialLetsPlayBtn->active_self());
    // The saved value is itself 0, so the default of -1 is what tells a written key from a missing
    // one.
    EXPECT_EQ(engine::prefs().get_int(keys::kTutoHasBeenShownOnce, -1), 0);
    AdvanceSeconds(1);
    EXPECT_FALSE(Shown());

    // The next start is no first start.
    ReloadBoard();
    SettleFlights();
    // The same wait as in LoadFirstStart, so a pop-up that was merely late would be caught here.
    AdvanceSeconds(1);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(Paused());
}

TEST_F(TutorialPagesTest, TheBackKeyClosesTheFirstStartPagesAsTheirButtonDoes) {
    LoadFirstStart();
    ASSERT_TRUE(Shown());
    PressBack();
    EXPECT_TRUE(engine::prefs().has(keys::kTutoHasBeenShownOnce));
    EXPECT_FALSE(hub().tutorialLetsPlayBtn->active_self());
    // The wait has to cover both the pages closing and the options opening after them.
    AdvanceSeconds(1.5);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(hub().coreBoardScript->pauseContainer->active_self());  // then the options open
}

TEST_F(TutorialPagesTest, TheRulesButtonShowsTheRulesAndClosesBackToThePauseItFound) {
    LoadSettledBoardForReturningPlayer();
    const LanguageScript& lg = *hub().lgScript;
    const struct {
        const char* name;
        bool overTheOptions;
    } cases[] = {{"from the options panel", true}, {"over the running board", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.overTheOptions) hub().ClickOnPauseButton();
        hub().ClickOnTheRulesButton();
        AdvanceSeconds(1);
        ASSERT_TRUE(Shown());
        EXPECT_TRUE(Paused());
        EXPECT_FALSE(hub().tutorialLetsPlayBtn->active_self());
        EXPECT_EQ(Pages(),
                  (std::vector<std::string>{lg.Tuto7(), lg.Tuto8(), lg.Tuto9(), lg.Tuto10(), lg.Tuto11(), lg.Tuto12()}));
        hub().CloseTutorialBigBox(false);
        // Closing gives back the state the pages were opened in: still paused over the options,
        // running again over the board.
        EXPECT_EQ(Paused(), c.overTheOptions);
        AdvanceSeconds(1);
        EXPECT_FALSE(Shown());
        // Both cases share one board, so the first must take its pause away again, or the second
        // would not start from a running game.
        if (c.overTheOptions) {
            hub().coreBoardScript->ClosePauseMenu(false);
            AdvanceSeconds(1);
        }
    }
}

// ---- Paging ----

struct PagingCase {
    const char* name;
    std::string presses;  // R right arrow, L left arrow
    // Counted from 0, so the six pages run from 0 to 5.
    int page;
    bool left, right;     // arrows shown
};

// GoogleTest prints the parameter through this in its messages, in place of the struct's raw
// bytes.
void PrintTo(const PagingCase& c, std::ostream* os) { *os << c.name; }

class Paging : public TutorialPagesTest, public ::testing::WithParamInterface<PagingCase> {};

TEST_P(Paging, ArrowsMoveTheStripAndMarkThePage) {
    const PagingCase& c = GetParam();
    LoadSettledBoardForReturningPlayer();
    hub().ClickOnTheRulesButton();
    AdvanceSeconds(1);
    // Taken on page 0, so the check below depends on the distance moved and not on where the strip
    // is laid out.
    const float start = hub().tutorialPanel->rect.anchored_position.x;
    for (char p : c.presses) {
        engine::Object* arrow = p == 'R' ? hub().arrowRightTuto : hub().arrowLeftTuto;
        // A hidden arrow cannot be tapped, so its handler is called directly and must hold the
        // limit itself. With RRRRRR, five taps reach page 5 and hide the right arrow, and the
        // sixth press leaves the page at 5.
        if (arrow->active_self()) Tap(PixelOf(arrow));
        else p == 'R' ? hub().ClickOnArrowRightTutorial() : hub().ClickOnArrowLeftTutorial();  // as a stray press would
    }
    EXPECT_EQ(hub().panelTutoPosition, c.page);
    EXPECT_EQ(hub().arrowLeftTuto->active_self(), c.left);
    // The strip moves left as the page rises. RRRRRL ends on page 4, which is 4 * 600 = 2400 units
    // left of the start.
    EXPECT_EQ(hub().arrowRightTuto->active_self(), c.right);
    // Pages lie 0.75 of the screen's width apart: 600 canvas units.
    EXPECT_FLOAT_EQ(hub().tutorialPanel->rect.anchored_position.x, start - 600.0f * c.page);
    for (int i = 0; i < 6; ++i) {
        const engine::Color dot = hub().tutorialPoint[static_cast<std::size_t>(i)]->color;
        // The current page's dot is the darker one; red alone is enough to tell it from the rest.
        EXPECT_FLOAT_EQ(dot.r, i == c.page ? 0.6f : 1.0f) << "dot " << i;
        EXPECT_FLOAT_EQ(dot.a, 1.0f);
    }
}

// The last argument makes each case's name part of its test's name, so names must be unique and
// hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Table, Paging,
                         ::testing::Values(PagingCase{"Opened", "", 0, false, true},
                                           PagingCase{"LeftAtTheFirstPage", "L", 0, false, true},
                                           PagingCase{"OneRight", "R", 1, true, true},
                                           PagingCase{"ToTheLastPage", "RRRRR", 5, true, false},
                                           PagingCase{"PastTheLastPage", "RRRRRR", 5, true, false},
                                           PagingCase{"BackFromTheLastPage", "RRRRRL", 4, true, true},
                                           PagingCase{"BackToTheFirstPage", "RRL", 1, true, true},
                                           PagingCase{"AllTheWayBack", "RRLL", 0, false, true}),
                         [](const ::testing::TestParamInfo<PagingCase>& info) { return std::string(info.param.name); });

TEST_F(TutorialPagesTest, ThePageStaysWhileTheSceneLives) {
    LoadSettledBoardForReturningPlayer();
    hub().ClickOnTheRulesButton();
    AdvanceSeconds(1);
    hub().ClickOnArrowRightTutorial();
    hub().ClickOnArrowRightTutorial();
    hub().CloseTutorialBigBox(false);
    AdvanceSeconds(1);
    hub().ClickOnTheRulesButton();
    AdvanceSeconds(1);
    // Closing the box does not rewind it: two steps right still read as page 2 when it opens
    // again. Loading the scene anew starts from page 0.
    EXPECT_EQ(hub().panelTutoPosition, 2);
    ReloadBoard();
    EXPECT_EQ(hub().panelTutoPosition, 0);
}

TEST_F(TutorialPagesTest, TheSwitchOffButtonTurnsTheTutorialOffForGood) {
    LoadSettledBoardForReturningPlayer();
    hub().ShowMessageInTutorialBox("Nice!");
    // The box must be up first, or finding it hidden after the click would prove nothing.
    ASSERT_TRUE(hub().tutorialBox->active_self());
    hub().ClickOnTurnOffButtonTutorial();
    EXPECT_FALSE(hub().tutorialBox->active_self());
    EXPECT_FALSE(CoreStaticData::hasTutorial);
    // The saved flag has the opposite sense to hasTutorial: 1 means the tutorial is off.
    EXPECT_EQ(engine::prefs().get_int(keys::kNoTutorial), 1);
    EXPECT_EQ(hub().corePauseMenuScript->tutorialImg->sprite, hub().corePauseMenuScript->noTutorialSprite);
    ReloadBoard();
    EXPECT_FALSE(CoreStaticData::hasTutorial);
    // The same call opened the box at the top of this test; with the tutorial off it must leave it
    // hidden.
    hub().ShowMessageInTutorialBox("Nice!");
    EXPECT_FALSE(hub().tutorialBox->active_self());
}

}  // namespace
