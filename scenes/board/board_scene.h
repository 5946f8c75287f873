#pragma once
// The board scene "board": the hub, the overlay canvas, the table and the board's bars.
#include "engine/scene/world.h"

class GameManagerScript;

namespace game {

void build_board_scene(engine::World& world);

// Heights of the board's bars in canvas units; panels over the board stay between them.
inline constexpr float kTopBarHeight = 150;
inline constexpr float kBottomBarHeight = 200;

// Parts of the board scene, one builder per screen.
void build_table(engine::World& world, GameManagerScript& hub);
void build_board_bars(engine::World& world, GameManagerScript& hub);
// The inbox button with its badge, on the board's canvas.
void build_inbox_button(engine::World& world, engine::Object* boardCanvas, GameManagerScript& hub);

// The looks the player chose (card back, background, card faces), bounded to what exists.
struct BoardLooks {
    int deck = 0;        // 0..23
    int background = 0;  // 0..5
    int face = 0;        // 0..5
};
BoardLooks stored_board_looks();

}  // namespace game
