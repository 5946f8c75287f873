#pragma once
// The board's overlay canvas "CoreCanvas": the overlay, the options menu, the UI sounds,
// the options panel, the pop-ups and the tutorial box, drawn above the board's own canvas.
#include "engine/scene/world.h"

class GameManagerScript;
class CoreBoard;
class CorePauseMenu;

// Creates "CoreCanvas" and everything on it; links the hub's fields to the new objects.
void build_core_canvas(engine::World& world, GameManagerScript& hub);

// Parts of the canvas, built by build_core_canvas.
void build_options_panel(engine::World& world, engine::Object* canvas, CoreBoard& board, CorePauseMenu& menu,
                         GameManagerScript& hub);
void build_popups(engine::World& world, engine::Object* canvas, GameManagerScript& hub);
void build_tutorial_box(engine::World& world, engine::Object* canvas, GameManagerScript& hub);
void build_win_screen(engine::World& world, engine::Object* canvas, GameManagerScript& hub, CoreBoard& board);
void build_lose_screen(engine::World& world, engine::Object* canvas, GameManagerScript& hub);
void build_rules_popup(engine::World& world, engine::Object* canvas, GameManagerScript& hub);
void build_quit_popup(engine::World& world, engine::Object* canvas, GameManagerScript& hub);
void build_rate_us_popup(engine::World& world, engine::Object* canvas, GameManagerScript& hub);
void build_language_popup(engine::World& world, engine::Object* canvas, GameManagerScript& hub);
// The inbox panel and its debug screen, after the inbox button of the board's bars.
void build_inbox(engine::World& world, engine::Object* canvas, GameManagerScript& hub);
// The store screen, and the gift-and-chest and start-gift pop-ups.
void build_store(engine::World& world, engine::Object* canvas, GameManagerScript& hub);
void build_gift_popups(engine::World& world, engine::Object* canvas, GameManagerScript& hub);
// What the end screens show of coins: the win screen's coin panel over the win screen's panel,
// and the lose screen's magic-hand button at `at` on its panel.
void build_win_coins_panel(engine::World& world, engine::Object* winScreen, GameManagerScript& hub);
void build_magic_hand_button(engine::World& world, engine::Object* loseScreen, GameManagerScript& hub, engine::Vec2 at);

// Sort order of "CoreCanvas": above the board's canvas.
inline constexpr int kCoreCanvasSortOrder = 10;
