// The language picker on "CoreCanvas": a backdrop and a panel of 23 language buttons, each on
// the box that shows whether it is the chosen language, and a close button.
#include "core/art/core_art.h"
#include "core/ui_build.h"
#include "localization/languages.h"
#include "scenes/board/core_canvas.h"
#include "table/game_manager_script.h"

namespace {

const engine::Color kText = engine::Color::rgb(250, 246, 232);

constexpr int kColumns = 3;
constexpr float kColumnStep = 226, kRowStep = 94;
const engine::Vec2 kButtonSize = {212, 78};

}  // namespace

void build_language_popup(engine::World& world, engine::Object* canvas, GameManagerScript& hub) {
    engine::Object* bg = ui::Stretch(world, canvas, "LanguagePopUpBg");
    ui::Fill(bg, {0, 0, 0, 0}, true);
    bg->set_active(false);
    hub.LanguagePopUpBg = bg;

    engine::Object* popUp = ui::Stretch(world, canvas, "LanguagePopUp");
    hub.LanguagePopUp = popUp;
    // Under the shortest screen, a tablet's 1066 units.
    engine::Object* panel = ui::Rect(world, popUp, "Panel", {0.5f, 0.5f}, {0, 0}, {720, 960});
    ui::Picture(panel, core_art::kPanel, true);
    ui::Label(world, panel, "Title", {0.5f, 0.5f}, {0, 408}, {560, 80}, "Language", 173,
              {.size = 48, .color = kText, .weight = engine::FontStyle::Bold, .shrink = true});
    engine::Object* close = ui::Rect(world, panel, "CloseBtn", {0.5f, 0.5f}, {300, 423}, {72, 72});
    ui::PictureButton(close, core_art::kClose, [&hub] { hub.CloseLanguagePopUp(); });

    // Rows of three from the top; the last, shorter row centred.
    for (int i = 0; i < kLanguageCount; ++i) {
        const int row = i / kColumns, column = i % kColumns;
        const int inRow = std::min(kColumns, kLanguageCount - row * kColumns);
        const float x = (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2) * kColumnStep;
        const float y = 300 - kRowStep * static_cast<float>(row);
        engine::Object* button = ui::Rect(world, panel, std::string(LanguagePickerOrder[static_cast<std::size_t>(i)]),
                                          {0.5f, 0.5f}, {x, y}, kButtonSize);
        engine::Image* box = ui::Fill(button, engine::Color::rgb(255, 214, 102, 51), true);
        ui::ButtonOn(button, box, [&hub, i] { hub.ChangeLanguage(i); });
        hub.languageBox[static_cast<std::size_t>(i)] = box;
        ui::Label(world, button, "Caption", {0.5f, 0.5f}, {0, 0}, {kButtonSize.x - 16, kButtonSize.y - 8},
                  std::string(LanguageOwnNames[static_cast<std::size_t>(i)]), ui::kNoLabel,
                  {.size = 30, .color = kText, .weight = engine::FontStyle::Bold, .wrap = false, .shrink = true});
    }

    // The back key slides it out without the close button's sound.
    hub.RegisterPopUp(popUp, bg);
    popUp->set_active(false);
}
