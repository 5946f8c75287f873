#pragma once
// The game's scenes, registered with the world by name.
#include "engine/scene/world.h"

namespace game {
// Registers every scene of the game (and generates the pictures and sounds they use).
void register_scenes(engine::World& world);
// The scene the application opens on.
const char* first_scene();
}  // namespace game
