#include "scenes/scenes.h"

#include "scenes/board/board_scene.h"
#include "scenes/splash/splash_scene.h"
#if __has_include("assets/art/art.h") && defined(QUILLMERE_ART_LINKED)
#include "assets/art/art.h"
#define QUILLMERE_HAS_ART 1
#endif

namespace game {

void register_scenes(engine::World& world) {
#if QUILLMERE_HAS_ART
    assets::generate_all();
#endif
    world.register_scene("splash", build_splash_scene);
    world.register_scene("board", build_board_scene);
}

const char* first_scene() { return "splash"; }

}  // namespace game
