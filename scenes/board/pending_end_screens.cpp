// Bare end screens until the end-of-game feature builds its own: a win screen whose Continue
// leads to the coin panel, and a lose screen with the magic hand and a close button. That
// feature puts build_win_coins_panel and build_magic_hand_button on its screens instead; the
// few texts here are its labels' to write.
#include "scenes/board/coins_ui.h"
#include "scenes/board/core_canvas.h"
#include "table/game_manager_script.h"

void build_pending_end_screens(engine::World& world, engine::Object* canvas, GameManagerScript& hub) {
    if (!hub.winScreenBis) {
        hub.winScreenBlackBg = screen_parts::Backdrop(world, canvas, "winScreenBlackBg");
        hub.winScreenBis = ui::Stretch(world, canvas, "winScreenBis");
        engine::Object* panel = ui::Rect(world, hub.winScreenBis, "Panel", {0.5f, 0.5f}, {0, 0}, {640, 760});
        ui::Picture(panel, core_art::kPopUp, true);
        hub.scoreContainerWinScreen = ui::Stretch(world, panel, "scoreContainerWinScreen");
        ui::Label(world, hub.scoreContainerWinScreen, "Title", {0.5f, 1}, {0, -70}, {560, 80}, "Victory", ui::kNoLabel,
                  coins_ui::kTitle);
        engine::Object* next = screen_parts::CaptionButton(world, hub.scoreContainerWinScreen, "ContinueBtn", {0.5f, 0}, {0, 110}, "Continue",
                                                           ui::kNoLabel, nullptr, {320, 96});
        next->get_component<engine::Button>()->add_listener([&hub] { hub.ClickOnContinue(); });
        build_win_coins_panel(world, panel, hub);
        hub.winScreenBis->set_active(false);
    }
    if (!hub.loseScreenBis) {
        hub.loseScreenBlackBg = screen_parts::Backdrop(world, canvas, "loseScreenBlackBg");
        hub.loseScreenBis = ui::Stretch(world, canvas, "loseScreenBis");
        engine::Object* panel = ui::Rect(world, hub.loseScreenBis, "Panel", {0.5f, 0.5f}, {0, 0}, {600, 520});
        ui::Picture(panel, core_art::kPopUp, true);
        ui::Label(world, panel, "Title", {0.5f, 1}, {0, -70}, {540, 80}, "Game Over", ui::kNoLabel, coins_ui::kTitle);
        engine::Object* close = ui::Rect(world, panel, "CloseBtn", {1, 1}, {-50, -50}, {72, 72});
        ui::PictureButton(close, core_art::kClose, [&hub] { hub.ClickCloseButtonLoseScreen(true); });
        build_magic_hand_button(world, panel, hub, {0, -120});
        hub.loseScreenBis->set_active(false);
    }
}
