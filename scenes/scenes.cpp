#include "scenes/scenes.h"

#include "assets/art/art.h"
#include "scenes/board/board_scene.h"

namespace game {

void register_scenes(engine::World& world) {
    assets::generate_all();
    world.register_scene("board", build_board_scene);
}

// Later: the splash scene — the application opens on it instead.
const char* first_scene() { return "board"; }

}  // namespace game
