#include "core/core_board.h"
#include "core/core_pause_menu.h"
#include "scenes/board/core_canvas.h"
#include "table/game_manager_script.h"

void build_options_panel(engine::World& /*world*/, engine::Object* /*canvas*/, CoreBoard& /*board*/,
                         CorePauseMenu& /*menu*/, GameManagerScript& /*hub*/) {}
