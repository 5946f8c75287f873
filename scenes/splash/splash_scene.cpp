// The splash: the felt of the table, the title, a fan of the four aces and the tip of the day.
#include "scenes/splash/splash_scene.h"

#include "assets/art/art.h"
#include "core/logo_launch.h"
#include "core/ui_build.h"
#include "engine/ui/canvas.h"

namespace game {

namespace {

const engine::Color kText = engine::Color::rgb(250, 246, 232);
const ui::TextStyle kTitle{.size = 96, .color = kText, .weight = engine::FontStyle::Bold};
const ui::TextStyle kTip{.size = 34, .color = kText};

}  // namespace

void build_splash_scene(engine::World& world) {
    build_services(world);

    engine::Object* canvas = world.create_ui("SplashCanvas", nullptr);
    canvas->add_component<engine::Canvas>();
    ui::Picture(ui::Stretch(world, canvas, "Background"), assets::background_name(0));

    auto* launch = world.create("LogoLaunch")->add_component<LogoLaunch>();
    // The splash's texts are its own, not the board's labels.
    launch->quillmereText =
        ui::Label(world, canvas, "Title", {0.5f, 0.5f}, {0, 390}, {760, 130}, "Quillmere", ui::kNoLabel, kTitle);

    // The four aces, fanned.
    engine::Object* fan = ui::Rect(world, canvas, "Aces", {0.5f, 0.5f}, {0, -90}, {0, 0});
    for (int suit = 0; suit < 4; ++suit) {
        engine::Object* card = ui::Rect(world, fan, "Ace", {0.5f, 0.5f}, {(suit - 1.5f) * 70, 0}, {180, 268});
        card->rect.pivot = {0.5f, 0};
        card->rect.local_rotation = (1.5f - suit) * 12;
        ui::Picture(card, assets::face_name(0, suit * 13));
    }

    engine::Object* tipPanel = ui::Rect(world, canvas, "TipPanel", {0.5f, 0.5f}, {0, -300}, {720, 190});
    ui::Fill(tipPanel, {0, 0, 0, 0.25f});
    launch->launchHelpText = ui::Label(world, tipPanel, "Tip", {0.5f, 0.5f}, {0, 0}, {680, 180}, "", ui::kNoLabel, kTip);
}

}  // namespace game
