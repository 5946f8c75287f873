#include "scenes/board/core_canvas.h"

#include "core/core_board.h"
#include "core/core_menu_manager.h"
#include "core/core_pause_menu.h"
#include "core/core_sound_manager.h"
#include "core/easing.h"
#include "engine/audio/audio.h"
#include "engine/ui/canvas.h"
#include "table/game_manager_script.h"

void build_core_canvas(engine::World& world, GameManagerScript& hub) {
    engine::Object* canvas = world.create_ui("CoreCanvas", nullptr);
    canvas->rect.anchor_min = {0, 0};
    canvas->rect.anchor_max = {1, 1};
    canvas->rect.size_delta = {0, 0};
    canvas->add_component<engine::Canvas>()->sort_order = kCoreCanvasSortOrder;

    auto* board = canvas->add_component<CoreBoard>();
    board->MoveWithBounce = core_easing::MoveWithBounce;
    board->LeaveWithBounce = core_easing::LeaveWithBounce;
    board->StarWinSmash = core_easing::StarWinSmash;
    auto* menu = canvas->add_component<CorePauseMenu>();

    auto* sounds = canvas->add_component<CoreSoundManager>();
    canvas->add_component<engine::AudioSource>();
    sounds->woosh = engine::audio_clips().get("open");
    sounds->poop = engine::audio_clips().get("close");
    sounds->pop = engine::audio_clips().get("start");

    auto* menus = canvas->add_component<CoreMenuManagerQuillmere>();
    menus->MoveWithBounce = core_easing::MoveWithBounce;

    hub.coreBoardScript = board;
    hub.corePauseMenuScript = menu;
    hub.openSound = engine::audio_clips().get("openSound");
    hub.closeSound = engine::audio_clips().get("closeSound");

    build_options_panel(world, canvas, *board, *menu, hub);
    build_popups(world, canvas, hub);
    build_tutorial_box(world, canvas, hub);
}
