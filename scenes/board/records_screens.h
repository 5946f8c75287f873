#pragma once
// The screens of what a player keeps between games, built on "CoreCanvas": the new-game
// screen with its race lines and the notice that a change waits for the next game, the
// statistics with their reset question, the race screen and the daily-challenge calendar.
#include "engine/scene/world.h"

class CorePauseMenu;
class GameManagerScript;

void build_new_game_screen(engine::World& world, engine::Object* canvas, GameManagerScript& hub, CorePauseMenu& menu);
void build_statistics_screen(engine::World& world, engine::Object* canvas, GameManagerScript& hub);
void build_race_screen(engine::World& world, engine::Object* canvas, GameManagerScript& hub);
void build_daily_challenge_screen(engine::World& world, engine::Object* canvas, GameManagerScript& hub);
