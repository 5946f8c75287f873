#include "scenes/scenes.h"

#include "assets/art/art.h"
#include "scenes/board/board_scene.h"
#include "scenes/splash/splash_scene.h"

namespace game {

void register_scenes(engine::World& world) {
    assets::generate_all();
    world.register_scene("splash", build_splash_scene);
    world.register_scene("board", build_board_scene);
}

const char* first_scene() { return "splash"; }

}  // namespace game
