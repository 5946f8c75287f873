// The fifteen options: key, flag, description and picture after a toggle and after a reload.
#include <string>
#include <string_view>

#include "core/art/core_art.h"
#include "core/core_board.h"
#include "core/core_pause_menu.h"
#include "core/store_keys.h"
#include "engine/ui/event_system.h"
#include "tests/table/board_fixture.h"

namespace {

struct Option {
    std::string_view key;
    bool* flag;
    void (CorePauseMenu::*toggle)();
    const char* description;
    engine::Image* CorePauseMenu::*image;  // null: the picture is not on the options panel
};

const Option kOptions[] = {
    {keys::kNoSound, &CoreStaticData::hasSound, &CorePauseMenu::ToggleSound, "Turn on and off\nbackground sounds",
     &CorePauseMenu::soundImg},
    {keys::kNoMusic, &CoreStaticData::hasMusic, &CorePauseMenu::ToggleMusic, "Turn on and off\nbackground music",
     &CorePauseMenu::musicImg},
    {keys::kNoNotifications, &CoreStaticData::hasNotifications, &CorePauseMenu::ToggleNotifications,
     "Hide or show\nthe inbox\nat the top of your screen", &CorePauseMenu::notificationsImg},
    {keys::kNoTutorial, &CoreStaticData::hasTutorial, &CorePauseMenu::ToggleTutorial,
     "Turn on and off\nthe bottom help text", &CorePauseMenu::tutorialImg},
    {keys::kNoHint, &CoreStaticData::hasHint, &CorePauseMenu::ToggleHint,
     "Turn on and off\na hint being shown\nevery 20 seconds", &CorePauseMenu::hintImg},
    {keys::kNoChrono, &CoreStaticData::hasChrono, &CorePauseMenu::ToggleChrono,
     "Show or hide time\nin the upper-left corner", &CorePauseMenu::chronoImg},
    {keys::kNoOneTouch, &CoreStaticData::hasOneTouch, &CorePauseMenu::ToggleOneTouch,
     "One touch\nto move a card\nto the correct spot", &CorePauseMenu::oneTouchImg},
    {keys::kNoCongratsText, &CoreStaticData::hasCongratsText, &CorePauseMenu::ToggleCongratsText,
     "Enable or disable\ncongratulation texts", &CorePauseMenu::congratsTextImg},
    {keys::kLeftHanded, &CoreStaticData::isRightHanded, &CorePauseMenu::ToggleRightHanded,
     "Draw pile position\noptimized for\nright-handed", &CorePauseMenu::rightHandedImg},
    {keys::kOneCardWithdrawn, &CoreStaticData::ThreeCardsWithdrawn, &CorePauseMenu::ToggleCardsWithdrawn,
     "Choose between\n1 or 3 cards\nbeing drawn", nullptr},
    {keys::kAnimationOff, &CoreStaticData::hasAnimation, &CorePauseMenu::ToggleAnimation,
     "Turn on and off\nwin animations", &CorePauseMenu::animationImg},
    {keys::kThoughtfulModeOff, &CoreStaticData::thoughtFulMode, &CorePauseMenu::ToggleThoughtfulMode,
     "Show or hide\nall column pile cards", nullptr},
    {keys::kGameDifficulty, &CoreStaticData::gameDifficulty, &CorePauseMenu::ToggleGameDifficulty,
     "Activate random\ncard distribution", nullptr},
    {keys::kGameWinable, &CoreStaticData::gameWinable, &CorePauseMenu::ToggleGameWinable, "Play only\nwinable games",
     nullptr},
    {keys::kNoExternalNotifications, &CoreStaticData::hasExternalNotifications, &CorePauseMenu::ToggleExternalNotifications,
     "Turn on and off\nnotifications", &CorePauseMenu::externalNotificationsImg},
};

class OptionsTest : public BoardTest {
protected:
    // An install that has played before: the start-up forces only thoughtful mode off.
    void SetUp() override {
        BoardTest::SetUp();
        engine::prefs().set_int(keys::kPlayerHasPlayedOnceVersion150, 1);
    }
    CorePauseMenu& menu() { return *hub().corePauseMenuScript; }
};

TEST_F(OptionsTest, NoKeyLoadsEveryFlagOn) {
    bool all_on = false;
    LoadBoard([&](GameManagerScript&) {
        // Creation steps have run, start steps not yet.
        all_on = true;
        for (const Option& o : kOptions) all_on = all_on && *o.flag;
    });
    EXPECT_TRUE(all_on);
}

TEST_F(OptionsTest, ToggleWritesKeyFlagTextAndPictureAndSurvivesAReload) {
    for (const Option& o : kOptions) {
        SCOPED_TRACE(o.key);
        engine::prefs().remove_all();
        engine::prefs().set_int(keys::kPlayerHasPlayedOnceVersion150, 1);
        ReloadBoard();
        const auto on = engine::sprites().get(core_art::kSwitchOn), off = engine::sprites().get(core_art::kSwitchOff);
        const bool before = *o.flag;
        EXPECT_EQ(engine::prefs().has(o.key), !before);

        (menu().*o.toggle)();
        EXPECT_EQ(*o.flag, !before);
        EXPECT_EQ(engine::prefs().has(o.key), before);
        ASSERT_NE(hub().optionText, nullptr);
        EXPECT_EQ(hub().optionText->text, o.description);
        if (o.image) {
            engine::Image* img = menu().*o.image;
            ASSERT_NE(img, nullptr);
            EXPECT_EQ(img->sprite, *o.flag ? on : off);
        }

        // A reload takes the flag back from the key; thoughtful mode is switched off by every deal.
        ReloadBoard();
        if (o.flag == &CoreStaticData::thoughtFulMode) {
            EXPECT_FALSE(*o.flag);
            EXPECT_TRUE(engine::prefs().has(o.key));
        } else {
            EXPECT_EQ(*o.flag, !before);
            EXPECT_EQ(engine::prefs().has(o.key), before);
        }

        // Twice: back where it was.
        const bool now = *o.flag;
        (menu().*o.toggle)();
        (menu().*o.toggle)();
        EXPECT_EQ(*o.flag, now);
        EXPECT_EQ(engine::prefs().has(o.key), !now);
    }
}

TEST_F(OptionsTest, FirstOpeningShowsThePicturesOfFlagsChangedBefore) {
    engine::prefs().set_int(keys::kNoSound, 1);
    LoadBoard();
    EXPECT_FALSE(menu().targetBuilt);
    hub().ClickOnPauseButton();
    EXPECT_TRUE(menu().targetBuilt);
    EXPECT_EQ(menu().soundImg->sprite, engine::sprites().get(core_art::kSwitchOff));
    EXPECT_EQ(menu().musicImg->sprite, engine::sprites().get(core_art::kSwitchOn));
    EXPECT_EQ(hub().optionText->text, "Click on the option\nto learn more");
}

TEST_F(OptionsTest, SideEffectsActAtOnce) {
    LoadBoard();
    ASSERT_NE(hub().blockTimeBis, nullptr);
    EXPECT_TRUE(hub().blockTimeBis->active_self());
    menu().ToggleChrono();
    EXPECT_FALSE(hub().blockTimeBis->active_self());
    menu().ToggleChrono();
    EXPECT_TRUE(hub().blockTimeBis->active_self());

    // Switching the tutorial off closes the box.
    hub().tutorialBox->set_active(true);
    hub().tutorialBoxIsOpen = true;
    menu().ToggleTutorial();
    EXPECT_FALSE(hub().tutorialBox->active_self());
    EXPECT_FALSE(hub().tutorialBoxIsOpen);
    EXPECT_FALSE(hub().playerHasClosedTheTutorialBoxAndClickedSinceHeDid);
}

TEST_F(OptionsTest, ChronoKeyHidesTheTimeDisplayAtStart) {
    engine::prefs().set_int(keys::kNoChrono, 1);
    LoadBoard();
    EXPECT_FALSE(hub().blockTimeBis->active_self());
}

}  // namespace

namespace {

TEST_F(OptionsTest, TapsOnThePanelToggleExplainAndClose) {
    LoadBoard();
    engine::install_ui_events();
    hub().ClickOnPauseButton();
    AdvanceSeconds(1);
    CoreBoard& board = *hub().coreBoardScript;
    engine::Object* panel = board.pauseBody->find_child("Panel");

    Tap(PixelOf(panel->find_child("SoundRow")->find_child("Switch")));
    EXPECT_FALSE(CoreStaticData::hasSound);
    EXPECT_TRUE(engine::prefs().has(keys::kNoSound));

    Tap(PixelOf(panel->find_child("HintRow")->find_child("Caption")));
    EXPECT_TRUE(CoreStaticData::hasHint);  // the caption only explains
    EXPECT_EQ(hub().optionText->text, "Turn on and off\na hint being shown\nevery 20 seconds");

    Tap(PixelOf(panel->find_child("CloseBtn")));
    EXPECT_FALSE(board.gamePaused);
    AdvanceSeconds(1);
    EXPECT_FALSE(board.pauseContainer->active_self());
    engine::reset_ui_events();
}

}  // namespace
