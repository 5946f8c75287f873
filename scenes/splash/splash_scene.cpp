// The splash: the felt of the table, the title, a fan of the four aces and the tip of the day.
#include "scenes/splash/splash_scene.h"

#include "assets/art/art.h"
#include "core/logo_launch.h"
#include "core/ui_build.h"
#include "engine/ui/canvas.h"

namespace game {

namespace {

const engine::Color kText = engine::Color::rgb(250, 246, 232);

}  // namespace

void build_splash_scene(engine::World& world) {
    build_services(world);

    engine::Object* canvas = world.create_ui("SplashCanvas", nullptr);
    canvas->add_component<engine::Canvas>();
    engine::Object* felt = core_ui::Stretch(world, canvas, "Background");
    core_ui::Picture(felt, assets::background_name(0), {1, 1, 1, 1});

    auto* launch = world.create("LogoLaunch")->add_component<LogoLaunch>();
    launch->quillmereText = core_ui::Label(world, canvas, "Title", {0.5f, 0.5f}, {0, 330}, {760, 130}, "Quillmere", 96,
                                           kText, engine::FontStyle::Bold);

    // The four aces, fanned.
    engine::Object* fan = core_ui::Rect(world, canvas, "Aces", {0.5f, 0.5f}, {0, 40}, {0, 0});
    for (int suit = 0; suit < 4; ++suit) {
        engine::Object* card = core_ui::Rect(world, fan, "Ace", {0.5f, 0.5f}, {(suit - 1.5f) * 70, 0}, {180, 268});
        card->rect.pivot = {0.5f, 0};
        card->rect.local_rotation = (1.5f - suit) * 12;
        core_ui::Picture(card, assets::face_name(0, suit * 13), {1, 1, 1, 1});
    }

    launch->launchHelpText = core_ui::Label(world, canvas, "Tip", {0.5f, 0.5f}, {0, -260}, {700, 200}, "", 34, kText);
}

}  // namespace game
