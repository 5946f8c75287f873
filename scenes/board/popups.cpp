#include "scenes/board/core_canvas.h"
#include "table/game_manager_script.h"

void build_popups(engine::World& /*world*/, engine::Object* /*canvas*/, GameManagerScript& /*hub*/) {}
void build_tutorial_box(engine::World& /*world*/, engine::Object* /*canvas*/, GameManagerScript& /*hub*/) {}
