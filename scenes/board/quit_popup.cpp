// The quit confirmation.
#include "scenes/board/core_canvas.h"
#include "scenes/board/screen_parts.h"
#include "table/game_manager_script.h"

void build_quit_popup(engine::World& world, engine::Object* canvas, GameManagerScript& hub) {
    using screen_parts::CaptionButton;

    engine::Object* panel = screen_parts::MakePopUp(world, canvas, hub.quitPopUp, "quitPopUp", hub.quitPopUpBg,
                                                    "quitPopUpBg", {580, 440}, 150, "Pause\n", 166);
    ui::Label(world, panel, "Text", {0.5f, 0.5f}, {0, 25}, {520, 120}, "Do you really\nwant to quit ?", 167,
              screen_parts::kBody);
    CaptionButton(world, panel, "NoBtn", {0.5f, 0.5f}, {-135, -135}, "No\n", 168, nullptr, {230, 84},
                  [&hub] { hub.ClickOnNoNotToQuit(); });
    CaptionButton(world, panel, "YesBtn", {0.5f, 0.5f}, {135, -135}, "Yes\n", 169, nullptr, {230, 84},
                  [&hub] { hub.ClickOnYesToQuit(); });
}
