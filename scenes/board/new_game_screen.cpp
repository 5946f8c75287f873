// The new-game screen: the game type of the next deal (one or three cards drawn, winnable or
// random deals), a new deal, the same deal again, and back to the current game.
#include "core/core_pause_menu.h"
#include "scenes/board/core_canvas.h"
#include "scenes/board/popup_parts.h"
#include "table/core_static_data.h"
#include "table/game_manager_script.h"

namespace {

const ui::TextStyle kChoice{.size = 28, .color = popup_parts::kText, .weight = engine::FontStyle::Bold, .wrap = false};

// One choice between two options' values: a caption for each side around the option's switch.
// A caption chooses its side; the switch flips. `on` reads whether the right side holds.
struct Choice {
    const char* name;
    const char* leftCaption;
    int leftLabel;
    const char* rightCaption;
    int rightLabel;
    bool* on;
    void (CorePauseMenu::*toggle)();
    engine::Image* CorePauseMenu::*image;
};

void BuildChoice(engine::World& w, engine::Object* panel, float y, const Choice& c, CorePauseMenu& menu) {
    engine::Object* row = ui::Rect(w, panel, c.name, {0.5f, 0.5f}, {0, y}, {600, 80});
    const auto side = [&w, row, &menu, &c](const char* name, float x, const char* caption, int label, bool right) {
        engine::Object* o = ui::Rect(w, row, name, {0.5f, 0.5f}, {x, 0}, {230, 80});
        engine::Text* t = ui::TextOn(o, caption, label, kChoice);
        t->raycast_target = true;
        bool* on = c.on;
        auto toggle = c.toggle;
        ui::ButtonOn(o, t, [&menu, on, toggle, right] {
            if (*on != right) (menu.*toggle)();
        });
    };
    side("Left", -200, c.leftCaption, c.leftLabel, false);
    engine::Object* sw = ui::Rect(w, row, "Switch", {0.5f, 0.5f}, {0, 0}, {120, 64});
    auto toggle = c.toggle;
    ui::PictureButton(sw, core_art::kSwitchOn, [&menu, toggle] { (menu.*toggle)(); });
    menu.*(c.image) = sw->get_component<engine::Image>();
    side("Right", 200, c.rightCaption, c.rightLabel, true);
}

}  // namespace

void build_new_game_screen(engine::World& world, engine::Object* canvas, GameManagerScript& hub, CorePauseMenu& menu) {
    using popup_parts::CaptionButton;

    engine::Object* panel = popup_parts::MakePopUp(world, canvas, hub.newGameScreen, "newGameScreen",
                                                   hub.newGameScreenBlackBg, "newGameScreenBlackBg", {700, 780}, 320,
                                                   "New Game", 65);
    const auto close = [&hub] { hub.ClickOnCloseButtonNewGameScreen(); };
    popup_parts::CloseCross(world, panel, close);

    BuildChoice(world, panel, 185,
                {"CardsWithdrawn", "1 Card", 58, "3 Cards", 59, &CoreStaticData::ThreeCardsWithdrawn,
                 &CorePauseMenu::ToggleCardsWithdrawn, &CorePauseMenu::cardsWithdrawnImg},
                menu);
    BuildChoice(world, panel, 85,
                {"GameWinable", "Random", 61, "All Winnable", 60, &CoreStaticData::gameWinable,
                 &CorePauseMenu::ToggleGameWinable, &CorePauseMenu::gameWinableImg},
                menu);
    // Later: the race — the points a win earns, the win rate and the difficulty switch go here.

    CaptionButton(world, panel, "StartNewGameBtn", {0.5f, 0.5f}, {0, -110}, "Start New Game\n", 67, nullptr,
                  [&hub] { hub.ClickOnTryAgainButton(false); }, {440, 90});
    CaptionButton(world, panel, "RetryCurrentBtn", {0.5f, 0.5f}, {0, -215}, "Retry Current", 64, nullptr,
                  [&hub] { hub.ClickOnTryAgainButton(true); }, {440, 90});
    CaptionButton(world, panel, "FinishCurrentGameBtn", {0.5f, 0.5f}, {0, -320}, "Finish Current Game\n", 68, nullptr,
                  close, {440, 90});

    hub.RegisterPopUp(hub.newGameScreen, hub.newGameScreenBlackBg, close);
}
