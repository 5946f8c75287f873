#include "scenes/board/core_canvas.h"
#include "scenes/board/records_screens.h"

#include "core/art/core_art.h"
#include "core/core_board.h"
#include "core/core_menu_manager.h"
#include "core/core_pause_menu.h"
#include "core/core_sound_manager.h"
#include "core/easing.h"
#include "core/effects/shiny_star.h"
#include "core/particle_ui.h"
#include "core/ui_build.h"
#include "engine/audio/audio.h"
#include "engine/ui/canvas.h"
#include "table/game_manager_script.h"

namespace {

// One UI particle: a root turned to its direction, the dot that flies (1 unit, scaled up per
// particle) and its bright core.
engine::Object* MakeParticle(engine::World& w, engine::Object* parent) {
    engine::Object* root = ui::Rect(w, parent, "Particle", {0.5f, 0.5f}, {0, 0}, {0, 0});
    engine::Object* dot = ui::Rect(w, root, "Dot", {0.5f, 0.5f}, {0, 0}, {1, 1});
    ui::Picture(dot, core_art::kDot);
    engine::Object* core = ui::Stretch(w, dot, "Core");
    core->rect.local_scale = {0.5f, 0.5f};
    ui::Picture(core, core_art::kDot);
    return root;
}

engine::Object* MakeEmitter(engine::World& w, engine::Object* parent) {
    engine::Object* e = ui::Rect(w, parent, "Emitter", {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* ps = e->add_component<ParticleUI>();
    ps->particle = MakeParticle;
    ps->golden = engine::Color::rgb(255, 204, 64);
    ps->white = engine::Color::rgb(255, 255, 255);
    ps->fireworksColor = {engine::Color::rgb(255, 82, 82),  engine::Color::rgb(255, 204, 64),
                          engine::Color::rgb(90, 200, 255), engine::Color::rgb(120, 230, 120),
                          engine::Color::rgb(230, 120, 255)};
    return e;
}

// The shiny star and, as its first child, the soft band of light that sweeps across it.
engine::Object* MakeShinyStar(engine::World& w, engine::Object* parent) {
    engine::Object* s = ui::Rect(w, parent, "BigShinyStar", {0.5f, 0.5f}, {0, 0}, {200, 200});
    ui::Picture(s, core_art::kShinyStar);
    engine::Object* band = ui::Rect(w, s, "Shine", {0.5f, 0.5f}, {0, ShinyStar::top}, {150, 26});
    band->rect.local_rotation = 20;
    ui::Picture(band, core_art::kDot)->color = {1, 1, 1, 0.55f};
    s->add_component<ShinyStar>();
    return s;
}

}  // namespace

void build_core_canvas(engine::World& world, GameManagerScript& hub) {
    core_art::generate();
    engine::Object* canvas = world.create_ui("CoreCanvas", nullptr);
    canvas->rect.anchor_min = {0, 0};
    canvas->rect.anchor_max = {1, 1};
    canvas->rect.size_delta = {0, 0};
    canvas->add_component<engine::Canvas>()->sort_order = kCoreCanvasSortOrder;

    auto* board = canvas->add_component<CoreBoard>();
    board->MoveWithBounce = core_easing::MoveWithBounce();
    board->LeaveWithBounce = core_easing::LeaveWithBounce();
    board->StarWinSmash = core_easing::StarWinSmash();
    board->bigShinyStar = MakeShinyStar;
    board->emitterTemplate = MakeEmitter;
    auto* menu = canvas->add_component<CorePauseMenu>();

    auto* sounds = canvas->add_component<CoreSoundManager>();
    canvas->add_component<engine::AudioSource>();
    sounds->woosh = engine::audio_clips().get("open");
    sounds->poop = engine::audio_clips().get("close");
    sounds->pop = engine::audio_clips().get("start");

    auto* menus = canvas->add_component<CoreMenuManagerQuillmere>();
    menus->MoveWithBounce = core_easing::MoveWithBounce();

    hub.coreBoardScript = board;
    hub.corePauseMenuScript = menu;
    hub.openSound = engine::audio_clips().get("openSound");
    hub.closeSound = engine::audio_clips().get("closeSound");

    // Drawn in this order: the tutorial box, the inbox, the end screens, the screens and the
    // pop-ups (a screen opened from the new-game screen above it, the coins pop-up over the lose
    // screen), the options panel, then what its buttons open over it.
    build_tutorial_box(world, canvas, hub);
    build_inbox(world, canvas, hub);
    build_win_screen(world, canvas, hub, *board);
    build_lose_screen(world, canvas, hub);
    build_new_game_screen(world, canvas, hub, *menu);
    build_statistics_screen(world, canvas, hub);
    build_daily_challenge_screen(world, canvas, hub);
    build_race_screen(world, canvas, hub);
    build_store(world, canvas, hub);
    build_gift_popups(world, canvas, hub);
    build_popups(world, canvas, hub);
    build_options_panel(world, canvas, *board, *menu, hub);
    build_rules_popup(world, canvas, hub);
    build_rate_us_popup(world, canvas, hub);
    build_quit_popup(world, canvas, hub);
    build_language_popup(world, canvas, hub);
}
