#include "scenes/board/board_scene.h"

#include "engine/audio/audio.h"
#include "localization/language_script.h"
#include "scenes/board/core_canvas.h"
#include "table/game_manager_script.h"

namespace game {

void build_board_scene(engine::World& world) {
    engine::Object* manager = world.create("GameManager");
    auto* hub = manager->add_component<GameManagerScript>();
    manager->add_component<engine::AudioSource>();
    auto* language = world.create("LanguageManager")->add_component<LanguageScript>();
    // Vietnamese's stacked marks are drawn by the first face of the text layer's chain.
    language->vietnameseFont = "DejaVu Sans";
    language->normalFont = "default";
    hub->lgScript = language;
    build_table(world, *hub);
    build_board_bars(world, *hub);
    // Last, so that the overlay can link to the bars it shows and hides.
    build_core_canvas(world, *hub);
}

}  // namespace game
