// The options panel on "CoreCanvas": backdrop, sliding body, the option rows (a caption that
// explains the option, a switch that toggles it), the description text and the menu buttons.
#include <algorithm>

#include "core/art/core_art.h"
#include "core/core_board.h"
#include "core/core_pause_menu.h"
#include "core/ui_build.h"
#include "engine/platform/screen.h"
#include "scenes/board/board_scene.h"
#include "scenes/board/core_canvas.h"
#include "scenes/board/screen_parts.h"
#include "table/game_manager_script.h"

namespace {

const engine::Color kText = engine::Color::rgb(250, 246, 232);
const engine::Color kDark = engine::Color::rgb(40, 30, 10);

// The option captions stay on one line, left-aligned beside their switches.
const ui::TextStyle kOptionCaption{
    .size = 26, .color = kText, .align = engine::TextAlign::MiddleLeft, .wrap = false, .shrink = true};

struct OptionRow {
    const char* name;
    const char* caption;
    int label;
    void (CorePauseMenu::*toggle)();
    void (GameManagerScript::*describe)();
    engine::Image* CorePauseMenu::*image;
};

}  // namespace

void build_options_panel(engine::World& world, engine::Object* canvas, CoreBoard& board, CorePauseMenu& menu,
                         GameManagerScript& hub) {
    using ui::Label;
    using ui::Rect;

    engine::Object* container = ui::Stretch(world, canvas, "PauseContainer");
    board.pauseContainer = container;

    engine::Object* bg = ui::Stretch(world, container, "PauseBG");
    ui::Fill(bg, {0, 0, 0, 0.6f}, true);  // takes the touches behind the panel
    board.pauseBG = bg;

    engine::Object* body = ui::Stretch(world, container, "PauseBody");
    board.pauseBody = body;

    // Between the bars, with a margin; on a tablet's shorter screen the panel is scaled down to fit.
    constexpr float kPanelHeight = 960, kMargin = 16;
    const float room = engine::Screen::canvas_height() - game::kTopBarHeight - game::kBottomBarHeight - 2 * kMargin;
    engine::Object* panel = Rect(world, body, "Panel", {0.5f, 0.5f},
                                 {0, (game::kBottomBarHeight - game::kTopBarHeight) / 2}, {700, kPanelHeight});
    const float fit = std::min(1.0f, room / kPanelHeight);
    panel->rect.local_scale = {fit, fit};
    ui::Picture(panel, core_art::kPanel, true);

    // The title under the top rim, its first line at the top of its rect (the label ends in a line
    // break), and the opening text.
    Label(world, panel, "Title", {0.5f, 1}, {0, -26}, {600, 110}, "Options\n", 28,
          {.size = 48, .color = kText, .weight = engine::FontStyle::Bold, .align = engine::TextAlign::UpperCenter,
           .shrink = true})
        ->object()
        .rect.pivot = {0.5f, 1};
    hub.optionText = Label(world, panel, "OptionText", {0.5f, 0.5f}, {0, 290}, {640, 150},
                           "Click on the option\nto know more", 29, {.size = 30, .color = kText, .shrink = true});

    // Inside the rim, clear of the rounded corner.
    engine::Object* close = Rect(world, panel, "CloseBtn", {0.5f, 0.5f}, {286, 412}, {72, 72});
    ui::PictureButton(close, core_art::kClose, [&board] { board.ClosePauseMenu(true); });

    // The left column, then the right one.
    const OptionRow rows[] = {
        {"Sound", ". Sound", 37, &CorePauseMenu::ToggleSound,
         &GameManagerScript::DisplayCorrectTextSound, &CorePauseMenu::soundImg},
        {"Music", ". Music", 36, &CorePauseMenu::ToggleMusic,
         &GameManagerScript::DisplayCorrectTextMusic, &CorePauseMenu::musicImg},
        {"Help", ". Help", 32, &CorePauseMenu::ToggleTutorial,
         &GameManagerScript::DisplayCorrectTextHelp, &CorePauseMenu::tutorialImg},
        {"Hint", ". Hint", 31, &CorePauseMenu::ToggleHint,
         &GameManagerScript::DisplayCorrectTextHint, &CorePauseMenu::hintImg},
        {"Chrono", ". Chrono", 34, &CorePauseMenu::ToggleChrono,
         &GameManagerScript::DisplayCorrectTextChrono, &CorePauseMenu::chronoImg},
        {"OneTouch", ". One Touch", 33, &CorePauseMenu::ToggleOneTouch,
         &GameManagerScript::DisplayCorrectTextOneTouch, &CorePauseMenu::oneTouchImg},
        {"Congrats", ". Congrats", 35, &CorePauseMenu::ToggleCongratsText,
         &GameManagerScript::DisplayCorrectTextCongrats, &CorePauseMenu::congratsTextImg},
        {"RightHanded", ". Right-Handed", 30, &CorePauseMenu::ToggleRightHanded,
         &GameManagerScript::DisplayCorrectTextRightHanded, &CorePauseMenu::rightHandedImg},
        {"WinAnimation", ". Win Animation", 38, &CorePauseMenu::ToggleAnimation,
         &GameManagerScript::DisplayCorrectTextAnimation, &CorePauseMenu::animationImg},
        {"Inbox", ". Inbox", 39, &CorePauseMenu::ToggleNotifications,
         &GameManagerScript::DisplayCorrectTextNotifications, &CorePauseMenu::notificationsImg},
        {"Notifications", ". Notifications", 175, &CorePauseMenu::ToggleExternalNotifications,
         &GameManagerScript::DisplayCorrectTextExternalNotifications, &CorePauseMenu::externalNotificationsImg},
    };
    // Two columns of rows 312 wide, each a caption and its switch, 20 units inside the rim.
    int i = 0;
    for (const OptionRow& r : rows) {
        const float x = i < 6 ? -162.0f : 162.0f;
        const float y = 172.0f - 78.0f * static_cast<float>(i < 6 ? i : i - 6);
        engine::Object* row = Rect(world, panel, std::string(r.name) + "Row", {0.5f, 0.5f}, {x, y}, {312, 76});
        engine::Object* caption = Rect(world, row, "Caption", {0.5f, 0.5f}, {-48, 0}, {216, 76});
        engine::Text* captionText = ui::TextOn(caption, r.caption, r.label, kOptionCaption);
        captionText->raycast_target = true;  // the caption is the button that explains the option
        auto describe = r.describe;
        ui::ButtonOn(caption, captionText, [&hub, describe] { (hub.*describe)(); });

        engine::Object* sw = Rect(world, row, "Switch", {0.5f, 0.5f}, {112, 0}, {88, 48});
        auto toggle = r.toggle;
        ui::PictureButton(sw, core_art::kSwitchOn, [&menu, toggle] { (menu.*toggle)(); });
        menu.*(r.image) = sw->get_component<engine::Image>();
        ++i;
    }

    // The switch pictures; the new-game screen shows the last four options' pictures with its own images.
    const auto on = engine::sprites().get(core_art::kSwitchOn), off = engine::sprites().get(core_art::kSwitchOff);
    for (engine::SpriteRef* s :
         {&menu.soundSprite, &menu.musicSprite, &menu.tutorialSprite, &menu.hintSprite, &menu.chronoSprite,
          &menu.oneTouchSprite, &menu.congratsTextSprite, &menu.notificationsSprite, &menu.rightHandedSprite,
          &menu.threeCardsWithdrawnSprite, &menu.thoughtFulModeOnSprite, &menu.animationOnSprite,
          &menu.gameDifficultyOnSprite, &menu.gameWinableOnSprite, &menu.externalNotificationsOnSprite})
        *s = on;
    for (engine::SpriteRef* s :
         {&menu.noSoundSprite, &menu.noMusicSprite, &menu.noTutorialSprite, &menu.noHintSprite, &menu.noChronoSprite,
          &menu.noOneTouchSprite, &menu.noCongratsTextSprite, &menu.noNotificationsSprite, &menu.leftHandedSprite,
          &menu.oneCardsWithdrawnSprite, &menu.thoughtFulModeOffSprite, &menu.animationOffSprite,
          &menu.gameDifficultyOffSprite, &menu.gameWinableOffSprite, &menu.externalNotificationsOffSprite})
        *s = off;

    // The menu buttons; each opens its pop-up over the panel.
    const struct {
        const char* name;
        const char* caption;
        int label;
        engine::Vec2 at;
        void (GameManagerScript::*click)();
    } buttons[] = {{"RulesBtn", "The Rules", 40, {-165, -310}, &GameManagerScript::ClickOnTheRulesButton},
                   {"RateBtn", "Rate The App\n", 41, {165, -310}, &GameManagerScript::ClickOnRateUsMenuPauseBtn},
                   {"LanguageBtn", "Language", 172, {-165, -400}, &GameManagerScript::OpenLanguagePopUp},
                   {"QuitBtn", "Quit", 176, {165, -400}, &GameManagerScript::ClickOnQuitAndroidButton}};
    for (const auto& b : buttons) {
        engine::Object* o = Rect(world, panel, b.name, {0.5f, 0.5f}, b.at, {300, 80});
        engine::Button* button = ui::PictureButton(o, core_art::kButton, nullptr);
        if (auto click = b.click) button->add_listener([&hub, click] { (hub.*click)(); });
        screen_parts::PillCaption(world, o, b.caption, b.label,
                                  {.size = 30, .color = kDark, .weight = engine::FontStyle::Bold, .shrink = true});
    }

    container->set_active(false);
}
